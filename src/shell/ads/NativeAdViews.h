#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class INativeAdView {
public:
    virtual void SetTrackingScreenName(std::string screenName) = 0;

protected:
    ~INativeAdView() = default;
};

/// The place of a native ad. No content is ever loaded: it shows its default picture, or else its
/// loading node. Every reference of these views is optional.
class NativeAdViewBase : public Engine::Component, public INativeAdView {
public:
    std::string screenName;
    /// Whether it dresses itself when it becomes active, and goes away when ads are removed.
    bool autoListener = false;
    Engine::Ref<Engine::Node> loadingObj;
    bool listenerRegisterd = false;

    void SetTrackingScreenName(std::string name) override { screenName = std::move(name); }
    void ShowAd();
    void HideAd() {}
    void OnAdRemoved() { Owner().SetActive(false); }

protected:
    void OnEnable() override;
    virtual void SetDefaultTexture() { ShowLoading(true); }
    void ShowLoading(bool show);
    /// Puts `picture` into `target`, or else blanks that and shows the loading node.
    void ShowDefault(const Engine::Ref<Engine::Ui::Image>& target, const Engine::Ui::Sprite& picture);
};

class NativeAdView_3D : public NativeAdViewBase {
public:
    Engine::TexturePtr defaultMainTex;
    Engine::Ref<Engine::MeshRenderer> adChoice, mainTexture, miniIcon;
    Engine::Ref<Engine::Ui::Label> headText, bodyText;

private:
    void SetDefaultTexture() override;
};

class NativeAdView_RawImage : public NativeAdViewBase {
public:
    Engine::Ui::Sprite defaultMainSpr;
    Engine::Ref<Engine::Ui::Image> adChoice, mainImage;
    Engine::Ref<Engine::Ui::Label> headText;

private:
    void SetDefaultTexture() override { ShowDefault(mainImage, defaultMainSpr); }
};

class NativeAdView_UI : public NativeAdViewBase {
public:
    Engine::Ui::Sprite defaultMainSpr;
    Engine::Ref<Engine::Ui::Image> adChoice, mainImage, miniIcon;
    Engine::Ref<Engine::Ui::Label> headText, descriptionText;
    Engine::Ref<Engine::Node> infoGroup;

private:
    void OnEnable() override;
    void SetDefaultTexture() override { ShowDefault(mainImage, defaultMainSpr); }
};

namespace Zor {

/// Makes one view under `container` when it first becomes active, and leaves it switched off.
class NativeAdAutoSpawn : public Engine::Component {
public:
    std::string trackingScreenName;
    Engine::Template nativeAdPrefab;
    Engine::Ref<Engine::Node> container;
    std::uint32_t siblingIndex = 0;
    Engine::Ref<NativeAdViewBase> nativeadContent;

    void OnAdRemoved();
    void TestSpawn() {}

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Zor
