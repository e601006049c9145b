/*
 * Builds the sign from a shadow, a post and a board, and keeps its number current. The component
 * sits on the board's caption and rewrites it on each OnClientLeftEvent.
 */
#include "game/effects/TextLeftOut.h"

#include "art/Models.h"
#include "art/Skin.h"

namespace Tovrin::Parkora {

void TextLeftOut::AddTo(Node& scene, Vector3 position) {
    using namespace Art;
    Node& sign = scene.AddChild("PassengersLeft", position);
    AddShadow(sign, ShadowMesh({0.7f, 0.5f}, 0.25f));

    Node& canvas = Ui::AddWorldCanvas(sign, "Sign", {}).Owner();
    Ui::AddImage(canvas, "Post", Ui::At({0, 30}, {16, 64}), Skin::Rounded(8), Palette::kNavy);
    const Ui::Image& board =
        Skin::AddRibbon(canvas, "Board", Ui::At({0, 104}, {200, 124}), Palette::kBlueTone, "");
    // It has to be added to the caption's own node, because OnEnable looks for the label there.
    Skin::CaptionOf(board).Owner().Add<TextLeftOut>();
}

void TextLeftOut::OnEnable() {
    text = Owner().Get<Ui::Label>();
    AddListener<GameEvents::OnClientLeftEvent>(*this, &TextLeftOut::ChangeText);
}

void TextLeftOut::ChangeText(GameEvents::OnClientLeftEvent onClientLeftEvent) {
    // Shows the count that the event carries; nothing is counted here, so a missed event cannot
    // make later numbers wrong.
    if (text) text->SetText(std::to_string(onClientLeftEvent.currentClient));
}

} // namespace Tovrin::Parkora
