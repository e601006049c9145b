/*
 * Stands in for five Firebase services: calls are written to the journal, and results that would
 * come from a server are made up after a short delay. Remote config is the one with state: it
 * serves the caller's defaults until a fetch has finished, and from then on prefers the values of
 * the settings. The overrides are private, so callers reach them through the interfaces that the
 * `MakeStandIn` functions return.
 */
#include "engine/host/Application.h"
#include "services/Firebase.h"
#include "services/local/Delay.h"
#include "services/local/Journal.h"
#include "services/local/Settings.h"

namespace Services {
namespace Local {
namespace {

using namespace Engine;

constexpr std::string_view kService = "firebase";
constexpr double kCheckSeconds = 0.1;
constexpr double kFetchSeconds = 0.2;
constexpr double kTokenSeconds = 0.5;

class LocalApp final : public FirebaseApp {
    void CheckAndFixDependencies(std::function<void(const DependencyStatus&)> done) override {
        Journal::Write(kService, "CheckAndFixDependencies");
        // The setting is read when the check is asked for, not when the answer is delivered.
        AfterOnWorker(kCheckSeconds, [done, available = Settings::Current().firebaseAvailable] {
            done({available, available ? "Available" : "UnavailableOther"});
        });
    }
};

class LocalAnalytics final : public FirebaseAnalytics {
    void SetAnalyticsCollectionEnabled(bool enabled) override {
        Journal::Write(kService, "SetAnalyticsCollectionEnabled", {}, {{"enabled", enabled}});
    }

    void LogEvent(std::string_view name, const Parameters& parameters) override {
        Journal::Arguments arguments;
        // A parameter's value is a variant; visiting it hands the journal the value in its own
        // type instead of as text.
        for (const Parameter& parameter : parameters)
            std::visit([&](const auto& value) { arguments.emplace_back(parameter.name, value); },
                       parameter.value);
        Journal::Write(kService, "LogEvent", name, arguments);
    }

    void SetUserProperty(std::string_view name, std::string_view value) override {
        Journal::Write(kService, "SetUserProperty", name, {{"value", std::string(value)}});
    }

    void SetUserId(std::string_view id) override { Journal::Write(kService, "SetUserId", id); }
};

class LocalCrashlytics final : public Crashlytics {
    void Log(std::string_view message) override { Journal::Write(kService, "CrashlyticsLog", message); }
};

class LocalRemoteConfig final : public FirebaseRemoteConfig {
    void FetchAndActivate(std::function<void(bool)> done) override {
        Journal::Write(kService, "FetchAndActivate");
        AfterOnWorker(kFetchSeconds, [this, done] {
            // Offline, nothing new arrives: the values are then those kept from an earlier fetch.
            activated = true;
            done(Application::InternetReachability() != Application::Reachability::NotReachable);
        });
    }

    void SetDefaults(Values values) override {
        // The size has to be taken here, before the move below empties `values`.
        Journal::Write(kService, "SetDefaults", {}, {{"count", std::int64_t(values.size())}});
        std::scoped_lock lock(mutex);
        // The new table replaces the old one whole; defaults from an earlier call are not merged
        // in.
        defaults = std::move(values);
    }

    std::string GetValue(std::string_view key) override {
        const std::string value = Find(key);
        Journal::Write(kService, "GetValue", key, {{"value", value}});
        return value;
    }

    // Looks in the fetched values first, then in the defaults, and gives an empty string if
    // neither has the key. With a default of "1" and a remote value of "2", the answer is "1"
    // before the first fetch has ended and "2" after it.
    std::string Find(std::string_view key) {
        if (const auto found = remote.find(key); activated && found != remote.end()) return found->second;
        // Only `defaults` needs the lock, as `remote` is const and `activated` is atomic. The
        // returned string is copied before the lock is released.
        std::scoped_lock lock(mutex);
        const auto found = defaults.find(key);
        return found == defaults.end() ? "" : found->second;
    }

    const Values remote = Settings::Current().remoteConfig;
    std::atomic<bool> activated = false;
    std::mutex mutex;
    Values defaults;
};

class LocalMessaging final : public FirebaseMessaging {
public:
    LocalMessaging() {
        Journal::Write(kService, "StartMessaging");
        // The token comes late on purpose of order: nobody can connect to `tokenReceived` before
        // the constructor has returned, so a signal raised right here would reach no listener.
        After(kTokenSeconds, [this] { tokenReceived.Emit("stand-in-messaging-token"); });
    }
};

} // namespace
} // namespace Local

std::unique_ptr<FirebaseApp> FirebaseApp::MakeStandIn() {
    return std::make_unique<Local::LocalApp>();
}

std::unique_ptr<FirebaseAnalytics> FirebaseAnalytics::MakeStandIn() {
    return std::make_unique<Local::LocalAnalytics>();
}

std::unique_ptr<Crashlytics> Crashlytics::MakeStandIn() {
    return std::make_unique<Local::LocalCrashlytics>();
}

std::unique_ptr<FirebaseRemoteConfig> FirebaseRemoteConfig::MakeStandIn() {
    return std::make_unique<Local::LocalRemoteConfig>();
}

std::unique_ptr<FirebaseMessaging> FirebaseMessaging::MakeStandIn() {
    return std::make_unique<Local::LocalMessaging>();
}

} // namespace Services
