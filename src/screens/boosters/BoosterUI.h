#pragma once

#include "engine/ui/Label.h"
#include "game/boosters/BoosterInfor.h"
#include "widgets/ButtonEffect.h"
#include "widgets/Frame.h"

namespace Tovrin::Parkora {

/// The popup that gives the first use of a booster away, and sells later ones for coins or a
/// video. A use is spent at once. However the popup is closed, the game resumes.
class BoosterUI : public Frame, public BoosterPopup {
public:
    Ref<Ui::Image> iconBooster;
    Ref<Ui::Label> nameBooster;
    Ref<Ui::Label> descBooster;
    Ref<Ui::Label> textCoinBooster;
    Ref<Ui::Button> bntBuyBooster;
    Ref<ButtonEffect> bntBuyForAds;
    Ref<Ui::Button> bntFirstFree;
    Ref<Ui::Button> bntExit;

    /// The booster that the popup is about, or that a button used last.
    const BoosterInfor& CurrentBooster() const override { return currentBooster; }
    void SetBooster(const BoosterInfor& data) { currentBooster = data; }

    using Frame::Show;
    void Show(const BoosterInfor& data, bool isFirstUse, Action useFreeCallback);
    void Hide(bool animate, Action callback) override;
    bool OnBackKey() override;

    void OnClick_BuyBoosterByCoin();
    void OnClick_BuyBoosterByAds();
    void OnClick_FirstFree();

private:
    void Start() override;
    void ActiveButton();
    void LogClick(const std::string& suffix) const;
    void UseAndClose();

    bool useFirst = false;
    BoosterInfor currentBooster;
    Action useFreeCallback;
};

BoosterUI& AddBoosterUI(Node& hud);

/// A booster's name as analytics and ad placements have it: "auto_assign".
std::string LowerName(BoosterType type);

} // namespace Tovrin::Parkora
