/*
 * Copies the attribution services' settings from JSON keys into their fields, with every key read
 * as optional. The Adjust switches start out true in the header, while the texts start empty.
 */
#include "analytics/AttributionSettings.h"

namespace Zor::Api::Analytics {

void AdjustSettings::Read(const JsonField& json) {
    json["appToken"].Optional(appToken);
    json["launchDeferredDeeplink"].Optional(launchDeferredDeeplink);
    json["defaultTracker"].Optional(defaultTracker);
    json["adServices"].Optional(adServices);
    json["idfaReading"].Optional(idfaReading);
    json["skanAttribution"].Optional(skanAttribution);
}

void AppsFlyerSettings::Read(const JsonField& json) {
    json["devKey"].Optional(devKey);
    json["appId_iOS"].Optional(appId_iOS);
}

void AppMetricaSettings::Read(const JsonField& json) {
    json["apiKey"].Optional(apiKey);
}

} // namespace Zor::Api::Analytics
