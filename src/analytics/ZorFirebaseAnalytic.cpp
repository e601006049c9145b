/*
 * Passes events, user data and crash messages to Firebase, holding them until ZorFirebaseCore runs
 * InitAnalytics, which opens the gate. Most calls reach the gate through Push, which drops them in
 * the editor. The LogEvent overloads convert their arguments step by step until the one taking
 * Parameters pushes the event.
 */
#include "analytics/ZorFirebaseAnalytic.h"

#include "analytics/ZorFirebaseCore.h"

namespace Zor::Api::Analytics {
namespace {

using Services::FirebaseAnalytics;

FirebaseAnalytics& Sdk() {
    return Services::Get<FirebaseAnalytics>();
}

void DebugLog(const std::string& msg) {
    Logs::Log("[FIREBASE] " + msg);
}

} // namespace

void ZorFirebaseAnalytic::OnAwake() {
    // InitModule may run the callback much later, so it is wrapped in WhileAlive because it uses
    // this object.
    ZorFirebaseCore::Instance()->InitModule(WhileAlive([this] { InitAnalytics(); }));
}

void ZorFirebaseAnalytic::InitAnalytics() {
    // A repeated call stops here. On the first one, collection is enabled before the gate opens,
    // so held events find it switched on.
    if (callOnAvailable.IsOpen()) return;
    Sdk().SetAnalyticsCollectionEnabled(true);
    callOnAvailable.Open();
}

// In the editor the action is dropped and not held, so it will not run later either.
void ZorFirebaseAnalytic::Push(Action action) {
    if (!ZorConfig::IsEditor()) callOnAvailable.RunOrHold(std::move(action));
}

void ZorFirebaseAnalytic::SetUserProperty(const std::string& name, const std::string& property) {
    DebugLog("UserProperty: name=" + name + ", property=" + property);
    Push([=] { Sdk().SetUserProperty(name, property); });
}

void ZorFirebaseAnalytic::SetUserId(const std::string& id) {
    DebugLog("SetUserId: " + id);
    // Goes to the gate directly and not through Push, which is why a user id is sent from the
    // editor too.
    callOnAvailable.RunOrHold([=] { Sdk().SetUserId(id); });
}

void ZorFirebaseAnalytic::LogEvent(const std::string& eventName, const std::string& paraName,
                                   const decltype(Parameter::value)& paraValue) {
    const std::string text = std::visit([](const auto& value) { return ToText(value); }, paraValue);
    DebugLog("Event: " + eventName + " [" + paraName + ":" + text + "]");
    // The overload taking Parameters writes no debug line, so the event is logged once.
    LogEvent(eventName, Parameters{{paraName, paraValue}});
}

void ZorFirebaseAnalytic::LogEvent(const std::string& eventName, const Parameters& para) {
    Push([=] { Sdk().LogEvent(eventName, para); });
}

void ZorFirebaseAnalytic::LogEvent(const std::string& eventName, const OptionalParameters& builder) {
    const ParameterBuilder set = builder.value_or(ParameterBuilder());
    DebugLog("Event: " + eventName + ", para:" + set.ToString());
    LogEvent(eventName, BuildFirebase(set));
}

void ZorFirebaseAnalytic::LogAdImpression(const ParameterBuilder& builder) {
    // The whole LogEvent call is held, so its debug line appears when the gate lets it run.
    // LogEvent then goes through Push, which still drops the event in the editor.
    callOnAvailable.RunOrHold([this, builder] { LogEvent(FirebaseAnalytics::kEventAdImpression, builder); });
}

void ZorFirebaseAnalytic::LogPurchase(const std::string& productId, const std::string& currency,
                                      double revenue, int) {
    const ParameterBuilder set =
        ParameterBuilder::Create("product_id", productId).Add("currency", currency).Add("value", revenue);
    callOnAvailable.RunOrHold([this, set] { LogEvent(FirebaseAnalytics::kEventPurchase, set); });
}

void ZorFirebaseAnalytic::LogException(const std::string& className, const std::string& methodName,
                                       const std::string& msg) {
    LogCrashlytic("[" + className + "." + methodName + "] exception: " + msg);
    LogEvent("exception", "errormsg", msg);
}

void ZorFirebaseAnalytic::LogCrashlytic(const std::string& message) {
    DebugLog("[Crashlytic] " + message);
    Push([=] { Services::Get<Services::Crashlytics>().Log(message); });
}

ZorFirebaseAnalytic::Parameters ZorFirebaseAnalytic::BuildFirebase(const ParameterBuilder& builder) {
    Parameters parameters;
    for (const auto& [name, value] : builder.BuildDictObject()) {
        // get_if matches the exact type held and converts nothing, so a value stays a number only
        // if it was stored as one of these two types.
        if (const auto* real = std::get_if<double>(&value))
            parameters.push_back({name, *real});
        else if (const auto* whole = std::get_if<std::int64_t>(&value))
            parameters.push_back({name, *whole});
        else
            parameters.push_back({name, ToText(value)});
    }
    return parameters;
}

} // namespace Zor::Api::Analytics
