#pragma once

#include "analytics/AdTypes.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

/// Keeps a rectangle as tall as the banner.
class BannerAdListener : public Engine::Component {
public:
    /// Added while a banner shows.
    float bonusDelta = 0;
    Engine::Ref<Engine::Ui::RectTransform> myRect;

    void OnBannerHeightChanged(Zor::Mediation mediation, float height);

private:
    void Start() override;
    void OnDestroy() override;
};

/// Lets the button on its node respond only while a rewarded video is loaded.
class RewardAdButton : public Engine::Component {
public:
    /// Optional: lies over the button while that is off, and explains why when tapped.
    Engine::Ref<Engine::Ui::Button> disableMask;
    bool autoTurnOffAtFirst = true;
    /// Optional: hidden when the button is turned off.
    Engine::Ref<Engine::Ui::Image> arrowImg;

    /// These do nothing while the node is inactive.
    void TurnOnInteractable() { SetEnable(true); }
    void TurnOffInteractable() { SetEnable(false); }
    void SetEnable(bool interactable);

    void TurnOffIfAdNotReady();
    static void ShowNoticeAdNotReady();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Engine::Ref<Engine::Ui::Button> button;
};
