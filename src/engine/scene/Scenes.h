#pragma once

#include "engine/scene/Node.h"

#include <array>

namespace Engine {

/// A scene that loads in the background, over a few frames.
class SceneLoad {
public:
    /// Where the progress rests while activation is held back.
    static constexpr float kReady = 0.9f;

    float Progress() const { return progress; }
    bool IsDone() const { return progress >= 1; }
    void SetAllowActivation(bool allow) { allowActivation = allow; }

private:
    friend class SceneList;

    int index = 0;
    float progress = 0;
    bool allowActivation = true;
};

/// The scenes of the program, and search in the one that is loaded. Main thread only.
namespace Scenes {

/// Adds a scene under the next build index. `build` adds its nodes as children of the one given.
void Register(std::string name, Builder build);

/// The build index of a scene; -1 for an unknown name.
int IndexOf(std::string_view name);
int Count();

/// The loaded scene: -1 and an empty name before the first load.
int ActiveIndex();
std::string ActiveName();

/// Replaces the loaded scene at once. An unknown scene logs an error and changes nothing.
void Load(int index);
void Load(std::string_view name);

/// Starts a background load. An unknown scene logs an error and gives nothing.
std::shared_ptr<SceneLoad> LoadAsync(int index);
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);

/// Raised with the build index after each load: all of the scene is awake, and none has started.
Signal<int>& Loaded();

/// The two invisible roots: of the loaded scene, and of the nodes kept across scenes.
std::array<Node*, 2> Roots();

/// The first active node of that name.
Node* Find(std::string_view name);

/// Every `T`, the loaded scene's first.
template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> found;
    for (const Node* root : Roots())
        for (T* match : root->GetAllInChildren<T>(includeInactive))
            found.push_back(match);
    return found;
}

template <class T>
T* Find(bool includeInactive = false) {
    const std::vector<T*> found = FindAll<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}

} // namespace Scenes
} // namespace Engine
