#pragma once

#include "engine/scene/Node.h"
#include "game/Parkora.h"

namespace Tovrin::Parkora {

/// The key that rides on one car. It is only a show: the win screen raises the player's count.
class KeyCtrl : public Component {
public:
    static constexpr float kBobHeight = 0.7f;

    /// `pr` is the key's home parent, and `target` gives the counter's place in the world.
    void OnInit(Node& pr, std::function<Vector3()> target);

    /// Bobs endlessly, between where it is and its local height plus `valueY`.
    void AnimKey(float valueY = kBobHeight, bool resetParent = false);
    /// Leaves the car that has just parked, and bobs where it is.
    void ResetParent();
    void ResetKey(bool resetParent = false);
    /// Holds still while the plane lifts its car.
    void ResetKeyPosition();
    /// Is again as `OnInit` left it, for a car that the plane has given back.
    void ReturnHome();
    /// Flies to the counter, and stays there.
    void Impact();
    void DeActive() { Owner().SetActive(false); }

private:
    void Nudge(float z) { Owner().SetLocalPosition(Owner().LocalPosition() + kForward * z); }

    Ref<Node> parent;
    Vector3 home;
    std::function<Vector3()> target;
};

/// Holds the level's one key, hidden until a car takes it.
class CollectKeyManager : public Component {
public:
    /// Adds the manager to a scene, with the key at `home`.
    static void AddTo(Node& scene, Vector3 home);

    Ref<KeyCtrl> SpawnCollectKey();

private:
    Ref<KeyCtrl> collectKey;
};

} // namespace Tovrin::Parkora
