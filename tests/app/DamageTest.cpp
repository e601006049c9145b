/*
 * Damages the game's files on disk, plays a short session on each damaged state, and checks the
 * reported errors and what the session left in the files. Spoil makes the bad contents and
 * PlayALittle runs the session from launch to quit. The last test instead forks a process that
 * saves without end, kills it at a random moment and reads back its save, with a shared memory
 * page telling the parent how far the child got.
 */
#include "engine/host/Application.h"
#include "engine/storage/Files.h"
#include "player/UserData.h"
#include "shell/Transition.h"
#include "support/RandomPlayer.h"

#include <sys/mman.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace {

using namespace Testing;
using namespace Zor;
namespace fs = std::filesystem;

/// The ways in which a file goes bad.
std::vector<std::string> Spoil(const std::string& sound, std::mt19937& random) {
    std::string flipped = sound;
    // The modulo needs a file of at least one byte. Just one bit changes, so the result has the
    // same length but always differs from the original.
    flipped[random() % flipped.size()] ^= char(1 << random() % 8);

    // One value, anywhere in the document, takes another type.
    std::string mistyped = "[]";
    // With exceptions off, text that is not JSON parses to a discarded value, which is no object.
    // Such text, arrays and empty objects all fall back to "[]".
    if (Json document = Json::parse(sound, nullptr, false); document.is_object() && !document.empty()) {
        // Flattening maps the path of each leaf to its value, so {"a":{"b":1}} gives "/a/b", and
        // the document becomes {"a":{"b":"text"}}.
        const Json leaves = document.flatten();
        const Json::json_pointer leaf(std::next(leaves.begin(), random() % leaves.size()).key());
        document[leaf] = document[leaf].is_string() ? Json(-1.5) : Json("text");
        mistyped = document.dump();
    }
    // The half file must stay first, because the asset test relies on that position.
    return {sound.substr(0, sound.size() / 2), flipped, mistyped};
}

struct Damage : GameFixture {
    /// Goes from the launch into a level, plays a little, and leaves the app from home.
    void PlayALittle() {
        Restart();
        Launch();
        RunFor(9);
        if (HasButton("bntPlay")) Tap("bntPlay");
        RandomPlayer player(*this, 1);
        // This is a reading of the clock, not a duration, so the time spent before the loop counts
        // towards the 14 seconds.
        while (Time::Real() < 14)
            player.Act();
        Transition::Instance()->LoadScene(1, true);
        RunFor(3);
        Do("focus off");
        Quit();
    }

    std::mt19937 random{7};
};

TEST_F(Damage, ABadAssetIsNamedAndNeverCrashesTheGame) {
    std::vector<fs::path> assets;
    for (const auto& entry : fs::recursive_directory_iterator(options.assetFolder))
        if (entry.path().extension() == ".json") assets.push_back(entry.path());
    // Read only when a server asks for the update popup, so the publisher SDK's tests damage it.
    std::erase(assets, options.assetFolder / "KorvanePopupForceUpdateLanguage.json");
    // Directory order is unspecified. Sorting lets the same random draws fall on the same assets
    // in every run.
    std::ranges::sort(assets);
    ASSERT_GT(assets.size(), 10u);

    for (const fs::path& asset : assets) {
        SCOPED_TRACE(asset);
        const std::string sound = *Files::Read(asset);
        std::vector<std::string> spoiled = Spoil(sound, random);
        // A sanitized build keeps just the first variant, the half file.
        spoiled.resize(kSanitized ? 1 : spoiled.size());
        for (const std::string& content : spoiled) {
            Files::WriteAtomically(asset, content);
            PlayALittle();
            const std::vector<std::string> errors = TakeErrors();
            // A flipped bit or an unread field can leave a file sound, but half a file never is.
            if (&content == &spoiled.front()) {
                // The condition compares addresses, so the loop has to bind content by reference;
                // a copy would never match.
                EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(asset.filename().string())));
            }
            EXPECT_EQ(Files::Read(asset), content);
        }
        // Restored before the next asset, so that one file at a time is bad.
        Files::WriteAtomically(asset, sound);
    }
}

TEST_F(Damage, AnUnreadableSaveIsNeverWrittenOver) {
    PlayALittle();
    // The listing is copied into a vector first, because the loop itself adds and removes files in
    // this folder.
    for (const auto& entry : std::vector(fs::recursive_directory_iterator(options.dataFolder), {})) {
        const fs::path& file = entry.path();
        if (!entry.is_regular_file() || file.extension() == ".jsonl") continue;
        const std::string sound = *Files::Read(file);
        for (const std::string& content : Spoil(sound, random)) {
            SCOPED_TRACE(file.string() + ": " + content);
            const fs::path aside = file.string() + ".damaged";
            // A copy left by the previous variant must go, or it could be mistaken for one made by
            // this session.
            fs::remove(aside);
            Files::WriteAtomically(file, content);
            PlayALittle();
            // A mistyped value still parses, and so may a flipped bit. For those the session
            // itself is the test.
            if (!Json::accept(content)) {
                EXPECT_EQ(Files::Read(aside), content);
            }
        }
    }
}

/// Saves one new balance after another, until it is killed.
[[noreturn]] void SaveForEver(const RuntimeOptions& options, std::atomic<std::uint64_t>& lastSaved) {
    const Runtime runtime(options);
    for (std::uint64_t coins = UserData::CurrentCoin() + 1;; ++coins) {
        UserData::SetCoin(coins);
        UserData::SetCash(coins);
        Application::SetPaused(Application::PausedBy::System, true);
        // Stored after the pause call returns, so the number trails the work and does not run
        // ahead of it. The parent's check depends on this order.
        lastSaved = coins;
    }
}

TEST_F(Damage, AKillAtAnyMomentOfASaveLeavesAWholeAndRecentOne) {
    // A shared mapping stays common to both processes after the fork, while ordinary memory would
    // become a separate copy in the child.
    void* shared = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& lastSaved = *new (shared) std::atomic<std::uint64_t>(0);

    for (int round = 0; round < (kSanitized ? 20 : 200); ++round) {
        Quit();
        const std::uint64_t before = lastSaved;
        const pid_t child = fork();
        if (child == 0) SaveForEver(options, lastSaved);
        // Waits for this child's first save. waitpid gives 0 while the child runs, so a child that
        // dies early ends the loop instead of hanging it.
        while (lastSaved == before && waitpid(child, nullptr, WNOHANG) == 0)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Restart();
        ASSERT_GT(lastSaved, before);
        // If the last number is 57, the kill may have come after 58 was written but before it was
        // noted, so both are right.
        ASSERT_THAT(UserData::CurrentCash(), testing::AnyOf(lastSaved.load(), lastSaved + 1));
        ASSERT_THAT(TakeErrors(), testing::IsEmpty());
    }
    munmap(shared, 4096);
}

} // namespace
