/*
 * Turns a tap on an object in the world into `onClick`, unless the button is disabled or UI that
 * it must respect lies under the pointer.
 */
#include "widgets/Button3D.h"

#include "widgets/InputCtrl.h"

namespace Zor {

void Button3D::SetContentText(std::string s) {
    if (contentText) contentText->SetText(std::move(s));
}

void Button3D::SetState(bool interact) {
    interactable = interact;
    if (disableMask) disableMask->SetActive(!interact);
}

void Button3D::OnTap() {
    if (interactable && (canClickThroughUI || !Velmora::InputCtrl::IsPointerOverUI())) onClick.Emit();
}

} // namespace Zor
