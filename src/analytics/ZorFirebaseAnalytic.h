#pragma once

#include "analytics/HeldCalls.h"
#include "analytics/ParameterBuilder.h"
#include "core/Singleton.h"
#include "services/Firebase.h"

namespace Zor::Api::Analytics {

/// The only way to Firebase Analytics and Crashlytics. Calls wait, in order, for the start gate.
/// Inside the editor nothing but a user id is sent.
class ZorFirebaseAnalytic : public SingletonBehaviourDontDestroy<ZorFirebaseAnalytic> {
public:
    using Parameter = Services::FirebaseAnalytics::Parameter;
    using Parameters = Services::FirebaseAnalytics::Parameters;

    void SetUserProperty(const std::string& name, const std::string& property);
    void SetUserId(const std::string& id);

    /// An event with one text, integer or floating-point parameter.
    void LogEvent(const std::string& eventName, const std::string& paraName,
                  const decltype(Parameter::value)& paraValue);
    void LogEvent(const std::string& eventName, const Parameters& para);
    void LogEvent(const std::string& eventName, const OptionalParameters& builder);

    void LogAdImpression(const ParameterBuilder& builder);
    /// The quantity is not sent.
    void LogPurchase(const std::string& productId, const std::string& currency, double revenue,
                     int quantity = 1);
    void LogException(const std::string& className, const std::string& methodName, const std::string& msg);
    void LogCrashlytic(const std::string& message);

    /// Doubles and 64-bit signed integers stay numbers; every other value becomes text.
    static Parameters BuildFirebase(const ParameterBuilder& builder);

private:
    void OnAwake() override;
    void InitAnalytics();
    void Push(Action action);

    HeldCalls callOnAvailable{"[FIREBASE] "};
};

} // namespace Zor::Api::Analytics
