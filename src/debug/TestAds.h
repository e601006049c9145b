#pragma once

#include "debug/Debuger.h"
#include "engine/ui/RectTransform.h"

/// The handlers of the scene "TestAds". Those that name a network go straight to its adapter, past
/// the manager's gates. The rest of them are one call each, and stand in the scene's button table.
class TestAds : public Engine::Component {
public:
    Engine::Ref<Engine::Node> native3D;
    Engine::Ref<Engine::Node> nativeUI;
    Engine::Ref<Engine::Node> nativeRawImage;
    /// Where the medium rectangle belongs. Its parent shows while one is up.
    Engine::Ref<Engine::Ui::RectTransform> mrecContainer;

    static void StartLevel();
    static void LevelWin();
    static void LevelLose();

    void ShowMRec();
    void DestroyMRec();
    void ShowMRecAdmob();
    void DestroyMRecAdmob();
    void ShowMRecIS();
    void DestroyMRecIS();

    void ShowNative_UI() { FlipOnly(*nativeUI); }
    void ShowNative_RawImage() { FlipOnly(*nativeRawImage); }
    void ShowNative_3D() { FlipOnly(*native3D); }

private:
    void Start() override;
    void SetMRecPlaceShown(bool shown);
    /// In pixels, from the screen's top left, as the networks take them.
    Engine::Vector2 MRecCentre() const;
    glm::ivec2 MRecSize() const { return mrecContainer->WorldBox().Size(); }
    void FlipOnly(Engine::Node& view);
};

namespace Zor::Api::Ads {

/// On a button: opens the network's test suite. It exists only with cheats or the full log on.
class AdsDebuggerButton : public Component {
    void Awake() override;
    void Start() override;
};

/// The same, only with cheats on.
class AdsTestSuiteButton : public Debuger {
    void OnStart() override;
};

} // namespace Zor::Api::Ads

namespace Zor::Test {
void BuildTestAdsScene(Node& scene);
}
