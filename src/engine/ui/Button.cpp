/*
 * Passes clicks on to a button's listeners while it is interactable, and builds buttons on image
 * nodes.
 */
#include "engine/ui/Button.h"

namespace Engine::Ui {

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) onClick.Emit();
}

std::unique_ptr<Component> Button::Copy() const {
    auto copy = std::make_unique<Button>(*this);
    copy->onClick.Clear();
    return copy;
}

Button& AddButton(Node& parent, std::string name, const Placement& placement, Sprite sprite) {
    // An alpha of 0 hides the image, which still catches taps.
    Image& image = AddImage(parent, std::move(name), placement, sprite, {1, 1, 1, sprite ? 1 : 0});
    image.raycastTarget = true;
    return image.Owner().Add<Button>();
}

} // namespace Engine::Ui
