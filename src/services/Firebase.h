#pragma once

#include "engine/base/Signal.h"
#include "services/Services.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Services {

struct DependencyStatus {
    bool available = false;
    std::string name;
};

class FirebaseApp : public Interface {
public:
    static std::unique_ptr<FirebaseApp> MakeStandIn();

    /// Answers later, on another thread; never, if the check itself fails.
    virtual void CheckAndFixDependencies(std::function<void(const DependencyStatus&)> done) = 0;
};

class FirebaseAnalytics : public Interface {
public:
    struct Parameter {
        std::string name;
        std::variant<std::string, std::int64_t, double> value;
    };
    using Parameters = std::vector<Parameter>;

    static constexpr const char* kEventAdImpression = "ad_impression";
    static constexpr const char* kEventPurchase = "purchase";

    static std::unique_ptr<FirebaseAnalytics> MakeStandIn();

    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view id) = 0;
};

class Crashlytics : public Interface {
public:
    static std::unique_ptr<Crashlytics> MakeStandIn();

    /// Adds a line to the log that goes with the next crash report.
    virtual void Log(std::string_view message) = 0;
};

class FirebaseRemoteConfig : public Interface {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    static std::unique_ptr<FirebaseRemoteConfig> MakeStandIn();

    /// Answers later, on another thread, whether new values were activated.
    virtual void FetchAndActivate(std::function<void(bool)> done) = 0;

    /// Replaces the in-app defaults. Any thread.
    virtual void SetDefaults(Values defaults) = 0;

    /// The active remote value, else the default, else the empty text. Any thread.
    virtual std::string GetValue(std::string_view key) = 0;
};

class FirebaseMessaging : public Interface {
public:
    struct Notification {
        std::string title;
        std::string body;
    };
    struct Message {
        std::string from;
        std::optional<Notification> notification;
        std::map<std::string, std::string> data;
    };

    static std::unique_ptr<FirebaseMessaging> MakeStandIn();

    /// Both are raised on the main thread. The token arrives some time after the first use.
    Engine::Signal<const std::string&> tokenReceived;
    Engine::Signal<const Message&> messageReceived;
};

} // namespace Services
