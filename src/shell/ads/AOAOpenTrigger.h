#pragma once

#include "core/Zor.h"
#include "engine/scene/Component.h"

namespace Zor {

/// The first of a run may show the app-open ad. Each then fades the transition overlay out, and
/// asks for the home banner.
class AOAOpenTrigger : public Component {
public:
    enum class ShowBannerType { NotShow, EveryReload, AfterAoaOnly };

    /// Real time.
    float delayFadeoutAfterAOA = 0.3f;
    ShowBannerType showBanner = ShowBannerType::EveryReload;

    static bool CanShowAoaFirstInstall();
    static bool CanShowAoaAppOpen();
    static bool IsEnabledForThisRun() { return CanShowAoaAppOpen() || CanShowAoaFirstInstall(); }

private:
    void Awake() override;
};

} // namespace Zor
