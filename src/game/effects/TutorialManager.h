#pragma once

#include "engine/scene/Node.h"
#include "game/Parkora.h"

namespace Tovrin::Parkora {

/// The hand that points, from the left, at the car to tap.
class HandTutorialUI : public Component {
public:
    static constexpr float offset = 0.5f;

    void OnInit(Vector3 pos);
};

class TutorialManager : public Component {
public:
    static void AddTo(Node& scene);

    void OnActive(Vector3 pos);
    void OnDeActive();

private:
    Ref<HandTutorialUI> handUI;
};

} // namespace Tovrin::Parkora
