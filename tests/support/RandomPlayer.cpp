/*
 * Plays by chance in Act, and towards a win in PlayOnToAWin, which clears popups or taps a car
 * round by round until its time is up. Both draw from the one generator, so a draw added or left
 * out changes the rest of a seeded run. Below divides by its limit, so a list must have entries
 * before one is picked from it.
 */
#include "support/RandomPlayer.h"

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "game/cars/CarCtrl.h"
#include "game/cars/CarManager.h"
#include "game/level/GameCtrl.h"
#include "game/passengers/ClientManager.h"
#include "support/Fingers.h"
#include "support/Levels.h"

namespace Testing {
namespace {

using namespace Tovrin::Parkora;

constexpr double kLongestGame = 1200;

void TapRoof(GameFixture& game, const CarCtrl& car) {
    const BoxCollider& box = car.Collider();
    Tap(game, Camera::Main()->WorldToScreenPoint(box.WorldCenter() + kUp * (box.WorldSize().y / 2)));
}

} // namespace

void RandomPlayer::Act() {
    // Shunned buttons lie on popups, where a tap that is not aimed at a button might land on one.
    const GameState state = GameCtrl::Initialized() ? GameCtrl::Instance()->State() : GameState::None;
    const bool mayTapBlindly = shunned.empty() || state == GameState::Playing;

    const int choice = Below(100);
    // The draw splits 100 numbers: 45 for a car, 17 for a button, 4 for a blind tap, 3 for back, 1
    // for a loss of focus and 30 for waiting. Before the car manager exists, the car share falls
    // through to the buttons, which then hold 62.
    if (choice < 45 && CarManager::Initialized()) {
        mayTapBlindly ? TapAnyCar() : game.RunFrames();
    } else if (choice < 62) {
        TapAnyButton();
    } else if (choice < 66) {
        if (mayTapBlindly) Tap(game, Vector2(Below(Screen::Width()), Below(Screen::Height())));
    } else if (choice < 69) {
        // A second press on the revive screen gives the level up.
        if (shunned.empty() || state != GameState::EndGame) PressBack(game);
    } else if (choice < 70) {
        game.Do("focus off");
        game.RunFrames(Below(30));
        game.Do("focus on");
    } else {
        game.RunFrames(1 + Below(choice < 96 ? 12 : 120));
    }
}

void RandomPlayer::TapAnyCar() {
    const Ref<CarManager> manager = CarManager::Instance();
    // Blocked cars outnumber free ones by far, so half of the taps seek out a free one.
    const std::vector<int> free = Below(2) == 0 ? FreeCars() : std::vector<int>();
    if (!free.empty())
        TapRoof(game, *manager->AllCars()[free[Below(free.size())]]);
    else if (!manager->CarCtrls().empty())
        TapRoof(game, *manager->CarCtrls()[Below(manager->CarCtrls().size())]);
}

void RandomPlayer::TapAnyButton() {
    std::vector<Ui::ReachableButton> buttons = Ui::ReachableButtons();
    std::erase_if(buttons, [&](const auto& button) { return std::ranges::count(shunned, button.name) > 0; });
    if (buttons.empty()) return game.RunFrames();
    const Vector2 point = buttons[Below(buttons.size())].point;
    // One time in four it taps twice. The second tap lands on whatever the first has opened, so
    // there is none while some buttons are shunned.
    for (int taps = Below(4) == 0 && shunned.empty() ? 2 : 1; taps > 0; --taps)
        Tap(game, point);
}

bool RandomPlayer::ClearTheWay() {
    const std::vector<std::string> names = ButtonNames();
    // The order counts when several of them show: btnUseCoin comes before bntExit, so a revive is
    // paid for rather than turned down.
    for (const char* name : {"adClose", "btnUseCoin", "bntExit"}) {
        if (std::ranges::count(names, name) == 0) continue;
        game.Tap(name);
        return true;
    }
    if (GameCtrl::Instance()->State() == GameState::Pause) PressBack(game);
    // Read again, since the back press may have ended the pause. Any state but Playing keeps
    // PlayOnToAWin from tapping a car in this round.
    return GameCtrl::Instance()->State() != GameState::Playing;
}

void RandomPlayer::TapSensibleCar() {
    const CarManager::Cars& cars = CarManager::Instance()->AllCars();
    const std::vector<int> free = FreeCars();
    if (free.empty()) return;
    const auto match = std::ranges::find(free, ClientManager::Instance()->HeadGroupColor(),
                                         [&](int id) { return cars[id]->GroupCarColor(); });
    TapRoof(game, *cars[match != free.end() ? *match : free[Below(free.size())]]);
    // Two cars whose ways cross would bounce off each other for ever, if each were tapped on its return.
    if (Below(8) == 0) game.RunFor(2);
}

bool RandomPlayer::PlayOnToAWin() {
    for (const double end = Time::Real() + kLongestGame; Time::Real() < end; game.RunFor(0.25)) {
        if (GameCtrl::Instance()->EndGameState() == EndGameState::Win) return true;
        if (!ClearTheWay()) TapSensibleCar();
    }
    return false;
}

int RandomRuns(int usual) {
    // The variable wins over the sanitizer sample, and text that is no number gives 0. In the
    // sample, 20 becomes 2, and 5 becomes 1 instead of 0.
    if (const char* asked = std::getenv("PARKORA_RUNS")) return std::atoi(asked);
    return kSanitized ? std::max(usual / 8, 1) : usual;
}

} // namespace Testing
