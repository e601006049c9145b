/*
 * Keeps the level's state and outcome in step with the game events. PlayLevel sends the start
 * event, which comes back to PlayGame here and to LevelCtrl, which builds the level. An end event
 * leads to EndGame, which stores the outcome and plays its sound.
 */
#include "game/level/GameCtrl.h"

#include "analytics/Tracking.h"
#include "game/level/LevelCtrl.h"
#include "player/UserData.h"
#include "widgets/SFX.h"

namespace Tovrin::Parkora {

void GameCtrl::OnAwake() {
    AddListener<GameEvents::OnGameStart>(*this, &GameCtrl::PlayGame, false);
    AddListener<GameEvents::OnGameEnd>(*this, &GameCtrl::OnGameEnd, false);
    AddListener<GameEvents::OnGamePause>(*this, &GameCtrl::PauseGame, false);
    AddListener<GameEvents::OnGameResume>(*this, &GameCtrl::OnGameResume, false);
    AddListener<GameEvents::OnGameRevive>(*this, &GameCtrl::OnGameRevive, false);
}

void GameCtrl::PlayLevel() {
    Dispatch(GameEvents::OnGameStart{});
    ActiveConfeti(false);
    Tracking::Instance()->LogLevelStart(UserData::CurrentLevel(), LevelCtrl::IsHardLevel());
}

void GameCtrl::PlayGame() {
    state = GameState::Playing;
    endGameState = EndGameState::None;
}

void GameCtrl::PauseGame() {
    if (state == GameState::Pause || state == GameState::EndGame) return;
    // The earlier state is kept for OnGameResume. The guard above stops a second pause from
    // overwriting it with Pause itself.
    prevState = std::exchange(state, GameState::Pause);
}

void GameCtrl::OnGameResume() {
    if (state == GameState::Pause) state = prevState;
}

void GameCtrl::OnGameRevive() {
    state = GameState::Playing;
    // The state is already Playing, so this class's own resume handler leaves it alone. The
    // outcome still reads Lose while the event runs, which makes LevelCtrl's loss check return
    // early.
    Dispatch(GameEvents::OnGameResume{});
    endGameState = EndGameState::None;
}

void GameCtrl::EndGame(bool isWin) {
    state = GameState::EndGame;
    endGameState = isWin ? EndGameState::Win : EndGameState::Lose;
    Logs::Log(isWin ? "<color=yellow>Win</color>" : "<color=yellow>Lose</color>");
    SFX::Instance()->PlaySound(isWin ? SoundEvent::Win : SoundEvent::Lose);
    // A loss can still be revived; the screens report it when the player gives up.
    if (!isWin) return;
    ActiveConfeti(true);
    Tracking::Instance()->LogLevelCompleted(true);
}

void GameCtrl::ActiveConfeti(bool isActive) {
    if (confeti) confeti->SetActive(isActive);
}

} // namespace Tovrin::Parkora
