/*
 * Wraps the whole life of a program: defaults, command line, checks, the run itself and the exit
 * status. Main writes the defaults into the options first, and Describe binds the parser to those
 * same fields, so an option that is given overwrites its default and the rest stay. Failures
 * travel as exceptions to the two handlers at the end of Main, which turn them into a status.
 */
#include "app/Options.h"

#include "engine/host/Application.h"
#include "engine/host/FolderLock.h"
#include "engine/ui/Font.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <random>

namespace App {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

constexpr int kBadUsage = 2;
// The error text in ParseSize repeats these two limits and has to change with them.
constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

fs::path DefaultDataFolder() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return fs::path(value ? value : "");
    };
    // A relative or unset XDG_DATA_HOME is passed over in favour of .local/share under HOME.
    const fs::path dataHome = variable("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local/share") / "parkora";
}

Window::Size ParseSize(std::string_view text) {
    const auto side = [](std::string_view digits) {
        int value = 0;
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
        // The number has to use up the whole text: "960x2" stops at the x and fails, as do "540px"
        // and an empty side.
        if (error != std::errc() || end != digits.end() || value < kShortestSide || value > kLongestSide)
            throw CLI::ValidationError("--size", "must be like 540x960, with sides from 64 to 8192");
        return value;
    };
    const std::size_t cross = text.find('x');
    return {side(text.substr(0, cross)), side(cross == text.npos ? "" : text.substr(cross + 1))};
}

void Describe(CLI::App& line, Program program, Options& options) {
    line.failure_message(CLI::FailureMessage::help);
    line.add_option("--data-dir", options.runtime.dataFolder,
                    "Where progress is kept [$XDG_DATA_HOME/parkora]")
        ->type_name("DIR");
    line.add_option("--assets", options.runtime.assetFolder, "Where the assets are [beside the program]")
        ->type_name("DIR");
    line.add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
            "The window's size [540x960]")
        ->type_name("WxH");
    line.add_option("--scene", options.scene, "The scene to start in [0]")->type_name("INDEX-OR-NAME");
    line.add_option("--seed", options.runtime.seed, "Makes chance repeat")->type_name("N");
    if (program == Program::Driver)
        line.add_option("--level", options.level, "Stores this level before the start")
            ->type_name("N")
            ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""));
}

} // namespace

int Main(Program program, int argc, char** argv, const std::function<void(const Options&)>& run) {
    const bool driven = program == Program::Driver;
    Options options;
    options.runtime.dataFolder = DefaultDataFolder();
    options.runtime.assetFolder = Application::ProgramFolder() / "assets";
    // The driver starts from a fixed seed, so its chance repeats from run to run unless --seed
    // changes it.
    options.runtime.seed = driven ? 1 : std::random_device()();

    CLI::App line(driven ? "Parkora on a simulated clock, driven through standard input."
                         : "Parkora: clear the car park, and give every passenger a seat.");
    Describe(line, program, options);
    try {
        line.parse(argc, argv);
        if (!fs::is_directory(options.runtime.assetFolder))
            throw std::runtime_error("Missing asset folder: " + options.runtime.assetFolder.string());
        // Nothing can be shown without the typeface, so one that cannot be read stops the program here
        // rather than failing every label of every frame.
        const Ui::Font typeface;
        // Held until run has returned or thrown. It is taken after the parse, so asking for help
        // claims no folder.
        const FolderLock lock(options.runtime.dataFolder);
        run(options);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, with code 0; the other codes all become
        // 2. This handler has to stand first, since a ParseError is a std::exception too.
        return line.exit(error) == 0 ? EXIT_SUCCESS : kBadUsage;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace App
