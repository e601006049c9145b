#pragma once

#include "analytics/HeldCalls.h"
#include "analytics/ParameterBuilder.h"
#include "core/Singleton.h"
#include "services/ByteBrew.h"

namespace Zor::Api::Analytics {

/// The only way to ByteBrew. Calls wait, in order, until the SDK reports itself ready. Inside the
/// editor nothing is sent.
class ZorByteBrewAnalytics : public SingletonBehaviourDontDestroy<ZorByteBrewAnalytics> {
public:
    using ProgressionStatus = Services::ByteBrew::ProgressionStatus;

    /// These send every parameter as text.
    void LogEvent(const std::string& eventName, const OptionalParameters& parameterBuilder = std::nullopt);
    void LogEvent(const std::string& eventName, const std::string& paraName, const std::string& paraValue);
    void Log(const std::string& eventName, const Services::ByteBrew::TextMap& para);

    /// These send one value without a name.
    void LogEvent(const std::string& eventName, float value);
    void LogEvent(const std::string& eventName, const std::string& value);

    void SetUserProperty(const std::string& propertyName, const std::string& propertyValue);
    void LogAdRevenue(const std::string& adType, const std::string& adProvider, const std::string& adUnitName,
                      double revenue);
    void LogPurchase(const std::string& productId, const std::string& currency, double revenue,
                     const std::string& category);

    /// An empty `value` is left out.
    void LogProgress(ProgressionStatus progressionStatus, const std::string& environment,
                     const std::string& stage, const std::string& value);
    void LogProgressStart(const std::string& enviroment, const std::string& stage, const std::string& value) {
        LogProgress(ProgressionStatus::Started, enviroment, stage, value);
    }
    void LogProgressComplete(const std::string& enviroment, const std::string& stage,
                             const std::string& value) {
        LogProgress(ProgressionStatus::Completed, enviroment, stage, value);
    }
    void LogProgressFail(const std::string& enviroment, const std::string& stage, const std::string& value) {
        LogProgress(ProgressionStatus::Failed, enviroment, stage, value);
    }

private:
    void OnAwake() override;
    void Start() override;
    Routine OpenWhenReady();

    SdkCalls callOnAvailable{"[BYTEBREW] "};
};

} // namespace Zor::Api::Analytics
