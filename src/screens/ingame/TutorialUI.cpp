#include "screens/ingame/TutorialUI.h"

#include "analytics/Tracking.h"
#include "screens/Popup.h"
#include "shell/ScreenName.h"

namespace Tovrin::Parkora {

void TutorialUI::OnEnable() {
    Tracking::Instance()->LogUIFrame(ToString(ScreenName::Ingame), "tutorial_popup");
}

TutorialUI& AddTutorialUI(Node& hud) {
    auto& tutorial = AddFrame<TutorialUI>(hud);
    Ui::Image& card = Skin::AddPanel(tutorial.Owner(), "Card", Ui::At({0, 262}, {940, 200}));
    card.raycastTarget = false;
    Skin::AddIcon(card.Owner(), "emoji-happy", Ui::At(Ui::Anchor::kLeft, {104, 16}, Vector2(116)));
    tutorial.decs = Skin::AddBodyText(card.Owner(), "decs", Ui::Stretch(180, 48, 44, 16), "", 50);
    return tutorial;
}

} // namespace Tovrin::Parkora
