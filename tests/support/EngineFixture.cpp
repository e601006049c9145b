/*
 * Runs the engine for a test in a folder of its own, with simulated time and a log kept for
 * checking. The runtime is built from options that stay the same across Restart, so files in the
 * data folder carry over from one run to the next. Frames advance only when a test asks for them.
 */
#include "support/EngineFixture.h"

#include "engine/host/Application.h"
#include "engine/storage/Files.h"

#include <cmath>

namespace Testing {

using namespace Engine;
namespace fs = std::filesystem;

EngineFixture::EngineFixture()
    : hook([this](Log::Level level, std::string_view line) {
          // Take empties the same list, so both hold the lock. The hook is set before the runtime
          // starts, which keeps the lines of the start as well.
          std::scoped_lock lock(logMutex);
          lines.emplace_back(level, line);
      }) {
    using namespace std::chrono;
    options.dataFolder = folder / "data";
    options.assetFolder = folder / "assets";
    // A fixed seed and wall clock make runs repeat.
    options.seed = 1;
    options.simulatedWall = sys_days(2025y / March / 10) + 12h;
    fs::create_directory(options.dataFolder);
    // The assets are copied, so WriteAsset and RemoveAsset never touch the program's own.
    fs::copy(fs::canonical(Application::ProgramFolder() / "assets"), options.assetFolder,
             fs::copy_options::recursive);
    runtime.emplace(options);
}

EngineFixture::~EngineFixture() {
    // The runtime ends first, so that exceptions logged while it shuts down are counted too.
    runtime.reset();
    EXPECT_THAT(Take(Log::Level::Exception), testing::IsEmpty()) << "An exception left a callback";
}

void EngineFixture::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        runtime->Frame(frameSeconds);
}

void EngineFixture::RunFor(double seconds) {
    RunFrames(int(std::lround(seconds / frameSeconds)));
}

bool EngineFixture::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and once more after the last.
    for (long frames = std::lround(seconds / frameSeconds); !condition(); --frames) {
        if (frames == 0) return false;
        RunFrames();
    }
    return true;
}

void EngineFixture::Quit() {
    // The clock is read while the runtime still exists, so the next run goes on from that time
    // instead of the first start.
    if (runtime && options.simulatedWall) options.simulatedWall = Time::Wall();
    runtime.reset();
}

void EngineFixture::Restart() {
    Quit();
    runtime.emplace(options);
}

void EngineFixture::WriteAsset(const fs::path& name, std::string_view content) {
    Files::WriteAtomically(options.assetFolder / name, content);
}

void EngineFixture::RemoveAsset(const fs::path& name) {
    EXPECT_TRUE(fs::remove(options.assetFolder / name)) << name;
}

std::vector<std::string> EngineFixture::TakeLog() {
    return Take(Log::Level::Info);
}

std::vector<std::string> EngineFixture::TakeErrors() {
    return Take(Log::Level::Error);
}

std::vector<std::string> EngineFixture::Take(Log::Level atLeast) {
    std::scoped_lock lock(logMutex);
    std::vector<std::string> taken;
    // The whole list is emptied, so lines below the wanted level are dropped for good.
    for (auto& [level, line] : std::exchange(lines, {}))
        if (level >= atLeast) taken.push_back(std::move(line));
    return taken;
}

} // namespace Testing
