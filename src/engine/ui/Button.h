#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Image.h"

namespace Engine::Ui {

/// Turns clicks on the graphics on and below its node into `onClick`.
class Button : public Component, public PointerListener {
public:
    /// One that is not interactable still catches taps, and ignores them.
    bool interactable = true;
    /// A copy of the button starts with no listeners.
    Signal<> onClick;

    /// The image on the button's own node, if any.
    Image* GetImage() const { return Owner().Get<Image>(); }

private:
    void OnPointerClick(const PointerEvent&) override;
    std::unique_ptr<Component> Copy() const override;
};

/// A new child of `parent` that shows `sprite` and takes clicks in its whole rectangle. Without a
/// sprite it is invisible. Name it after the field that holds it: the test driver lists that name.
Button& AddButton(Node& parent, std::string name, const Placement& placement, Sprite sprite = {});

} // namespace Engine::Ui
