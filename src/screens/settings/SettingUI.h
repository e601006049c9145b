#pragma once

#include "game/Parkora.h"
#include "widgets/ButtonEffect.h"
#include "widgets/Frame.h"

namespace Tovrin::Parkora {

/// The switches for music, sound and vibration. However it is closed, the game resumes.
class SettingUI : public Frame {
public:
    Ref<ToggleEffect> btnMusic;
    Ref<ToggleEffect> btnSound;
    Ref<ToggleEffect> btnVibrate;
    Ref<ButtonEffect> bntClose;

    void Hide(bool animate, Action callback) override;

    void OnClick_MusicButton();
    /// Sound goes off a moment late, so that this click is still heard.
    void OnClick_SoundButton();
    void OnClick_VibrateButton();

protected:
    virtual void TrackingUI() {}
    virtual void UpdateUI();
    /// Closes the top frame of the HUD that holds this one.
    virtual void OnClick_Close();

private:
    void OnEnable() override;
    void Start() override;
    void DelaySfx();
};

class SettingHomeUI : public SettingUI {
    void TrackingUI() override;
};

class SettingIngameUI : public SettingUI {
public:
    Ref<Node> restartButton;

private:
    void TrackingUI() override;
    void UpdateUI() override;
};

/// Each adds its popup to `hud`, with a dimming layer of its own.
SettingHomeUI& AddSettingHomeUI(Node& hud);
SettingIngameUI& AddSettingIngameUI(Node& hud);

} // namespace Tovrin::Parkora
