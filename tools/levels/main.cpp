/*
 * Offers the level tools as subcommands that share one Arguments object. The commands `check` and
 * `solve` work on tables read from disk, while the others open a Workshop and call LevelTool, and
 * those that change the level finish with SaveAsset. Parsing fills the arguments and then runs the
 * chosen callback, so the work happens inside line.parse. Failures travel as exceptions: Run turns
 * those of the parser into an exit code, and main prints the rest.
 */
#include "engine/host/Application.h"
#include "engine/storage/Files.h"
#include "levels/Check.h"
#include "levels/LevelText.h"
#include "levels/Players.h"
#include "levels/Workshop.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

using namespace Tovrin::Parkora;
using namespace Levels;
namespace fs = std::filesystem;

// Tells a wrong command line apart from a command that failed, which gives EXIT_FAILURE.
constexpr int kBadUsage = 2;
constexpr int kLongestGridSide = 100;

struct Arguments {
    fs::path assets = Application::ProgramFolder() / "assets";
    std::uint64_t seed = 1;
    int level = 0;
    int with = 0;
    int heigt = 0;
    std::string sortDirection = "Straight";
    fs::path file;
    fs::path picture;
    bool isNew = false;
};

// Serves both the check of the option and the lookup in InitData, so a name that passes the first
// is found by the second.
const std::map<std::string, AlgorithmsDirection> kDirections{{"Random", AlgorithmsDirection::Random},
                                                             {"Straight", AlgorithmsDirection::Straight},
                                                             {"Diagonal", AlgorithmsDirection::Diagonal}};

void Solve(const Arguments& arguments) {
    const LevelData levels = ReadLevels(arguments.assets);
    RequireLevel(levels, arguments.level);
    const auto taps = SolveFairly(PuzzleOf(levels, ReadTutorials(arguments.assets), arguments.level));
    // This does not prove that the level cannot be won: the player sees a limited queue and plans
    // only a few taps ahead.
    if (!taps)
        throw std::runtime_error(fmt::format("Level {}: the fair solver does not win it", arguments.level));
    fmt::print("{}\n", fmt::join(*taps, " "));
}

void CheckAll(const Arguments& arguments) {
    const LevelData levels = ReadLevels(arguments.assets);
    const TutorialData tutorials = ReadTutorials(arguments.assets);
    // Makes an empty table an error; without it the loop would be skipped and the result would
    // read as a pass.
    RequireLevel(levels, 1);
    int failed = 0;
    for (int level = 1; level <= levels.MaxLevel(); ++level) {
        const Faults faults = CheckLevel(levels, tutorials, level);
        for (const std::string& fault : faults)
            fmt::print(stderr, "Level {}: {}\n", level, fault);
        // A faulty level is counted and left out of the statistics, because building its puzzle
        // needs a sound record. The loop goes on, so one run reports the faults of each level.
        if (!faults.empty()) {
            ++failed;
            continue;
        }
        const LevelInfo& info = levels.data[level - 1];
        fmt::print("Level {:3}: {:2} cars, {} colours, {:3} passengers, careless wins {:3.0f}%{}\n", level,
                   info.carModels.size(), info.groupColorInLevel, info.CountClientLevel(),
                   100 * CarelessWinRate(PuzzleOf(levels, tutorials, level)),
                   info.isHardLevel ? ", hard" : "");
    }
    // Thrown after the last level, so that the program still ends with a failing exit code.
    if (failed) throw std::runtime_error(fmt::format("{} of {} levels failed", failed, levels.MaxLevel()));
    fmt::print("All {} levels pass\n", levels.MaxLevel());
}

void AddToolCommands(CLI::App& line, Arguments& arguments) {
    const auto add = [&](const char* name, const char* help, std::function<void(Workshop&)> run) {
        CLI::App* command = line.add_subcommand(name, help);
        command->add_option("level", arguments.level, "The level's number")->required();
        // The callback runs after `add` has returned, so it keeps its own copy of `run`. It refers
        // to `arguments`, which must outlive the parser, and opens the Workshop only once the
        // options have been read.
        return command->callback([&arguments, run] {
            Workshop workshop(arguments.assets, arguments.level, arguments.seed, arguments.isNew);
            run(workshop);
        });
    };

    CLI::App* init = add("InitData", "Puts the cars on a grid, with random groups, types and directions",
                         [&](Workshop& workshop) {
                             LevelTool& tool = workshop.Tool();
                             tool.with = arguments.with;
                             tool.heigt = arguments.heigt;
                             tool.sortDirection = kDirections.at(arguments.sortDirection);
                             tool.InitData();
                             workshop.SaveAsset();
                         });
    // Both ends of the range are allowed, so a side may be 1 or 100.
    init->add_option("columns", arguments.with)->required()->check(CLI::Range(1, kLongestGridSide));
    init->add_option("rows", arguments.heigt)->required()->check(CLI::Range(1, kLongestGridSide));
    init->add_option("--directions", arguments.sortDirection, "[Straight]")
        ->check(CLI::IsMember(kDirections));

    // Leaves the level asset as it is. Both outputs are optional, and without them the command
    // just shows whether the level can be built.
    CLI::App* generate = add("GenLevel", "Builds the level in the scene", [&](Workshop& workshop) {
        workshop.Tool().GenLevel();
        if (!arguments.file.empty())
            Files::WriteAtomically(fs::absolute(arguments.file), ToText(workshop.Tool().Record()));
        // The picture comes last because it rescales and hides cars in the scene.
        if (!arguments.picture.empty()) workshop.SavePicture(arguments.picture);
    });
    generate->add_option("--file", arguments.file, "Writes the level there, for editing")->type_name("FILE");
    generate->add_option("--picture", arguments.picture, "Saves a picture of the scene")->type_name("PNG");

    CLI::App* save =
        add("SaveData", "Builds an edited file in the scene, and writes that back", [&](Workshop& workshop) {
            LevelTool& tool = workshop.Tool();
            // The draft replaces the whole record in memory. If reading, building or saving back
            // throws, SaveAsset is not reached and the asset on disk stays as it was.
            tool.Record() = ReadDraft(arguments.file);
            tool.GenLevel();
            tool.SaveData();
            workshop.SaveAsset();
        });
    save->add_option("file", arguments.file, "As written by GenLevel --file")->required();
    // No other command has this flag, so the rest open a level that exists.
    save->add_flag("--new", arguments.isNew, "Adds the level after the last one");

    add("RemoveLevel", "Empties the level's passengers and their ranges", [](Workshop& workshop) {
        workshop.Tool().RemoveLevel();
        workshop.SaveAsset();
    });
    // Changes nothing, so there is no SaveAsset.
    add("AmountClient", "Tells how many passengers the cars seat",
        [](Workshop& workshop) { workshop.Tool().AmountClient(); });
    add("GenColorClient", "Deals the passengers' colours to match the seats", [](Workshop& workshop) {
        workshop.Tool().GenColorClient();
        workshop.SaveAsset();
    });
}

int Run(int argc, char** argv) {
    Arguments arguments;
    CLI::App line("Makes, solves and checks Parkora's levels. See docs/levels.md.");
    // Exactly one subcommand is required. Falling through lets `--seed` and `--assets` also stand
    // after it; subcommands inherit this when they are added, so it is set first.
    line.require_subcommand(1)->fallthrough();
    line.add_option("--assets", arguments.assets, "Where the assets are [beside the program]")
        ->type_name("DIR");
    line.add_option("--seed", arguments.seed, "Another number gives other draws [1]")->type_name("N");
    line.add_subcommand("check", "Checks every level")->callback([&] { CheckAll(arguments); });
    line.add_subcommand("solve", "Prints a winning order of car ids")
        ->callback([&] { Solve(arguments); })
        ->add_option("level", arguments.level, "The level's number")
        ->required();
    AddToolCommands(line, arguments);

    try {
        line.parse(argc, argv);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives here as a ParseError, but with exit code 0, so it counts
        // as success. The parser's other codes all become 2.
        return line.exit(error) == 0 ? EXIT_SUCCESS : kBadUsage;
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
