#pragma once

#include "engine/ui/Label.h"
#include "game/boosters/BoosterInfor.h"
#include "widgets/ButtonEffect.h"

namespace Tovrin::Parkora {

/// Uses one booster of the stock, or opens the popup when there is none. It hides itself on the
/// levels before its booster is unlocked.
class BoosterButton : public ButtonEffect {
public:
    BoosterType type = BoosterType::None;
    /// The badges: the free first use, an empty stock, and the count.
    Ref<Node> iconFree;
    Ref<Node> iconPlus;
    Ref<Node> iconRemaining;
    Ref<Ui::Label> remainingText;

    void RefreshUI();
    /// Whether the car park has cars, and all of them stand still.
    static bool UseFailedBooster();

private:
    void OnStart() override;
    void OnClickButton() override;

    BoosterInfor data;
};

/// Adds one button for each booster, with those that are unlocked centred on `row`.
void AddBoosterButtons(Node& row);

} // namespace Tovrin::Parkora
