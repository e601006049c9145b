#pragma once

#include "core/Zor.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "shell/ScreenName.h"

/// The cheat panels. All but `DebugLevel` destroy their node unless cheats are on.
namespace Zor {

namespace Cheat {

/// Jumps to a level, or ends the running one.
class DebugSetLevel : public Component {
public:
    Ref<Ui::TextField> levelInput;
    /// Bound to the scene's level, if it has one.
    Action forceWin;
    Action forceLose;

    /// Does nothing unless the text is a 32-bit integer.
    void ForceSetLevel();
    void ForceWin() { Call(forceWin); }
    void ForceLose() { Call(forceLose); }

private:
    void Awake() override;
    void Start() override;
};

} // namespace Cheat

class DebugAddCoin : public Component {
public:
    std::uint64_t bonus = 100000;

    void AddCoin();

private:
    void Awake() override;
};

/// Flips some nodes off and on, by a touch of several fingers or as many quick clicks.
class HideAllUI : public Component {
public:
    /// Optional.
    Ref<Ui::Button> btnClickToHide;
    int touchCountTrigger = 3;
    /// Game time: the least pause between two gestures, and the longest between two clicks.
    float timeCapping = 1;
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

/// Each adds its panel and the frame counter to a scene that has been built, if cheats are on.
void AddHomeCheats(Node& scene);
void AddLevelCheats(Node& scene);

} // namespace Zor

/// Steps the stored level, never below 1. It works whether or not cheats are on.
class DebugLevel : public Engine::Component {
public:
    Engine::Ref<Engine::Ui::Button> bntIncreaseIndexLevel;
    Engine::Ref<Engine::Ui::Button> bntDecreaseIndexLevel;
    Engine::Ref<Engine::Ui::Button> bntIncreaseCoin;
    int loadSceneIdx = Zor::SceneIndex::kHome;

private:
    void Start() override;
    void StepLevel(int by);
};
