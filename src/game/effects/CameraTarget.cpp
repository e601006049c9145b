/*
 * Places the camera at each game start and refits its orthographic size to the screen on every
 * update.
 */
#include "game/effects/CameraTarget.h"

#include "engine/host/Screen.h"
#include "game/GameEvents.h"

#include <algorithm>

namespace Tovrin::Parkora {

void CameraTarget::Awake() {
    cam = Owner().Get<Camera>();
    AddListener<GameEvents::OnGameStart>(*this, &CameraTarget::CamIngame);
    CamIngame();
}

void CameraTarget::CamIngame() {
    // Stands for screens wider than 16:9, which SetupCamera leaves alone.
    cam->SetOrthographicSize(14);
    Owner().SetPosition(camInGame);
    Owner().SetLocalEuler(rotInGame);
    SetupCamera();
}

void CameraTarget::SetupCamera() {
    constexpr float kWidest = 16.f / 9;
    const float aspect = Screen::Size().x / Screen::Size().y;
    // Narrower screens see more: 9:16 gives 3.16 * 7.25 - 8.5, about 14.4, while 16:9 itself is
    // raised to 13.
    if (aspect <= kWidest) cam->SetOrthographicSize(std::clamp(kWidest / aspect * 7.25f - 8.5f, 13.f, 17.f));
}

} // namespace Tovrin::Parkora
