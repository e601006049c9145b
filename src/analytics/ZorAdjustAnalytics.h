#pragma once

#include "analytics/HeldCalls.h"
#include "core/Singleton.h"

namespace Zor::Api::Analytics {

/// The only way to Adjust. Calls wait, in order, until the SDK has been started from
/// `AdjustSettings`. One with an empty token is ignored. Inside the editor nothing is sent.
class ZorAdjustAnalytics : public SingletonBehaviourDontDestroy<ZorAdjustAnalytics> {
public:
    /// The sources of ad revenue.
    static constexpr const char* AdAdmobMediation = "admob_sdk";
    static constexpr const char* AdIronSourceMediation = "ironsource_sdk";
    static constexpr const char* AdMaxMediation = "applovin_max_sdk";

    void LogEvent(const std::string& eventToken);
    void LogAdRevenue(const std::string& adType, const std::optional<std::string>& adMediation,
                      const std::string& adNetwork, const std::string& adUnitName, double revenue,
                      const std::string& currency);
    void LogPurchase(const std::string& token, const std::string& transaction, const std::string& productId,
                     const std::string& currency, double revenue);

private:
    void OnAwake() override;
    void Start() override;

    SdkCalls callOnAvailable{"[ADJUST] "};
};

} // namespace Zor::Api::Analytics
