#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/data/CarModel.h"

namespace Tovrin::Parkora {

/// All that is seen of a car. The rules turn and resize a car at once; this child follows softly.
class CarBody : public Component {
public:
    /// Adds a body to a car that is being built.
    static CarBody& AddTo(Node& car);

    /// Gives both bodies their mesh and paint.
    void LoadMesh(const CarModel& model, ColorType color);
    /// Shows the closed body of the car park, or the open one. The open one has the same size in
    /// the world on every level, so that it fits its slot.
    void ShowParked(bool parked);
    bool IsParked() const { return parked; }
    void ChangeMaterial();
    /// Gives every material the white rim that marks the key car.
    void LoadShader(std::string_view name);

    const MeshRenderer& CarParkRenderer() const { return *meshRender[0]; }
    /// Where seat `index` will be once the body has come to rest.
    Vector3 SeatPoint(int index) const;
    /// The parent of those who sit in the car.
    Node& Cabin() const { return Owner(); }
    Node& KeyParent(bool parked) const { return *keyParents[parked]; }
    void ShowGlow();

    /// Dips as a passenger sits down.
    void Punch();
    void HighLight();
    void StopHighLight();
    /// Shows the smoke at once, or hides it after `timeDeactive` seconds of real time.
    void SmokeVFX(bool isActive, float timeDeactive = 0.35f);

    /// Keeps the present heading until the car has backed out past `z`.
    void HoldHeadingUntilBelow(float z) { holdAboveZ = z; }
    /// Jumps to where the car is, as at its set-up.
    void Settle();

private:
    void OnEnable() override { Settle(); }
    Routine Follow();

    CarType carType = CarType::Slot4;
    bool parked = false;
    Ref<Node> visual;
    std::array<Ref<MeshRenderer>, 2> meshRender;
    std::array<Ref<Node>, 2> keyParents;
    Ref<MeshRenderer> bow;
    Ref<MeshRenderer> shadow;
    Ref<Node> smokeFx;
    Ref<Node> blinkFx;
    Tween smokeStop;
    bool highlighting = false;
    std::optional<float> holdAboveZ;
};

} // namespace Tovrin::Parkora
