#include "shell/ads/NativeAdViews.h"

#include "ads/AdsManager.h"
#include "core/Events.h"

using namespace Zor;

namespace {

constexpr Color kBlank{0, 0, 0, 0};

} // namespace

void NativeAdViewBase::OnEnable() {
    if (!autoListener) return;
    ShowAd();
    if (AdsManager::Initialized())
        AddListener<AdsManager::OnAdRemoved>(*this, &NativeAdViewBase::OnAdRemoved);
}

void NativeAdViewBase::ShowAd() {
    if (!listenerRegisterd) SetDefaultTexture();
}

void NativeAdViewBase::ShowLoading(bool show) {
    if (loadingObj) loadingObj->SetActive(show);
}

// The loading node appears if either the target or the picture is missing. A target without a
// picture is also made transparent.
void NativeAdViewBase::ShowDefault(const Ref<Ui::Image>& target, const Ui::Sprite& picture) {
    if (target) target->color = picture ? kWhite : kBlank;
    if (target && picture)
        target->sprite = picture;
    else
        ShowLoading(true);
}

void NativeAdView_3D::SetDefaultTexture() {
    if (mainTexture) mainTexture->FirstMaterial().color = defaultMainTex ? kWhite : kBlank;
    if (mainTexture && defaultMainTex) {
        mainTexture->FirstMaterial().mainTexture = defaultMainTex;
        return;
    }
    // Reached only without a texture to show, so the icon is hidden in that case alone.
    if (miniIcon) miniIcon->Owner().SetActive(false);
    ShowLoading(true);
}

void NativeAdView_UI::OnEnable() {
    if (infoGroup) infoGroup->SetActive(false);
    if (headText) headText->SetText("");
    if (descriptionText) descriptionText->SetText("");
    if (miniIcon) miniIcon->Owner().SetActive(false);
    // Comes after the clearing, because the base returns early without autoListener and the texts
    // must be emptied either way.
    NativeAdViewBase::OnEnable();
}

void NativeAdAutoSpawn::OnEnable() {
    // A view made by an earlier activation is kept, so switching this node off and on does not add
    // a second one.
    if (nativeadContent) return;
    Node& view = nativeAdPrefab.Instantiate(container.Get());
    nativeadContent = view.Get<NativeAdViewBase>();
    view.SetLocalScale(1);
    view.SetLocalPosition({});
    view.SetSiblingIndex(int(siblingIndex));
    view.SetActive(false);
    nativeadContent->SetTrackingScreenName(trackingScreenName);
}

void NativeAdAutoSpawn::OnDisable() {
    if (nativeadContent) nativeadContent->Owner().SetActive(false);
}

void NativeAdAutoSpawn::OnAdRemoved() {
    if (container) container->SetActive(false);
}
