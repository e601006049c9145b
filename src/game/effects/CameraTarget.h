#pragma once

#include "engine/render/Camera.h"
#include "game/Parkora.h"

namespace Tovrin::Parkora {

/// Frames the level with the camera on its node, for whatever shape the screen has.
class CameraTarget : public Component {
public:
    CameraTarget(Vector3 camInGame, Vector3 rotInGame) : camInGame(camInGame), rotInGame(rotInGame) {}

    void CamIngame();
    void SetupCamera();

private:
    void Awake() override;
    void Update() override { SetupCamera(); }

    Vector3 camInGame;
    Vector3 rotInGame;
    Ref<Camera> cam;
};

} // namespace Tovrin::Parkora
