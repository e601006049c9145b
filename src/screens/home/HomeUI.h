#pragma once

#include "engine/ui/Label.h"
#include "game/Parkora.h"
#include "widgets/ButtonEffect.h"
#include "widgets/Frame.h"

namespace Tovrin::Parkora {

/// The next level and the keys collected, as they stood when the scene began.
class HomeUI : public Frame {
public:
    Ref<Ui::Label> textNormalLevel;
    Ref<Ui::Label> textHardLevel;
    Ref<Ui::Label> textCollectKey;
    Ref<ButtonEffect> bntSetting;
    Ref<ButtonEffect> bntPlay;
    Ref<ButtonEffect> bntMap;
    /// The two looks of the Play button.
    Ref<Node> iconNormalLevel;
    Ref<Node> iconHardLevel;
    Ref<Ui::Image> fillProgress;

    void LoadStateButtonLevel();
    void LoadProgressMap();
    void OnClickSetting();
    void OnClickPlay();
    void OnClickMap();

private:
    void OnEnable() override;
    void Start() override;
};

/// The teaser of the map that the keys are for.
class UnlockMapUI : public Frame {
public:
    Ref<ButtonEffect> bntPlay;

    void OnClickPlay();

private:
    void OnEnable() override;
    void Start() override;
};

HomeUI& AddHomeUI(Node& hud);
UnlockMapUI& AddUnlockMapUI(Node& hud);

} // namespace Tovrin::Parkora
