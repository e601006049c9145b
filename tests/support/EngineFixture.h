#pragma once

#include "engine/base/Log.h"
#include "engine/host/Runtime.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <mutex>

namespace Testing {

/// Long sweeps run only a sample under the sanitizers.
#ifdef PARKORA_SANITIZED
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

/// A fresh run of the real engine, headless, on a simulated clock, with a data folder of its own
/// and the shipped assets. An exception that the engine logged fails the test, unless the test
/// took it with `TakeErrors`.
class EngineFixture : public testing::Test {
public:
    EngineFixture();
    ~EngineFixture() override;

    void RunFrames(int count = 1);
    void RunFor(double seconds);
    /// Runs frames until `condition` holds; false if it does not within `seconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

    /// Quits. `Restart` then starts a new run on the same folders, at the same wall time.
    void Quit();
    void Restart();

    /// Replaces or removes one asset, such as "GameData/GameData.json", for this test only.
    void WriteAsset(const std::filesystem::path& name, std::string_view content);
    void RemoveAsset(const std::filesystem::path& name);

    /// The log lines since they were last taken: all of them, or the errors and exceptions.
    std::vector<std::string> TakeLog();
    std::vector<std::string> TakeErrors();

    TempFolder folder;
    /// What `Restart` starts the next run with.
    Engine::RuntimeOptions options;
    double frameSeconds = 1.0 / 60;

private:
    std::vector<std::string> Take(Engine::Log::Level atLeast);

    std::mutex logMutex;
    std::vector<std::pair<Engine::Log::Level, std::string>> lines;
    Engine::Log::Hook hook;

public:
    std::optional<Engine::Runtime> runtime;
};

} // namespace Testing
