#pragma once

#include "core/Singleton.h"
#include "game/GameEvents.h"

namespace Tovrin::Parkora {

enum class GameState { None, Playing, Pause, EndGame };
enum class EndGameState { None, Win, Lose };

/// The state of the running level, and its outcome. A pause while paused changes nothing, and an
/// ended level stays ended until a revive.
class GameCtrl : public SingletonBehaviour<GameCtrl> {
public:
    explicit GameCtrl(Ref<Node> confeti = {}) : confeti(confeti) {}

    GameState State() const { return state; }
    /// What a resume returns to.
    GameState PrevState() const { return prevState; }
    Parkora::EndGameState EndGameState() const { return endGameState; }

    /// These only store: no event is sent, and nothing is reported.
    void SetState(GameState value) { state = value; }
    void SetPrevState(GameState value) { prevState = value; }
    void SetEndGameState(Parkora::EndGameState value) { endGameState = value; }

    /// Sends `OnGameStart`, during which the level is built, and reports the start.
    void PlayLevel();
    void PlayGame();
    void PauseGame();
    void EndGame(bool isWin);
    void ActiveConfeti(bool isActive);

private:
    void OnAwake() override;
    void OnGameEnd(GameEvents::OnGameEnd end) { EndGame(end.isWin); }
    void OnGameResume();
    void OnGameRevive();

    Ref<Node> confeti;
    GameState prevState = GameState::None;
    GameState state = GameState::None;
    Parkora::EndGameState endGameState = Parkora::EndGameState::None;
};

} // namespace Tovrin::Parkora
