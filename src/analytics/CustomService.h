#pragma once

#include "analytics/AdTypes.h"
#include "analytics/ParameterBuilder.h"

namespace Zor::Api::Analytics {

/// The extra analytics sink that `TrackingSettings` names. The base does nothing.
class CustomService {
public:
    virtual ~CustomService() = default;

    virtual std::string UserId() { return {}; }

    virtual void LogLevelStart(int /*lv*/) {}
    virtual void LogLevelEnd(int /*lv*/, bool /*win*/, bool /*retry*/, double /*durations*/) {}
    virtual void LogAds(AdSlotFormat /*adFormat*/, const std::string& /*placement*/,
                        const std::string& /*adPrecision*/, const std::string& /*adCountry*/,
                        double /*adRev*/, const std::string& /*adNetwork*/,
                        const std::string& /*adMediation*/, std::optional<double> /*adLtv*/) {}

    /// The price is an exact decimal, written out: "0.99".
    virtual void LogIap(const std::string& /*productId*/, const std::string& /*localizePrice*/,
                        const std::string& /*isoCurrencyCode*/, const std::string& /*placement*/,
                        const std::string& /*transactionId*/) {}

    virtual void LogCustomEvent(const std::string& /*eventName*/, const OptionalParameters& /*param*/) {}
    virtual void LogUserProperty(const std::string& /*propertyName*/, const std::string& /*propertyValue*/) {}
};

} // namespace Zor::Api::Analytics
