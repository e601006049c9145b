#pragma once

#include "core/Zor.h"
#include "engine/assets/JsonField.h"

/// The settings assets of the attribution services. Only Adjust has an adapter.
namespace Zor::Api::Analytics {

struct AdjustSettings {
    std::string appToken;
    bool launchDeferredDeeplink = true;
    std::string defaultTracker;
    bool adServices = true;
    bool idfaReading = true;
    bool skanAttribution = true;

    void Read(const JsonField& json);
};

class AppsFlyerSettings {
public:
    const std::string& DevKey() const { return devKey; }
    /// Empty on Android.
    std::string AppID() const { return ZorConfig::IsAndroid() ? "" : appId_iOS; }

    void Read(const JsonField& json);

private:
    std::string devKey;
    std::string appId_iOS;
};

class AppMetricaSettings {
public:
    const std::string& ApiKey() const { return apiKey; }

    void Read(const JsonField& json);

private:
    std::string apiKey;
};

} // namespace Zor::Api::Analytics
