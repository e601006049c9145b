#pragma once

#include "core/Zor.h"
#include "engine/ui/TextField.h"

namespace Zor::Cheat {

/// Jumps to a level, or ends the running one. It destroys its node unless cheats are on.
class DebugSetLevel : public Component {
public:
    Ref<Ui::TextField> levelInput;
    /// Bound to the scene's level, if it has one.
    Action forceWin;
    Action forceLose;

    /// Does nothing unless the text is a 32-bit integer, and only warns unless that is positive.
    void ForceSetLevel();
    void ForceWin() { Call(forceWin); }
    void ForceLose() { Call(forceLose); }

private:
    void Awake() override;
    void Start() override;
};

} // namespace Zor::Cheat
