#pragma once

#include "core/Zor.h"
#include "engine/scene/Node.h"

namespace Zor {

/// Unless `allowed`, switches the node of `tool` off and destroys it. Answers `allowed`.
inline bool KeepOnlyIf(bool allowed, Component& tool) {
    if (!allowed) {
        tool.Owner().SetActive(false);
        tool.Owner().Destroy();
    }
    return allowed;
}

/// The base of things that exist only while cheats are on.
class Debuger : public Component {
protected:
    virtual void OnStart() {}

private:
    void Start() final {
        if (KeepOnlyIf(ZorConfig::CheatEnable(), *this)) OnStart();
    }
};

} // namespace Zor
