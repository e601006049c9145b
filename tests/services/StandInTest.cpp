#include "engine/host/Application.h"
#include "engine/storage/Files.h"
#include "services/Device.h"
#include "services/local/Delay.h"
#include "services/local/Journal.h"
#include "services/local/Settings.h"
#include "support/EngineFixture.h"
#include "support/StandIns.h"

#include <thread>

namespace Services::Local {
namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;
namespace fs = std::filesystem;

using StandIns = EngineFixture;
using StandInsThreaded = EngineFixture;

TEST_F(StandIns, TheDataFolderSettingsAreMergedOverTheShippedOnes) {
    // Only admob is replaced, so ironSource keeps its shipped value. In the remote configuration
    // null removes play_offline, and the number 7 arrives as the text "7".
    WriteServices(
        R"({"ads": {"admob": "no-fill"}, "remoteConfig": {"play_offline": null, "rating_location": 7}})");
    const Settings& settings = Settings::Current();
    EXPECT_EQ(settings.ads.admob, AdFill::NoFill);
    EXPECT_EQ(settings.ads.ironSource, AdFill::Fill);
    EXPECT_THAT(settings.remoteConfig,
                ElementsAre(Pair("ad_resume_capping", "60"), Pair("rating_location", "7")));
}

/// Variants of the shipped file that must all be refused whole: cut short, with a byte flipped to a
/// non-ASCII one, and with a field of the wrong kind after one that would have been taken.
std::vector<std::string> BrokenSettings() {
    const std::string shipped = *Files::Read(Application::AssetFolder() / "services.json");
    std::vector<std::string> broken = {"", "{", "[]", "null", "7"};
    // Cut after the first byte, after a third, and just before the end, where only the closing
    // part is missing.
    for (const std::size_t length : {std::size_t(1), shipped.size() / 3, shipped.size() - 3})
        broken.push_back(shipped.substr(0, length));
    // Damages a value, a nested opening brace and a colon in turn. Flipping the top bit turns ':'
    // from 0x3A into 0xBA, which is not valid on its own in UTF-8.
    for (const std::size_t at : {shipped.find("fill"), shipped.find('{', 1), shipped.find(':')}) {
        std::string flipped = shipped;
        flipped[at] = char(flipped[at] ^ 0x80);
        broken.push_back(flipped);
    }
    // This part is valid and would switch Firebase off. If the reader applied fields as it went,
    // it would stay off after the later error, and the caller's check would notice.
    const std::string offline = R"({"firebase": {"available": false}, )";
    for (const char* wrong :
         {R"("consent": "perhaps"})", R"("consent": 1})", R"("ads": {"rewardSeconds": -1}})",
          R"("ads": {"rewardSeconds": "3"}})", R"("ads": [1]})", R"("remoteConfig": [1]})",
          R"("remoteConfig": "x"})", R"("notifications": {"allowed": 1}})",
          R"("publisher": {"probeUrls": {"fa": 5}}})", R"("device": {"uniqueId": {}}})"})
        broken.push_back(offline + wrong);
    broken.push_back(R"({"firebase": true})");
    return broken;
}

TEST_F(StandIns, MalformedSettingsCostOneErrorAndChangeNothing) {
    for (const std::string& text : BrokenSettings()) {
        SCOPED_TRACE(text);
        // A fresh start for each text, so that the settings are read again and the errors of the
        // last one are not counted.
        Restart();
        WriteServices(text);
        const Settings& settings = Settings::Current();
        EXPECT_TRUE(settings.firebaseAvailable);
        EXPECT_EQ(settings.ads.rewardSeconds, 3);
        EXPECT_THAT(settings.remoteConfig,
                    ElementsAre(Pair("ad_resume_capping", "60"), Pair("play_offline", "true")));
        // Exactly one error that names the file, however many things are wrong in it.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("data/services.json")));
    }
}

TEST_F(StandIns, TheJournalKeepsOrderAndTypesAndSurvivesBrokenText) {
    // Moves the clock on, so that the entry's time can be told from a default of zero.
    RunFor(2.5);
    // The lone byte 0xFF is not valid UTF-8 and comes out as the replacement character. The keys
    // are out of alphabetical order to show that their order is kept, and the text "1" keeps its
    // quotes beside the number 1.
    Journal::Write("firebase", "LogEvent", "a\xff",
                   {{"z", std::string("1")}, {"a", std::int64_t(1)}, {"m", 0.5}});
    EXPECT_THAT(JournalLines("firebase"), ElementsAre("LogEvent a\uFFFD {\"z\":\"1\",\"a\":1,\"m\":0.5}"));
    EXPECT_EQ(ReadJournal().at(0).time, 2.5);
}

TEST_F(StandIns, AFullJournalIsMovedAsideAndOneOldFileKept) {
    // Each entry fills the journal by itself, so the next write moves the file aside first.
    // Writing b sets a aside, and writing c puts b in its place, which leaves c alone in the
    // current file.
    for (const char letter : {'a', 'b', 'c'})
        Journal::Write("device", std::string(1, letter), std::string(Journal::kFullSize, letter));
    EXPECT_THAT(ReadJournal(), ElementsAre(Field(&JournalEntry::call, "c")));
    // Less than two full entries, so the old file holds b and not a as well.
    EXPECT_LT(fs::file_size(options.dataFolder / Journal::kOldFileName), 2 * Journal::kFullSize);
}

TEST_F(StandIns, AJournalThatCannotBeWrittenCostsOneErrorLine) {
    // A folder with the journal's name stands where the file should be, so it cannot be opened for
    // writing.
    fs::create_directory(options.dataFolder / Journal::kFileName);
    Get<Device>().Vibrate();
    Get<Device>().Vibrate();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(Journal::kFileName)));
}

TEST_F(StandIns, DelaysRunOnRealTimeEvenWhilePaused) {
    // Scaled time stands still and the application is paused, which leaves real time as the only
    // clock that could run the delays.
    Time::SetScale(0);
    Application::SetPaused(Application::PausedBy::System, true);
    std::string order;
    After(0.5, [&] { order += 'b'; });
    // The inner delay is requested while the outer one runs and has to wait for the next frame, so
    // the first frame leaves the text empty.
    After(0, [&] { After(0, [&] { order += 'a'; }); });
    RunFrames();
    EXPECT_EQ(order, "");
    // With 60 frames to the second, 29 have now passed, about 0.483 seconds, and b is not yet due.
    // The thirtieth frame reaches 0.5.
    RunFrames(28);
    EXPECT_EQ(order, "a");
    RunFrames();
    EXPECT_EQ(order, "ab");
}

TEST_F(StandInsThreaded, TheAdvertisingIdArrivesOnAnotherThreadWithinItsFrameAndIsStable) {
    std::string id;
    Get<Device>().RequestAdvertisingId(
        [&, main = std::this_thread::get_id()](const AdvertisingIdAnswer& answer) {
            EXPECT_NE(std::this_thread::get_id(), main);
            id = answer.id;
        });
    ASSERT_TRUE(RunUntil([&] { return !id.empty(); }, 1));
    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    // The identifier must be the same after a restart, not drawn again at each start.
    Restart();
    EXPECT_EQ(Get<Device>().AdvertisingId(), id);
}

} // namespace
} // namespace Services::Local
