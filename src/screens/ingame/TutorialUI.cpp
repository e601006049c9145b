/*
 * Builds the card for the text of a tutorial step and logs the popup when it is enabled. The card
 * ignores raycasts, and its label starts empty, so `UpdateDescription` has to supply the line.
 */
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
    Ui::Image& card = Skin::AddPanel(tutorial.Owner(), "Card", Ui::At({0, 272}, {960, 176}));
    card.raycastTarget = false;
    Skin::AddIcon(card.Owner(), "emoji-happy", Ui::At(Ui::Anchor::kLeft, {96, 16}, Vector2(104)));
    tutorial.decs = Skin::AddBodyText(card.Owner(), "decs", Ui::Stretch(164, 44, 44, 10), "", 50);
    return tutorial;
}

} // namespace Tovrin::Parkora
