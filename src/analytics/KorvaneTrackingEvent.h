#pragma once

#include "analytics/CustomService.h"

namespace Zor::Api::Analytics {

/// Turns analytics calls into messages for the publisher's data warehouse. Inside the editor only
/// user properties are sent.
class KorvaneTrackingEvent : public CustomService {
public:
    explicit KorvaneTrackingEvent(std::string userId = {}) : userId(std::move(userId)) {}

    /// A start-up hook: has a line logged when the publisher's SDK has started.
    static void OnBeforeSplashScreen();

    /// The SDK's device id, unless one was given.
    std::string UserId() override;

    void LogLevelEnd(int lv, bool win, bool retry, double durations) override;
    void LogAds(AdSlotFormat adFormat, const std::string& placement, const std::string& adPrecision,
                const std::string& adCountry, double adRev, const std::string& adNetwork,
                const std::string& adMediation, std::optional<double> adLtv) override;
    void LogIap(const std::string& productId, const std::string& localizePrice,
                const std::string& isoCurrencyCode, const std::string& placement,
                const std::string& transactionId) override;
    void LogUserProperty(const std::string& propertyName, const std::string& propertyValue) override;

private:
    std::string userId;
};

} // namespace Zor::Api::Analytics
