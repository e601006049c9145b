/*
 * Starts the built programs as child processes and judges them from outside, by exit code, output,
 * error text and the files they leave. Command builds a shell line that cuts the child off from
 * display and sound, and Drive uses it to feed the driver a script and parse one JSON answer per
 * line. Processes started within a test share its data folder, so a later one can read back what
 * an earlier one saved.
 */
#include "engine/host/Application.h"
#include "engine/host/FolderLock.h"
#include "engine/storage/Files.h"
#include "support/Driver.h"
#include "support/Process.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>
#include <thread>

namespace {

using namespace Engine;
using testing::HasSubstr;
using Testing::Json;
using Testing::Process;

// The condition is tried before the deadline is looked at, so it runs at least once. A slow
// condition can stretch the wait past 90 seconds, as it is not interrupted.
bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

/// The real programs, as a user or a script starts them.
class ProgramsTest : public testing::Test {
protected:
    /// With no display or sound device.
    std::string Command(const char* program, std::string_view options,
                        std::string_view environment = "") const {
        // exec replaces the shell, so that signals and the exit code are the program's own. The
        // extra environment follows the -u options and can therefore set a removed variable again.
        // A Wayland client without WAYLAND_DISPLAY still tries a default socket in
        // XDG_RUNTIME_DIR, so that points to the test's folder. The options go in unquoted, to
        // split into words and to allow a redirection.
        return fmt::format("exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='{}' "
                           "SDL_AUDIODRIVER=dummy {} '{}' --data-dir '{}' {}",
                           folder.Path().string(), environment,
                           (Application::ProgramFolder() / program).string(), (folder / "data").string(),
                           options);
    }

    /// The driver's answers to `script`.
    std::vector<Json> Drive(std::string_view script, std::string_view options = "") const {
        Files::WriteAtomically(folder / "script", script);
        Process driver(Command("parkora-drive", fmt::format("--scene TestCommon {} <'{}'", options,
                                                            (folder / "script").string())),
                       folder / "driver");
        // A bad exit code is recorded but does not stop the parsing, so the answers given up to
        // then are still returned.
        EXPECT_EQ(driver.Wait(), 0) << driver.Errors();
        std::vector<Json> answers;
        std::istringstream output(driver.Output());
        for (std::string line; std::getline(output, line);)
            answers.push_back(Json::parse(line));
        return answers;
    }

    Testing::TempFolder folder;
};

TEST_F(ProgramsTest, WhatKeepsAProgramFromStartingIsSaidPlainly) {
    struct Case {
        const char* program;
        const char* options;
        const char* environment;
        const char* said;
    };
    // The first cases fail on their options, the later ones at some further step of starting. The
    // last names a video driver, which takes it past "no display" to the missing OpenGL ES.
    const Case cases[] = {{"parkora", "--fly", "", "Usage:"},
                          {"parkora", "--level 3", "", "Usage:"},
                          {"parkora", "--size 540", "", "Usage:"},
                          {"parkora", "--size 0x960", "", "Usage:"},
                          {"parkora-drive", "--level 0", "", "Usage:"},
                          {"parkora-drive", "--scene 99", "", "no scene '99'"},
                          {"parkora", "--assets /no/such/assets", "", "/no/such/assets"},
                          {"parkora", "", "", "no display"},
                          {"parkora", "", "SDL_VIDEODRIVER=dummy", "OpenGL ES 3 is not available"}};
    for (const Case& bad : cases) {
        Process program(Command(bad.program, bad.options, bad.environment), folder / "program");
        EXPECT_GT(program.Wait(), 0) << bad.said;
        EXPECT_THAT(program.Errors(), HasSubstr(bad.said));
    }
}

TEST_F(ProgramsTest, ADamagedTypefaceBesideTheProgramIsNamed) {
    // A copy of the driver, beside a typeface cut short.
    const std::filesystem::path copy = folder / "copy";
    std::filesystem::create_directory(copy);
    std::filesystem::copy_file(Application::ProgramFolder() / "parkora-drive", copy / "parkora-drive");
    // The assets are linked whole, which leaves the typeface as the one damaged file.
    std::filesystem::create_directory_symlink(Application::ProgramFolder() / "assets", copy / "assets");
    const auto typeface = Files::Read(Application::ProgramFolder() / "Mplus2-Black.otf");
    ASSERT_TRUE(typeface);
    Files::WriteAtomically(copy / "Mplus2-Black.otf", std::string_view(*typeface).substr(0, 1000));

    // Command would start the program from its own folder, so the line for the copy is written out
    // here. Empty input keeps a driver that does start from waiting for commands.
    Process driver(fmt::format("exec '{}' --data-dir '{}' </dev/null", (copy / "parkora-drive").string(),
                               (folder / "data").string()),
                   folder / "driver");
    EXPECT_EQ(driver.Wait(), 1);
    EXPECT_THAT(driver.Errors(), HasSubstr("Mplus2-Black.otf cannot be read"));
    // The failure has to come before any preferences are written.
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "prefs.json"));
}

TEST_F(ProgramsTest, ASecondCopyOnTheSameDataFolderSaysSoAndLeaves) {
    // The test itself holds the lock until it returns, in place of a first running copy.
    const FolderLock first(folder / "data");
    Process second(Command("parkora", ""), folder / "second");
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(second.Errors(), HasSubstr("already running"));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "data"));
}

TEST_F(ProgramsTest, TheDriverAnswersEveryLineUntilItQuitsAndKeepsTheLevel) {
    const auto shot = folder / "a shot.png";
    // Five lines go in and four answers come out: the wait, an error for the byte that is not
    // UTF-8, the screenshot and the quit. The state after quit gets none. The space in the file
    // name must survive too.
    const auto answers =
        Drive("wait 0.1\n\xff\nscreenshot " + shot.string() + "\nquit\nstate\n", "--level 7");
    ASSERT_EQ(answers.size(), 4);
    EXPECT_TRUE(answers[1].contains("error"));
    EXPECT_THAT(Files::Read(shot).value_or(""), testing::StartsWith("\x89PNG"));
    // This run is given no level, so the 7 can only come from the data folder.
    EXPECT_EQ(Drive("state").at(0)["level"], 7);
}

TEST_F(ProgramsTest, AClickInTheRealWindowPressesAButtonAndSigtermQuitsCleanly) {
    // Wider than a phone, so that the click has to find the screen between its bars.
    const auto before = Drive("wait 1\nui\nstate", "--size 600x640");
    const Json& buttons = before.at(1)["buttons"];
    const auto coins = std::find_if(buttons.begin(), buttons.end(),
                                    [](const Json& button) { return button["name"] == "btnCoins"; });
    ASSERT_NE(coins, buttons.end());

    // With -displayfd the server picks a free display and writes its number to standard output.
    // Without -noreset it would reset whenever its last client leaves, as a click that comes
    // before the game does.
    Process server("exec Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 800x700x24", folder / "server");
    // The newline marks the number as complete; without it, stoi might read just part of it.
    ASSERT_TRUE(Eventually([&] { return server.Output().ends_with('\n'); })) << server.Errors();
    const std::string display = fmt::format("DISPLAY=:{}", std::stoi(server.Output()));
    Process game(Command("parkora", "--scene TestCommon --size 600x640", display), folder / "game");

    // The first clicks may come before the window does; each that counts is stored within a second.
    const std::string click = fmt::format(
        "{} exec xdotool search --onlyvisible --name '^Parkora$' mousemove --window %1 {} {} click 1",
        display, int((*coins)["screen"][0]), int((*coins)["screen"][1]));
    const auto stored = [&] { return Files::Read(folder / "data/prefs.json"); };
    const auto storedBefore = stored();
    // Each try clicks again until the file changes, so several clicks may count. That is why the
    // coins are compared with "greater" at the end and not with an exact sum.
    ASSERT_TRUE(Eventually([&] {
        return Process(click, folder / "click").Wait() == 0 && stored() != storedBefore;
    })) << game.Errors();

    game.Signal(SIGTERM);
    // The game has to be gone before the driver opens the same data folder.
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    EXPECT_GT(Drive("state").at(0)["coins"], before.at(2)["coins"]);
}

} // namespace
