#pragma once

#include "engine/scene/Scenes.h"

namespace Engine {

/// The state behind `Scenes`. For the engine's own use.
class SceneList {
public:
    struct Entry {
        std::string name;
        Builder build;
    };

    void Load(int index);
    std::shared_ptr<SceneLoad> LoadAsync(int index);

    /// Moves the oldest background load on by one frame.
    void AdvanceLoads();

    std::vector<Entry> entries;
    int activeIndex = -1;
    Signal<int> loaded;

private:
    bool Check(int index) const;

    std::vector<std::shared_ptr<SceneLoad>> loads;
};

} // namespace Engine
