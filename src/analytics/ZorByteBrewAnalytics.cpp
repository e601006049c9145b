/*
 * Passes events, user properties, ad revenue, purchases and level progress to the ByteBrew SDK.
 * Start initializes the SDK and leaves a routine waiting until it reports itself ready, which
 * opens the callOnAvailable gate. The logging methods hand that gate a line of text and a closure
 * holding copies of the arguments, so a call can run long after its caller has returned.
 */
#include "analytics/ZorByteBrewAnalytics.h"

#include <fmt/format.h>

namespace Zor::Api::Analytics {
namespace {

using Services::ByteBrew;

ByteBrew& Sdk() {
    return Services::Get<ByteBrew>();
}

} // namespace

void ZorByteBrewAnalytics::OnAwake() {
    Engine::Log::Info("[BYTEBREW] Prepare Initialize..");
}

void ZorByteBrewAnalytics::Start() {
    Sdk().Initialize();
    // Initialize may return before the SDK is ready, so the gate is opened by a routine and not
    // here.
    StartRoutine(OpenWhenReady());
}

Routine ZorByteBrewAnalytics::OpenWhenReady() {
    co_await Wait::Until([] { return Sdk().IsInitialized(); });
    Engine::Log::Info("[BYTEBREW] Initialized");
    callOnAvailable.Open();
}

void ZorByteBrewAnalytics::LogEvent(const std::string& eventName,
                                    const OptionalParameters& parameterBuilder) {
    // An absent set becomes an empty map, which Log sends as an event without parameters.
    Log(eventName, parameterBuilder ? parameterBuilder->BuildDictString() : ByteBrew::TextMap());
}

void ZorByteBrewAnalytics::LogEvent(const std::string& eventName, const std::string& paraName,
                                    const std::string& paraValue) {
    Log(eventName, {{paraName, paraValue}});
}

// The overloads with named parameters end here. The log line gives only the number of parameters,
// and an empty map is replaced by a default Payload for the SDK call.
void ZorByteBrewAnalytics::Log(const std::string& eventName, const ByteBrew::TextMap& para) {
    callOnAvailable.Send(fmt::format("eventName={}, paraCount={}", eventName, para.size()),
                         [=] { Sdk().LogEvent(eventName, para.empty() ? ByteBrew::Payload() : para); });
}

void ZorByteBrewAnalytics::LogEvent(const std::string& eventName, float value) {
    callOnAvailable.Send("eventName=" + eventName + ", floatValue=" + ToText(value),
                         [=] { Sdk().LogEvent(eventName, value); });
}

void ZorByteBrewAnalytics::LogEvent(const std::string& eventName, const std::string& value) {
    callOnAvailable.Send("eventName=" + eventName + ", stringValue=" + value,
                         [=] { Sdk().LogEvent(eventName, value); });
}

void ZorByteBrewAnalytics::SetUserProperty(const std::string& propertyName,
                                           const std::string& propertyValue) {
    callOnAvailable.Send("SetUserProperty propertyName=" + propertyName + ", propertyValue=" + propertyValue,
                         [=] { Sdk().SetUserProperty(propertyName, propertyValue); });
}

// Takes no currency, so the revenue reaches the SDK as a bare number and its unit is up to the
// caller.
void ZorByteBrewAnalytics::LogAdRevenue(const std::string& adType, const std::string& adProvider,
                                        const std::string& adUnitName, double revenue) {
    callOnAvailable.Send(fmt::format("logAdRevenue, mediation={}, adType={}, adUnit={}, revenue={}",
                                     adProvider, adType, adUnitName, ToText(revenue)),
                         [=] { Sdk().TrackAdEvent(adType, adProvider, adUnitName, revenue); });
}

void ZorByteBrewAnalytics::LogPurchase(const std::string& productId, const std::string& currency,
                                       double revenue, const std::string& category) {
    callOnAvailable.Send(fmt::format("LogPurchase, productId={}, category={}, revenue={}{}", productId,
                                     category, ToText(revenue), currency),
                         [=] {
                             // Any platform other than Android is reported as the Apple store.
                             const char* store =
                                 ZorConfig::IsAndroid() ? "Google App Store" : "Apple App Store";
                             // The SDK gets the revenue narrowed to float, while the log line is
                             // made from the double.
                             Sdk().TrackPurchase(store, currency, float(revenue), productId, category);
                         });
}

void ZorByteBrewAnalytics::LogProgress(ProgressionStatus progressionStatus, const std::string& environment,
                                       const std::string& stage, const std::string& value) {
    // Worked out before the closure, which copies it. An empty value reaches the SDK as absent,
    // though the log line still shows it as empty text.
    const auto given = value.empty() ? std::nullopt : std::optional(value);
    callOnAvailable.Send(fmt::format("LogProgress, status={}, enviroment={}, stage={}, value={}",
                                     Services::ToString(progressionStatus), environment, stage, value),
                         [=] { Sdk().TrackProgression(progressionStatus, environment, stage, given); });
}

} // namespace Zor::Api::Analytics
