#pragma once

#include "game/cars/CarCtrl.h"

/// The invisible edges around the car park.
namespace Tovrin::Parkora {

/// A trigger volume that acts on the interactable things that enter it.
class AInteractable : public Component, public IInteractable, public ContactListener {
    void OnTriggerEnter(BoxCollider& other) override;
};

enum class Angle { Left, Right, Bottom, Top };

/// An edge. It notices only cars that are driving out.
class ABounderis : public AInteractable {
public:
    explicit ABounderis(Angle angle) : angle(angle) {}

    void OnInteract(IInteractable& other) override;

protected:
    virtual void Trigger(CarCtrl& car) = 0;

    const Angle angle;
};

/// Turns cars onto the edge road: up the sides, and along the bottom towards the nearer side.
class BounderisAngle : public ABounderis {
public:
    explicit BounderisAngle(Angle angle, float offset = 0, float offset2 = 0)
        : ABounderis(angle), offset(offset), offset2(offset2) {}

private:
    void Start() override;
    void LoadPosition();
    void Trigger(CarCtrl& car) override;

    float offset;
    float offset2;
};

/// The parking entry, which hands cars to the slots.
class BounderisParking : public ABounderis {
public:
    BounderisParking() : ABounderis(Angle::Top) {}

private:
    void Trigger(CarCtrl& car) override;
};

/// Adds the four edges to a scene.
void AddBounderis(Node& scene);

} // namespace Tovrin::Parkora
