/*
 * Turns one line of text into an action on the running game and a JSON answer. Run splits off the
 * first word and passes it with the rest to Execute, which parses the arguments and either
 * describes, measures or acts. Whatever takes time goes through RunFrames, which steps the runtime
 * by a sixtieth of a second, so the game stands still between commands. Bad input is thrown as an
 * exception and becomes an error answer in Run.
 */
#include "support/Driver.h"

#include "engine/host/Application.h"
#include "engine/host/ImageFile.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"

#include <algorithm>
#include <sstream>

namespace Testing {

using namespace Engine;

namespace {

constexpr double kFramesPerSecond = 60;
// Keeps the later conversions to long in range: 1e7 seconds are 6e8 frames, which fit even in 32
// bits.
constexpr double kLargestNumber = 1e7;

std::string Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // For blank text the search finds nothing, and substr would throw on that position.
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

template <std::size_t Count>
std::array<double, Count> Numbers(const std::string& arguments, const char* expected) {
    std::array<double, Count> numbers{};
    std::istringstream stream(arguments);
    for (double& number : numbers)
        if (!(stream >> number) || std::abs(number) > kLargestNumber) throw std::invalid_argument(expected);
    // Reading the last number reaches the end of the text only if nothing follows it, so "1 2 3"
    // is refused where two numbers are expected. Trailing blanks would be refused too, which is
    // why Run trims the arguments.
    if (!stream.eof()) throw std::invalid_argument(expected);
    return numbers;
}

/// Any time above zero is a frame at least.
long Frames(const std::string& arguments) {
    constexpr const char* kExpected = "Expected a number of seconds";
    const auto [seconds] = Numbers<1>(arguments, kExpected);
    if (seconds < 0) throw std::invalid_argument(kExpected);
    // 0.5 seconds are 30 frames. 0.001 seconds would round to 0 and are raised to 1, while 0 stays
    // 0.
    return std::max(std::lround(seconds * kFramesPerSecond), long(seconds > 0));
}

bool IsOn(const std::string& arguments) {
    if (arguments != "on" && arguments != "off") throw std::invalid_argument("Expected on or off");
    return arguments == "on";
}

void SetFocus(bool on) {
    if (!on) {
        // Touches are cancelled while the game still has focus, so none is left held during the
        // pause. The two directions mirror each other: focus goes before the pause begins and
        // returns after it has ended.
        Input::QueueCancelAll();
        Application::SetFocus(false);
    }
    Application::SetPaused(Application::PausedBy::System, !on);
    if (on) Application::SetFocus(true);
}

Json DescribeUi() {
    Json buttons = Json::array();
    for (const Ui::ReachableButton& button : Ui::ReachableButtons())
        buttons.push_back({{"name", button.name},
                           {"screen", Driver::PointJson(button.point)},
                           {"size", {std::lround(button.size.x), std::lround(button.size.y)}}});
    return {{"texts", Ui::VisibleTexts()}, {"buttons", buttons}};
}

// Needs at least one value, which Measure ensures by refusing zero frames. For 60 sorted values it
// takes those at index 30 and index 59.
Json Percentiles(std::vector<double> values) {
    std::ranges::sort(values);
    return {{"p50", values[values.size() / 2]}, {"p99", values[values.size() * 99 / 100]}};
}

} // namespace

Json Driver::PointJson(Vector2 screenPoint) {
    const Vector2 point = Screen::ToWindow(screenPoint);
    return {std::lround(point.x), std::lround(point.y)};
}

Json Driver::Run(std::string_view line) {
    const std::string text = Trimmed(line);
    // With no blank in the text the search gives npos, and the whole text is the command, with
    // empty arguments.
    const std::string command = text.substr(0, text.find_first_of(" \t"));
    try {
        return Execute(command, Trimmed(text.substr(command.size())));
    } catch (const std::exception& error) {
        return {{"error", error.what()}};
    }
}

Json Driver::Execute(const std::string& command, const std::string& arguments) {
    using Application::Reachability;
    // Commands without arguments match only when nothing follows them, so "quit now" ends as an
    // unknown command and does not quit.
    const auto isBare = [&](std::string_view name) { return command == name && arguments.empty(); };

    if (isBare("state")) return DescribeState();
    if (isBare("ui")) return DescribeUi();
    if (command == "measure") return Measure(Frames(arguments));

    if (command == "wait") {
        RunFrames(Frames(arguments));
    } else if (command == "tap") {
        const auto [x, y] = Numbers<2>(arguments, "Expected X and Y");
        Tap({x, y});
    } else if (isBare("back")) {
        Input::QueueKey(Input::Key::Back);
        RunFrames(1);
    } else if (command == "focus") {
        SetFocus(IsOn(arguments));
    } else if (command == "network") {
        Application::SetInternetReachability(IsOn(arguments) ? Reachability::LocalNetwork
                                                             : Reachability::NotReachable);
    } else if (command == "screenshot") {
        if (arguments.empty()) throw std::invalid_argument("Expected a file");
        ImageFile::SavePng(Renderer::Screenshot(), arguments);
    } else if (isBare("quit")) {
        Application::Quit();
    } else {
        throw std::invalid_argument("Unknown command: " + Trimmed(command + " " + arguments));
    }
    return Json::object();
}

// Stops early once the game has asked to quit, so a long wait may run fewer frames than requested.
void Driver::RunFrames(long count) {
    for (; count > 0 && !Application::IsQuitRequested(); --count)
        runtime.Frame(1 / kFramesPerSecond);
}

void Driver::Tap(Vector2 windowPoint) {
    // The press and the release each get a frame of their own, so the game sees the pointer go
    // down before it goes up.
    for (const Input::Phase phase : {Input::Phase::Began, Input::Phase::Ended}) {
        Input::QueuePointer(phase, Screen::FromWindow(windowPoint));
        RunFrames(1);
    }
}

Json Driver::Measure(long frames) {
    if (frames == 0) throw std::invalid_argument("Expected a time above 0");
    // Making the context and compiling the shaders is no part of a frame.
    Renderer::DrawFrame();
    Renderer::Finish();

    std::vector<double> logic;
    std::vector<double> whole;
    Gl::Stats most;
    for (long frame = 0; frame < frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        const auto elapsed = [start] {
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        };
        RunFrames(1);
        logic.push_back(elapsed());
        // Both readings count from the same start, so frameMs includes the logic as well as the
        // drawing. Finish comes before the second reading, so that drawing still under way is
        // counted.
        const Gl::Stats stats = Renderer::DrawFrame();
        Renderer::Finish();
        whole.push_back(elapsed());
        // The two maxima are kept apart and may come from different frames.
        most = {std::max(most.drawCalls, stats.drawCalls), std::max(most.triangles, stats.triangles)};
    }
    return {{"logicMs", Percentiles(logic)},
            {"frameMs", Percentiles(whole)},
            {"triangles", most.triangles},
            {"drawCalls", most.drawCalls}};
}

} // namespace Testing
