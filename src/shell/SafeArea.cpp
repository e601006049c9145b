/*
 * Anchors a rectangle to the safe part of the screen and shortens it by the height of the banner.
 * `Awake` works out the canvas ratio, which is shared for the run, and `Start` sets the anchors,
 * adds the black bands and begins to follow the banner. Every banner change starts again from the
 * stored safe anchors, so repeated changes do not add up.
 */
#include "shell/SafeArea.h"

#include "ads/AdsManager.h"
#include "engine/host/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <fmt/format.h>

namespace Zor {
namespace {

constexpr float kBandHeight = 500;
constexpr int kTopBandOrder = 32000;
constexpr int kBottomBandOrder = 30000;

struct Shared {
    float canvasRatio = 1;
};

} // namespace

float SafeArea::CanvasRatio() {
    return PerRun<Shared>().canvasRatio;
}

void SafeArea::Awake() {
    recTransform = Ui::RectTransform::Of(Owner());
    const Ui::Canvas* canvas = Owner().GetInParent<Ui::Canvas>();
    // Other canvases leave the shared ratio as it was. A screen 2 times the reference width and
    // 2.5 times its height gives 2.5 / 2 = 1.25.
    if (canvas && canvas->Root().MatchWidthOrHeight() == 0) {
        const Vector2 scale = Screen::Size() / Ui::kReferenceResolution;
        PerRun<Shared>().canvasRatio = scale.y / scale.x;
    }
    Log::Info(fmt::format(
        "<color=yellow>[SafeArea] dpi={0}, ScreenSize=({1},{2}), safe.height = {3}, canvasRatio={4}</color>",
        Screen::Dpi(), Screen::Width(), Screen::Height(), Screen::SafeArea().height, CanvasRatio()));
}

void SafeArea::Start() {
    const Screen::Area safe = Screen::SafeArea();
    // Anchors are fractions of the screen: on a height of 2000, a safe area from 100 to 1900 gives
    // 0.05 and 0.95.
    safeAnchorMin = Vector2(safe.x, safe.y) / Screen::Size();
    safeAnchorMax = Vector2(safe.x + safe.width, safe.y + safe.height) / Screen::Size();
    recTransform->SetAnchors(safeAnchorMin, safeAnchorMax);
    recTransform->SetPivot(Ui::Anchor::kTopLeft);

    if (maskTop) AddBand("SafeTop", kTopBandOrder, 1);
    if (maskBottom) AddBand("SafeBottom", kBottomBandOrder, 0);
    if (!adjustOnBannerChanged) return;

    AdsManager& ads = *AdsManager::Instance();
    // The pivot sits on the edge away from the banner, so that a change of height moves only the
    // edge next to it.
    recTransform->SetPivot(ads.IsBannerOnBottom() ? Ui::Anchor::kTopLeft : Ui::Anchor::kBottomLeft);
    ads.onBannerHeightChanged.Connect(*this, std::bind_front(&SafeArea::OnBannerHeightChanged, this));
    // Named by the network that measured it: a banner that is already up may be ironSource's, which
    // keeps to the screen's edge.
    OnBannerHeightChanged(ads.BannerMediation(), ads.GetBannerHeight());
}

void SafeArea::AddBand(std::string name, int sortingOrder, float edge) {
    // The pivot is opposite to the edge, which makes the band grow outwards: at the top, edge 1
    // takes pivot 0 and the band extends upwards.
    const Ui::Placement beyond{{0, edge}, {1, edge}, {0, 1 - edge}, {}, {0, kBandHeight}};
    Ui::AddImage(Owner(), std::move(name), beyond, {}, Rgb(0)).Owner().Add<Ui::Canvas>(sortingOrder);
}

void SafeArea::OnBannerHeightChanged(Mediation mediation, float height) {
    if (!adjustOnBannerChanged) return;
    const float applied = CanvasRatio() * height;
    Logs::Log(fmt::format("[SafeArea] OnBannerHeighChanged mediation={0}, banner real height={1}, "
                          "apply height={2}, canvasRatio={3}",
                          ToString(mediation), height, applied, CanvasRatio()));

    Vector2 min = safeAnchorMin;
    Vector2 max = safeAnchorMax;
    // This network puts its banner against the screen's edge, and not against the safe area's.
    if (applied > 0 && mediation == Mediation::ironSource) {
        if (AdsManager::Instance()->IsBannerOnBottom())
            min.y = 0;
        else
            max.y = 1;
    }
    recTransform->SetAnchors(min, max);
    (applied > 0 ? onBannerShowing : onBannerHide).Emit();
    // A banner of height 100 at a ratio of 1.25 takes 125 units off; height 0 gives the whole area
    // back.
    recTransform->SetSizeDelta({recTransform->SizeDelta().x, -applied});
}

Node& AddSafeArea(Node& parent) {
    // Setting this after `Add` works because the bands are made in `Start` and not in `Awake`.
    Node& node = Ui::AddRect(parent, "SafeArea").Owner();
    // The scene shows around the banner, where a black band would leave a seam.
    node.Add<SafeArea>().maskBottom = false;
    return node;
}

} // namespace Zor
