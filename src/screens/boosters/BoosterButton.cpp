/*
 * Builds the row of booster buttons and handles a tap on one of them. AddBoosterButtons creates
 * and places the buttons, and each one then loads its own row of booster data in OnStart. A tap
 * first has to pass LevelTakesBooster. It then either spends one from the stock at once, or pauses
 * the game and opens the booster popup through IngameHUD. RefreshUI has to follow each change of
 * the amount, since the badges do not update by themselves.
 */
#include "screens/boosters/BoosterButton.h"

#include "analytics/Tracking.h"
#include "game/cars/CarCtrl.h"
#include "game/cars/CarManager.h"
#include "game/data/GameData.h"
#include "game/level/LevelCtrl.h"
#include "screens/boosters/BoosterUI.h"
#include "screens/ingame/IngameHUD.h"
#include "shell/ScreenName.h"
#include "widgets/Controls.h"

#include <algorithm>

namespace Tovrin::Parkora {
namespace {

constexpr float kButtonSize = 160;
constexpr float kButtonPitch = 220;

BoosterInfor RowOf(BoosterType type) {
    return GameData::Instance()->BoosterData.GetBoosterFromType(type);
}

// A type whose row is null is treated like a locked one, so both the layout and OnStart leave it
// out.
bool IsOffered(const BoosterInfor& row) {
    return !row.IsNull() && row.Unlocked();
}

bool LevelTakesBooster() {
    const Ref<LevelCtrl> level = LevelCtrl::Instance();
    return level->IsPlayLevel() && level->IsEndTutorial() && !level->UsesingBooster() && level->CanTouch() &&
           BoosterButton::UseFailedBooster();
}

Node& AddBoosterButton(Node& row, BoosterType type) {
    Node& node = Skin::AddIconButton(row, std::string(ToString(type)), Ui::At({}, Vector2(kButtonSize)),
                                     Palette::kBlueTone, "plus")
                     .Owner();
    node.Find("Icon")->Get<Ui::Image>()->sprite = RowOf(type).icon;
    auto& button = node.Add<BoosterButton>();
    button.type = type;
    button.iconFree = Skin::AddBadge(node, "iconFree", Palette::kGoldTone, "Free").Owner();
    button.iconPlus = Skin::AddBadge(node, "iconPlus", Palette::kGreenTone, "+").Owner();
    Ui::Image& count = Skin::AddBadge(node, "iconRemaining", Palette::kRedTone, "0");
    button.iconRemaining = count.Owner();
    button.remainingText = Skin::CaptionOf(count);
    return node;
}

} // namespace

void BoosterButton::OnStart() {
    data = RowOf(type);
    IsOffered(data) ? RefreshUI() : Owner().SetActive(false);
}

// The sign of the amount picks exactly one badge: -1 shows iconFree, 0 shows iconPlus, and 3 shows
// iconRemaining with the text "3".
void BoosterButton::RefreshUI() {
    const int amount = data.Amount();
    iconFree->SetActive(amount < 0);
    iconPlus->SetActive(amount == 0);
    iconRemaining->SetActive(amount > 0);
    if (amount > 0) remainingText->SetText(std::to_string(amount));
}

bool BoosterButton::UseFailedBooster() {
    const Ref<CarManager> cars = CarManager::Instance();
    // none_of is true for an empty list, so the test for empty is what refuses a car park without
    // cars.
    return cars && !cars->CarCtrls().empty() &&
           std::ranges::none_of(cars->CarCtrls(), [](const Ref<CarCtrl>& car) { return car->IsMoving(); });
}

void BoosterButton::OnClickButton() {
    if (!LevelTakesBooster()) return;
    Tracking::Instance()->LogButtonClick(LowerName(data.boosterType), ToString(ScreenName::Ingame));

    const Ref<IngameHUD> hud = IngameHUD::Instance();
    if (data.Amount() <= 0) {
        // The free badge doubles as the first-use flag. The popup calls back only after the free
        // use, and the amount then goes from negative to 1.
        hud->ShowBoosterPopup(data, iconFree->ActiveSelf(), WhileAlive([this] {
                                  data.SetAmount(1);
                                  RefreshUI();
                              }));
        return Dispatch<GameEvents::OnGamePause>();
    }
    data.SetAmount(data.Amount() - 1);
    data.Use();
    // A use only schedules this, which would let a second tap of the same frame through.
    LevelCtrl::Instance()->SetPlayBooster();
    RefreshUI();
    // The popup is not opened here, but its CurrentBooster must still name the booster used last.
    hud->Get<BoosterUI>()->SetBooster(data);
}

void AddBoosterButtons(Node& row) {
    std::vector<Node*> shown;
    for (const auto type : {BoosterType::Shuffle, BoosterType::Auto_Assign, BoosterType::Priority_Slot}) {
        Node& button = AddBoosterButton(row, type);
        if (IsOffered(RowOf(type))) shown.push_back(&button);
    }
    // Half the row's width to the left of the centre: three buttons stand at -220, 0 and 220, two
    // at -110 and 110. With none the loop does not run.
    float x = -kButtonPitch * float(std::ssize(shown) - 1) / 2;
    for (Node* button : shown) {
        Ui::RectTransform::Of(*button).SetAnchoredPosition({x, 0});
        x += kButtonPitch;
    }
}

} // namespace Tovrin::Parkora
