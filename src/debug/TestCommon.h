#pragma once

#include "engine/scene/Node.h"

namespace Zor::Test {

/// The handlers of the scene "TestCommon".
class TestCommon : public Engine::Component {
public:
    static void GoSceneTestAd();
    /// Despite its name, it loads "TestCommon".
    static void GoSceneTestCore();
    static void ReloadScene();
    static void ShowNotice();
    static void ShowNoticeError();
    static void ShowTestCollectEffect() {}
};

/// Two pages: the widget gallery, and everything that no flow of the game opens.
void BuildTestCommonScene(Engine::Node& scene);

} // namespace Zor::Test
