/*
 * Runs the game under the control of standard input: each line read goes to the driver as a
 * command, and its JSON answer goes out as one line.
 */
#include "app/Game.h"
#include "app/Options.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "player/UserData.h"
#include "support/Driver.h"

#include <iostream>

namespace {

using namespace Engine;

void Drive(const App::Options& options) {
    RuntimeOptions simulated = options.runtime;
    simulated.simulatedWall = Testing::kSimulatedWallStart;
    Runtime runtime(simulated);
    if (options.size) Screen::SetWindowSize(options.size->width, options.size->height);
    if (options.level) Zor::UserData::SetLevel(*options.level);
    App::StartGame(runtime, options.scene);

    Testing::Driver driver(runtime);
    // Quit is tested before reading, so the loop does not wait for another line once the game has
    // ended. Invalid UTF-8 is replaced, as dump would otherwise throw, and the flush lets a
    // waiting caller read each answer at once.
    for (std::string line; !Application::IsQuitRequested() && std::getline(std::cin, line);)
        std::cout << driver.Run(line).dump(-1, ' ', false, Testing::Json::error_handler_t::replace)
                  << std::endl;
}

} // namespace

int main(int argc, char** argv) {
    return App::Main(App::Program::Driver, argc, argv, Drive);
}
