#pragma once

#include "core/Zor.h"
#include "engine/ui/Button.h"

namespace Zor {

/// Flips some nodes off and on, by a touch of several fingers or as many quick clicks. It destroys
/// its node unless cheats are on.
class HideAllUI : public Component {
public:
    /// Optional.
    Ref<Ui::Button> btnClickToHide;
    int touchCountTrigger = 3;
    /// Game time: the least pause between two gestures, and the longest between two clicks.
    float timeCapping = 1;
    /// Those that no longer exist are passed over.
    std::vector<Ref<Node>> uiToHide;

    void ForceClickTrigger();

private:
    void Awake() override;
    void Update() override;
    bool TakePause();
    void Flip();

    double lastTouchedTime = 0;
    int forceTriggerCount = 0;
};

} // namespace Zor
