#pragma once

#include "core/Zor.h"
#include "engine/ui/Button.h"
#include "shell/ScreenName.h"

namespace Zor {

/// Adds `bonus` coins at a click. It destroys its node unless cheats are on.
class DebugAddCoin : public Component {
public:
    std::uint64_t bonus = 100000;

    void AddCoin();

private:
    void Awake() override;
};

} // namespace Zor

/// Steps the stored level, never below 1, and adds a few coins. It works whether or not cheats are on.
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
