#pragma once

#include "analytics/AdTypes.h"
#include "core/Zor.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace Zor {

/// Fits its full-screen rectangle to the screen's safe area, less the banner ad.
class SafeArea : public Component {
public:
    /// A banner can be this much taller than it is reported: keep buttons that far from the edge.
    static constexpr float kBannerMargin = 50;

    /// Black bands beyond the rectangle's top and bottom edges.
    bool maskTop = true;
    bool maskBottom = true;
    bool adjustOnBannerChanged = true;
    Signal<> onBannerShowing;
    Signal<> onBannerHide;

    /// Canvas units to one unit of banner height, as the latest `SafeArea` worked it out.
    static float CanvasRatio();

    void OnBannerHeightChanged(Mediation mediation, float height);

private:
    void Awake() override;
    void Start() override;
    void AddBand(std::string name, int sortingOrder, float edge);

    Ref<Ui::RectTransform> recTransform;
    Vector2 safeAnchorMin{0, 0};
    Vector2 safeAnchorMax{1, 1};
};

/// A new child of a full-screen rectangle that keeps its children clear of notch and banner.
Node& AddSafeArea(Node& parent);

} // namespace Zor
