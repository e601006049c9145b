/*
 * Passes events, ad revenue and purchases to the Adjust SDK through the callOnAvailable gate.
 * Start loads the settings, starts the SDK and then opens the gate, while each logging method
 * hands the gate a line of text and a closure that makes the SDK call. If the settings cannot be
 * loaded, Start returns with the gate unopened.
 */
#include "analytics/ZorAdjustAnalytics.h"

#include "analytics/AttributionSettings.h"
#include "analytics/ParameterBuilder.h"
#include "services/Adjust.h"

#include <fmt/format.h>

namespace Zor::Api::Analytics {

using Services::Adjust;

void ZorAdjustAnalytics::OnAwake() {
    Log::Info("[ADJUST] Prepare Initialize..");
}

void ZorAdjustAnalytics::Start() {
    AdjustSettings settings;
    if (!Resources::Load(ResourcePathOf<AdjustSettings>(), settings))
        return Log::Error("[ADJUST] Cannot found Zor.AdjustSettings!");

    // The cheat switch decides two things together: sandbox with verbose logs, or production with
    // logs suppressed.
    const bool testing = ZorConfig::CheatEnable();
    Services::Get<Adjust>().Start(
        {.appToken = settings.appToken,
         .environment = testing ? Adjust::Environment::Sandbox : Adjust::Environment::Production,
         .logLevel = testing ? Adjust::LogLevel::Verbose : Adjust::LogLevel::Suppress,
         .defaultTracker = settings.defaultTracker,
         .launchDeferredDeeplink = settings.launchDeferredDeeplink,
         .adServices = settings.adServices,
         .idfaReading = settings.idfaReading,
         .skanAttribution = settings.skanAttribution});
    Log::Info("[ADJUST] Initialized");
    // Has to follow the SDK start, because opening lets the held calls through to it.
    callOnAvailable.Open();
}

void ZorAdjustAnalytics::LogEvent(const std::string& eventToken) {
    if (eventToken.empty()) return;
    // The closure copies the token, since it may run after the caller's string is gone.
    callOnAvailable.Send("eventToken=" + eventToken,
                         [=] { Services::Get<Adjust>().TrackEvent(eventToken, std::nullopt); });
}

void ZorAdjustAnalytics::LogAdRevenue(const std::string& adType,
                                      const std::optional<std::string>& adMediation,
                                      const std::string& adNetwork, const std::string& adUnitName,
                                      double revenue, const std::string& currency) {
    // The record keeps a missing mediation as missing; the empty text replaces it only in the log
    // line.
    const Adjust::AdRevenue record{adMediation, adNetwork, adType, adUnitName, revenue, currency};
    callOnAvailable.Send(
        fmt::format("logAdRevenue, mediation={}, network={}, adType={}, adUnit={}, revenue={}",
                    adMediation.value_or(""), adNetwork, adType, adUnitName, ToText(revenue)),
        [=] { Services::Get<Adjust>().TrackAdRevenue(record); });
}

void ZorAdjustAnalytics::LogPurchase(const std::string& token, const std::string& transaction,
                                     const std::string& productId, const std::string& currency,
                                     double revenue) {
    // A purchase goes out through TrackEvent like a plain event, with the sale attached, so it
    // needs a token too.
    if (token.empty()) return;
    const Adjust::Purchase purchase{transaction, productId, revenue, currency};
    callOnAvailable.Send(fmt::format("LogPurchase, transactionId={}, productId={}, revenue={}{}", transaction,
                                     productId, ToText(revenue), currency),
                         [=] { Services::Get<Adjust>().TrackEvent(token, purchase); });
}

} // namespace Zor::Api::Analytics
