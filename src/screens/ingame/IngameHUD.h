#pragma once

#include "game/GameEvents.h"
#include "game/level/LevelHud.h"
#include "widgets/HUD.h"

namespace Tovrin::Parkora {

struct BoosterInfor;

/// The frames of a level, and the changes of screen that its events cause.
///
/// The bar is at the bottom of the stack until the level is won. The banner and the tutorial text
/// come and go above it, and at most one popup lies on top of them all. There is no shared
/// background, which would keep taps from the cars: each popup dims the screen itself.
class IngameHUD : public HUD<IngameHUD>, public LevelHud {
public:
    /// Where the key of a level flies to.
    Ref<Node> keyIcon;

    /// `callback` runs after the free first use.
    void ShowBoosterPopup(const BoosterInfor& data, bool isFirstUse, Action callback);

    void ShowCrossBar(const std::string& text) override;
    void FlashCrossBar(const std::string& text) override;
    void HideCrossBar() override;
    Vector2 KeyCounterPoint() const override { return keyIcon->Position(); }

private:
    void OnAwake() override;
    void OnStart() override;

    void OnGameStart() {}
    void OnGameEnd(GameEvents::OnGameEnd param);
    void OnGameRevive();
    void OnGameTutorial(const GameEvents::OnGameTutorial& onGameTutorial);
    void ShowWinUI();
};

/// The game scene: a level and its HUD.
void BuildGameScene(Node& scene);

} // namespace Tovrin::Parkora
