/*
 * Checks that preferences and data assets cope with failed writes, damaged files and malformed
 * content. The Prefs tests compare what the API returns with the bytes in prefs.json, which a
 * change reaches by itself after a while, or at once on pause, quit or Save. FullDisk provokes
 * write errors through the file size limit of the process, and Row is the record that the asset
 * test tries to load.
 */
#include "engine/assets/Resources.h"
#include "engine/host/Application.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "support/EngineFixture.h"

#include <sys/resource.h>

#include <csignal>
#include <thread>

namespace {

using namespace Engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// While it lives, no file can grow past `bytes`, as on a disk that is nearly full.
class FullDisk {
public:
    // Writing past the limit raises SIGXFSZ, which ends the process by default; when ignored, the
    // write fails with an error instead. Only the soft limit is lowered, so the destructor can
    // raise it again. Both settings hold for the whole process, not just for one file.
    explicit FullDisk(rlim_t bytes) : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        // The limit goes first, so the signal is ignored for as long as the limit is in force.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    void (*handler)(int);
    rlimit before{};
};

struct PrefsThreaded : Testing::EngineFixture {
    std::string OnDisk() const { return Files::Read(file).value_or(""); }

    void AwaitOnDisk(std::string_view text) const {
        // Sleeps in real time, not in simulated frames, for at most 3000 times 10 ms, or 30
        // seconds.
        for (int tries = 0; tries < 3000 && OnDisk().find(text) == std::string::npos; ++tries)
            std::this_thread::sleep_for(10ms);
        EXPECT_THAT(OnDisk(), HasSubstr(std::string(text)));
    }

    const std::filesystem::path file = options.dataFolder / "prefs.json";
};

TEST_F(PrefsThreaded, AChangeIsWrittenByItselfAndAtOnceOnPauseAndQuit) {
    Prefs::SetString("text", "first");
    AwaitOnDisk("first");

    Prefs::SetInt("whole", -7);
    Application::SetPaused(Application::PausedBy::System, true);
    EXPECT_THAT(OnDisk(), HasSubstr("\"whole\": -7"));

    Prefs::SetFloat("fraction", 0.1f);
    Prefs::SetFloat("whole", 1);
    Prefs::SetInt("whole", 1);
    Prefs::DeleteKey("text");
    Restart();
    // The float survives the text form exactly, the last kind set for a key wins, and asking for
    // another kind than the stored one returns the fallback.
    EXPECT_EQ(Prefs::GetFloat("fraction"), 0.1f);
    EXPECT_EQ(Prefs::GetInt("whole"), 1);
    EXPECT_EQ(Prefs::GetString("whole", "other kind"), "other kind");
    EXPECT_FALSE(Prefs::HasKey("text"));
}

TEST_F(PrefsThreaded, AWriteThatFailsAtAnyByteLeavesTheOldFileAndIsTriedAgain) {
    Prefs::SetString("key", "old");
    Prefs::Save();
    const std::string old = OnDisk();
    for (rlim_t bytes = 0; bytes < old.size(); ++bytes) {
        const FullDisk disk(bytes);
        // The text is longer than every limit tried, so each pass fails, one byte later than the
        // last.
        EXPECT_THROW(Files::WriteAtomically(file, old + old), std::system_error);
        EXPECT_EQ(OnDisk(), old);
    }
    {
        const FullDisk disk(5);
        Prefs::SetString("key", "new");
        Prefs::Save();
        EXPECT_EQ(OnDisk(), old);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("prefs.json")));

    // With the limit lifted but the folder gone, the pending change has to reach the disk without
    // another call to Prefs.
    std::filesystem::remove_all(options.dataFolder);
    AwaitOnDisk("new");
}

TEST_F(PrefsThreaded, EveryDamagedFileIsKeptAsideAndTheGameStartsFresh) {
    std::string suffix;
    int number = 1;
    // Cut short, empty, of the wrong shape or type, nested past reason, and with a flipped bit that
    // leaves a text that is not UTF-8.
    for (const std::string& damaged :
         {std::string("{\"a\": 1"), std::string(), std::string("[1]"), std::string("{\"a\": {}}"),
          std::string("{\"a\": true}"), std::string(100'000, '['), std::string("{\"a\": \"\xe1\"}")}) {
        // Quitting first keeps the running game from writing over the damaged file.
        Quit();
        Files::WriteAtomically(file, damaged);
        Restart();
        EXPECT_FALSE(Prefs::HasKey("a"));
        Prefs::SetInt("b", 1);
        Prefs::Save();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("prefs.json")));
        // Earlier copies are not replaced: the names end in .damaged, then .damaged.2, and so on
        // to .damaged.7 for the last text.
        EXPECT_EQ(Files::Read(file.string() + ".damaged" + suffix), damaged);
        suffix = "." + std::to_string(++number);
    }
}

struct Row {
    void Read(const JsonField& json) {
        json["count"].Require(count);
        json["at"].Optional(at);
    }
    int count = 0;
    Vector3 at;
};

using DataAssets = Testing::EngineFixture;

TEST_F(DataAssets, AMalformedOneIsReportedByFileAndField) {
    // Each message gives the path to the fault, such as [0].at[2] for the third number in the
    // first row. 3000000000 exceeds the int maximum of 2147483647, 1e99 exceeds what a float
    // holds, and null counts as missing. One report per file is expected.
    for (const auto& [content, problem] : {
             std::pair<std::string, std::string>{R"([{"count": 1}, {}])", "[1].count is missing"},
             {R"([{"count": 1.5}])", "[0].count must be a whole number"},
             {R"([{"count": 3000000000}])", "[0].count is out of range"},
             {R"([{"count": 1, "at": [1, 2]}])", "[0].at must be a list of 3 numbers"},
             {R"([{"count": 1, "at": [1, 2, 1e99]}])", "[0].at[2] is out of range"},
             {R"([7])", "[0] must be an object"},
             {R"({})", "the content must be a list"},
             {R"([{"count")", "not valid JSON"},
             {"", "not valid JSON"},
             {"[{\"count\": 1, \"at\": \"\xe1\"}]", "not valid JSON"},
             {R"([{"count": "1"}])", "[0].count must be"},
             {R"([{"count": null}])", "[0].count is missing"},
             {std::string(100'000, '['), "nested too deeply"},
         }) {
        WriteAsset("Rows.json", content);
        std::vector<Row> rows;
        EXPECT_FALSE(Resources::Load("Rows", rows));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Rows.json: " + problem)));
    }
}

} // namespace
