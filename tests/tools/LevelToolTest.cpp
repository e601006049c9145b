/*
 * Runs the level tool as a separate process and judges it by its exit status, its printed text and
 * what LevelData.json holds afterwards. Tests lay out a table with WriteLevels, or keep the
 * shipped one, then start the tool through Run, or through Expect where it has to succeed. Asset
 * and Level read the file afresh at each call, so text taken before a run can be compared with the
 * text after it.
 */
#include "engine/host/Application.h"
#include "engine/storage/Files.h"
#include "support/Levels.h"
#include "support/Process.h"

#include <fmt/format.h>

namespace {

using namespace Engine;
using namespace Testing;
using testing::HasSubstr;

/// The real program, on a copy of the assets.
class LevelToolTest : public EngineFixture {
protected:
    // The shell's cd makes bare names such as draft.json resolve in the test's folder, and exec
    // puts the tool in the shell's place, so the status is the tool's own. The arguments go in
    // unquoted, which lets the shell split them into words.
    int Run(std::string_view arguments) {
        Process tool(fmt::format("cd '{}' && exec env -u DISPLAY -u WAYLAND_DISPLAY '{}' --assets '{}' {}",
                                 folder.Path().string(),
                                 (Application::ProgramFolder() / "parkora-levels").string(),
                                 options.assetFolder.string(), arguments),
                     folder / "tool");
        const int status = tool.Wait();
        // Both streams are joined, and replaced at each run, so a check need not know where a
        // message was printed.
        said = tool.Output() + tool.Errors();
        return status;
    }

    void Expect(std::string_view arguments, const std::string& text) {
        EXPECT_EQ(Run(arguments), 0) << arguments << ": " << said;
        EXPECT_THAT(said, HasSubstr(text));
    }

    std::string Asset() const { return *Files::Read(options.assetFolder / "GameData/LevelData.json"); }
    // Levels count from 1 and the array from 0: Level(101) reads entry 100.
    Json Level(int number) const { return Json::parse(Asset())["data"].at(number - 1); }

    /// A four-seater of group 1 and a six-seater of group 2, as yet without passengers.
    static Json Unfinished(const char* members = "{}") {
        Json level = LevelOf({{1, 4, 0, 0}, {2, 6, 2, 0}});
        level.erase("clientModels");
        // Top-level keys in members replace those of the level whole: {"carModels": 3} leaves no
        // list of cars.
        level.update(Json::parse(members));
        return level;
    }

    std::string said;
};

TEST_F(LevelToolTest, TheShippedLevelsPassTheCheck) {
    Expect("check", "All 100 levels pass");
}

TEST_F(LevelToolTest, CheckAndSolveFailOnALevelMadeUnwinnable) {
    // Five cars nose to tail, with their passengers in the order in which they get out, or against it.
    std::vector<TestCar> cars;
    // The cars stand 2.22 apart, at 4.85, 2.63, 0.41, -1.81 and -4.03, each with a group of its
    // own.
    for (int i = 0; i < 5; ++i)
        cars.push_back({i + 1, 4, 0, 4.85f - 2.22f * float(i)});
    Json level = LevelOf(cars);
    WriteLevels(*this, {level});
    Expect("check", "All 1 levels pass");
    Expect("solve 1", "0 1 2 3 4\n");

    // The queue now opens with the passengers whose car gets out last, so both commands have to
    // fail.
    std::reverse(level["clientModels"].begin(), level["clientModels"].end());
    WriteLevels(*this, {level});
    for (const char* command : {"check", "solve 1"}) {
        EXPECT_EQ(Run(command), 1);
        EXPECT_THAT(said, HasSubstr("Level 1: the fair solver does not win it"));
    }
}

TEST_F(LevelToolTest, ATripThroughTheFileAndTheSceneChangesOnlyWhatWasEdited) {
    const std::string before = Asset();
    Expect("GenLevel 30 --file draft.json --picture draft.png", "SUCCESS GEN LEVEL");
    EXPECT_THAT(Files::Read(folder / "draft.png").value_or(""), testing::StartsWith("\x89PNG"));
    Expect("SaveData 30 draft.json", "SUCCESS SAVE COMFIRM  LEVEL");
    // Saving an unedited draft has to give back the same bytes, not just equal JSON.
    EXPECT_TRUE(Asset() == before);

    Json draft = Json::parse(*Files::Read(folder / "draft.json"));
    draft["carModels"][0]["position"] = {1.5, 0, -2};
    draft["carModels"].push_back(Unfinished()["carModels"][1]);
    Files::WriteAtomically(folder / "draft.json", draft.dump());
    // The table ends at level 100, so 101 is the next number, the one that --new appends.
    Expect("SaveData 101 draft.json --new", "SUCCESS");
    EXPECT_EQ(Level(101)["carModels"][0], draft["carModels"][0]);
    EXPECT_EQ(Level(101)["carModels"].size(), Level(30)["carModels"].size() + 1);
}

TEST_F(LevelToolTest, InitDataFillsTheGridFromItsCentre) {
    WriteLevels(*this, {LevelOf({{}, {}, {}, {2, 4, 3, 3, "South", 1, 1}})});
    Expect("InitData 1 2 2 --directions Diagonal", "SUCCESS SETUP LEVEL");
    const Json level = Level(1);
    EXPECT_EQ(level["carModels"][0]["position"], Json({0, 0, 0}));
    EXPECT_EQ(level["carModels"][3]["position"], Json({-3, 0, -3}));
    EXPECT_EQ(level["tunnelDatas"][0]["position"], Json({0, 0, 0}));
    // MatchesRegex tests the whole string, so the plain South that the last car began with would
    // fail.
    for (const Json& car : level["carModels"])
        EXPECT_THAT(car["directionType"].get<std::string>(),
                    testing::MatchesRegex("(North|South)(east|west)"));
}

TEST_F(LevelToolTest, DealsEverySeatAPassenger) {
    // Each queue deals out ten seats, four of group 1 and six of group 2. Passengers already
    // placed stay and a 0 is filled: [1, 0, 1] keeps its two 1s and gets a 2 between them. In the
    // last case the places from 1 on ask for group 1, whose four passengers run out after place 4,
    // so group 2 takes the rest.
    const std::pair<const char*, Json> cases[]{
        {"{}", {2, 2, 2, 2, 2, 2, 1, 1, 1, 1}},
        {R"({"clientModels": [1, 0, 1]})", {1, 2, 1, 2, 2, 2, 2, 2, 1, 1}},
        {R"({"clientGroups": [{"startGroup": 1, "endGroup": 7, "groupColorRandom": [1]}]})",
         {2, 1, 1, 1, 1, 2, 2, 2, 2, 2}},
    };
    for (const auto& [members, queue] : cases) {
        WriteLevels(*this, {Unfinished(members)});
        Expect("GenColorClient 1", "SUCCESS GEN CLIENT LEVEL");
        EXPECT_EQ(Level(1)["clientModels"], queue) << members;
    }
    Expect("RemoveLevel 1", "SUCCESS REMOVE LEVEL");
    EXPECT_TRUE(Level(1)["clientModels"].empty() && Level(1)["clientGroups"].empty());
    // The queue is empty by now, so the 10 comes from the seats, 4 + 6.
    Expect("AmountClient 1", "Passenger Amount : 10");
}

TEST_F(LevelToolTest, BadInputIsNamedAndLeavesTheAssetAsItWas) {
    // Most cases need only a command and its error, so the level's changes and the draft have
    // defaults. The numbers follow from the level of Unfinished: one cell cannot hold its two
    // cars, and five passengers of group 1 exceed its four seats.
    const struct {
        const char* arguments;
        const char* error;
        const char* members = "{}";
        const char* draft = "";
    } cases[]{
        {"InitData 1 1 1", "too small for 2 cars"},
        {"RemoveLevel 2", "no level 2"},
        {"solve 0", "no level 0"},
        {"check", "0 passengers for 4 seats"},
        {"GenColorClient 1", "outside the 10 passengers",
         R"({"clientGroups": [{"startGroup": 8, "endGroup": 11, "groupColorRandom": [1]}]})"},
        {"GenColorClient 1", "which no car has",
         R"({"clientGroups": [{"startGroup": 0, "endGroup": 1, "groupColorRandom": [3]}]})"},
        {"GenColorClient 1", "do not fit the seats", R"({"clientModels": [1, 1, 1, 1, 1]})"},
        {"RemoveLevel 1", "carModels", R"({"carModels": 3})"},
        {"SaveData 1 missing.json", "no file missing.json"},
        {"SaveData 1 draft.json", "draft.json", "{}", "{"},
        {"SaveData 1 draft.json --new", "must be level 2"},
        {"SaveData 1 draft.json", "must have the obstacleID 1", "{}",
         R"({"groupColorInLevel": 1, "tunnelDatas": [{"obstacleID": 2, "position": [0, 0, 0]}]})"},
    };
    for (const auto& [arguments, error, members, draft] : cases) {
        WriteLevels(*this, {Unfinished(members)});
        Files::WriteAtomically(folder / "draft.json", draft);
        const std::string before = Asset();
        EXPECT_EQ(Run(arguments), 1) << arguments;
        EXPECT_THAT(said, HasSubstr(error));
        EXPECT_EQ(Asset(), before) << arguments;
    }

    // The table itself cut short, or with a bit flipped out of its syntax.
    WriteLevels(*this, {Unfinished()});
    const std::string sound = Asset();
    std::string flipped = sound;
    // A colon is 0x3A, so flipping its lowest bit gives 0x3B, a semicolon, which JSON does not
    // allow there.
    flipped[sound.find(':')] ^= 1;
    for (const std::string& damaged : {sound.substr(0, sound.size() / 2), flipped}) {
        Files::WriteAtomically(options.assetFolder / "GameData/LevelData.json", damaged);
        for (const char* arguments : {"check", "RemoveLevel 1"}) {
            EXPECT_EQ(Run(arguments), 1) << arguments;
            EXPECT_THAT(said, HasSubstr("LevelData.json: not valid JSON"));
            EXPECT_EQ(Asset(), damaged) << arguments;
        }
    }
}

} // namespace
