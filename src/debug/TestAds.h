#pragma once

#include "engine/ui/RectTransform.h"

/// The handlers of the scene "TestAds", one a button. Those that name a network go straight to its
/// adapter, past the manager's gates, capping and choice of network.
class TestAds : public Engine::Component {
public:
    Engine::Ref<Engine::Node> native3D;
    Engine::Ref<Engine::Node> nativeUI;
    Engine::Ref<Engine::Node> nativeRawImage;
    /// Where the medium rectangle belongs. Its parent shows while one is up.
    Engine::Ref<Engine::Ui::RectTransform> mrecContainer;

    /// The level is the stored one, read afresh at each use.
    static void StartLevel();
    /// The level goes up once the interstitial has closed or been refused.
    static void LevelWin();
    static void LevelLose();
    static void OnClickBottomButton();
    static void TestCore();
    static void TestSuite();

    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    static void ShowBannerAdmob();
    static void DestroyBannerAdmob();
    static void ShowBannerIS();
    static void DestroyBannerIS();

    void ShowMRec();
    static void HideMRec();
    void DestroyMRec();
    void ShowMRecAdmob();
    void DestroyMRecAdmob();
    /// The place shows even when no rectangle of the network's comes.
    void ShowMRecIS();
    void DestroyMRecIS();

    static void SetRemoveAds();
    static void ShowInterstitial();
    static void ShowInterstitialAdmob();
    static void ShowInterstitialIS();
    static void ShowRewardInterstitial();
    static void ShowAOA();
    static void ShowRewardVideo();
    static void ShowRewardVideoAdmob();
    static void ShowRewardVideoIS();

    /// There is no MAX adapter: each of these only says so.
    static void ShowBannerMax();
    static void DestroyBannerMax();
    static void ShowMRecMax();
    static void DestroyMRecMax();
    static void ShowInterstitialMax();
    static void ShowRewardVideoMax();

    /// Each hides the other two views and flips its own.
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
