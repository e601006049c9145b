#pragma once

#include "core/Zor.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"

namespace Zor {

/// A button in the world, on a node with a solid `BoxCollider`.
class Button3D : public Component, public TapListener {
public:
    bool canClickThroughUI = false;
    /// Both optional; the mask shows while the button is not interactable.
    Ref<Ui::Label> contentText;
    Ref<Node> disableMask;
    bool interactable = true;
    Signal<> onClick;

    void SetContentText(std::string s);
    void SetState(bool interact);

private:
    void OnTap() override;
    bool TakesTapsThroughUi() const override { return canClickThroughUI; }
    bool IsReadyButton() const override { return interactable && Enabled(); }
};

} // namespace Zor
