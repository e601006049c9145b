/*
 * Answers from registered defaults until the fetch has completed, and from Firebase after that.
 * OnAwake has the fetch started through ZorFirebaseCore; its completion hands the defaults to the
 * service, opens the queue and schedules the held requests. The plain getters choose their source
 * by that open state, and the Async ones queue a call to those same getters through Defer and
 * CallOnAvailable. One mutex guards the defaults and the queue, and it must not be held while a
 * request runs.
 */
#include "analytics/RemoteConfig.h"

#include "analytics/HeldCalls.h"
#include "analytics/ZorFirebaseCore.h"
#include "core/Excutor.h"
#include "services/Firebase.h"

namespace Zor {
namespace {

using Api::Analytics::ToText;
using Services::FirebaseRemoteConfig;

constexpr const char* kLogTag = "[FIREBASE-Remote] ";

template <class T>
T LoggedDefault(const std::string& key, T value) {
    RemoteConfig::DebugLog("Get default key=" + key + ", value=[" + ToText(value) + "]");
    return value;
}

/// The value if it is a `Wide` or a `Narrow`; otherwise zero.
template <class Wide, class Narrow = Wide>
Wide Widened(const std::optional<RemoteConfig::Value>& value) {
    if (!value) return {};
    // An int32 default of 5 reads as 5 through GetInternalDefaultLong, while a double of 5.0
    // matches neither type there and reads as 0.
    if (const auto* narrow = std::get_if<Narrow>(&*value)) return *narrow;
    const auto* wide = std::get_if<Wide>(&*value);
    return wide ? *wide : Wide{};
}

} // namespace

// HeldCalls takes no lock of its own, so every use of callOnAvailable, like every use of defaults,
// needs this mutex.
struct RemoteConfig::Shared {
    void OnFetchCompleted() {
        DebugLog("Fetch Completed.");
        std::scoped_lock lock(mutex);
        // Comes before the queue opens, under the same lock, so that a getter that finds the
        // values available also finds the defaults handed over.
        HandOverDefaults();
        std::vector<Action> requests = callOnAvailable.OpenAndTake();
        if (requests.empty()) return;
        // The requests are scheduled and not run here, because the mutex is still held: one that
        // calls GetString would lock it again in IsAvailable and deadlock. A single task runs them
        // all, which keeps their order.
        Excutor::Schedule([requests = std::move(requests)] {
            for (const Action& request : requests)
                Log::Guard(request);
        });
    }

    /// Call with the mutex held.
    void HandOverDefaults() const {
        FirebaseRemoteConfig::Values texts;
        for (const auto& [key, value] : defaults)
            texts[key] = ToText(value);
        Services::Get<FirebaseRemoteConfig>().SetDefaults(std::move(texts));
    }

    std::mutex mutex;
    std::map<std::string, Value> defaults;
    HeldCalls callOnAvailable{kLogTag};
};

RemoteConfig::RemoteConfig() : shared(std::make_shared<Shared>()) {}

void RemoteConfig::OnAwake() {
    ZorFirebaseCore::Instance()->InitModule(WhileAlive([this] { InitRemoteConfig(); }));
}

void RemoteConfig::InitRemoteConfig() {
    if (IsAvailable()) return;
    Services::Get<FirebaseRemoteConfig>().FetchAndActivate(
        [shared = shared](bool) { shared->OnFetchCompleted(); });
}

bool RemoteConfig::IsAvailable() const {
    std::scoped_lock lock(shared->mutex);
    return shared->callOnAvailable.IsOpen();
}

void RemoteConfig::AddDefault(const std::string& key, Value value) {
    std::scoped_lock lock(shared->mutex);
    if (!shared->defaults.emplace(key, value).second) return;
    DebugLog("Add Default " + key + "=" + ToText(value));
    // Earlier defaults wait for OnFetchCompleted. A later one has to go over now, since the
    // getters no longer look in the local map.
    if (shared->callOnAvailable.IsOpen()) shared->HandOverDefaults();
}

void RemoteConfig::SetDefault() {
    std::scoped_lock lock(shared->mutex);
    shared->HandOverDefaults();
}

void RemoteConfig::CallOnAvailable(Action task) {
    if (!task) return;
    std::scoped_lock lock(shared->mutex);
    // RunOrHold on an open queue would run the task right here, under the mutex, so an open queue
    // schedules it instead.
    if (shared->callOnAvailable.IsOpen())
        Excutor::Schedule(std::move(task));
    else
        shared->callOnAvailable.RunOrHold(std::move(task));
}

template <class T>
void RemoteConfig::Defer(T (RemoteConfig::*get)(const std::string&, const std::string&), std::string key,
                         std::function<void(T)> action, std::string configNamespace) {
    CallOnAvailable(WhileAlive([=, this] {
        // The value is read when the task runs and not when it was asked for, so it comes from the
        // completed fetch. The captures are copies because the caller's strings may be gone by
        // then.
        T value = (this->*get)(key, configNamespace);
        if (action) action(std::move(value));
    }));
}

void RemoteConfig::GetStringAsync(std::string key, std::function<void(std::string)> action,
                                  std::string configNamespace) {
    Defer(&RemoteConfig::GetString, std::move(key), std::move(action), std::move(configNamespace));
}

void RemoteConfig::GetBoolAsync(std::string key, std::function<void(bool)> action,
                                std::string configNamespace) {
    Defer(&RemoteConfig::GetBool, std::move(key), std::move(action), std::move(configNamespace));
}

void RemoteConfig::GetLongAsync(std::string key, std::function<void(std::int64_t)> action,
                                std::string configNamespace) {
    Defer(&RemoteConfig::GetLong, std::move(key), std::move(action), std::move(configNamespace));
}

void RemoteConfig::GetDoubleAsync(std::string key, std::function<void(double)> action,
                                  std::string configNamespace) {
    Defer(&RemoteConfig::GetDouble, std::move(key), std::move(action), std::move(configNamespace));
}

std::string RemoteConfig::GetString(const std::string& key, const std::string& configNamespace) {
    // The queue never closes again, so a true answer still holds after IsAvailable has released
    // its lock. If the fetch completes just after a false one, this call still gives the default.
    if (IsAvailable()) return GetConfigValue(key, configNamespace).StringValue();
    return LoggedDefault(key, GetInternalDefaultString(key));
}

bool RemoteConfig::GetBool(const std::string& key, const std::string& configNamespace) {
    if (IsAvailable()) return GetConfigValue(key, configNamespace).BooleanValue();
    return LoggedDefault(key, GetInternalDefaultBool(key));
}

std::int64_t RemoteConfig::GetLong(const std::string& key, const std::string& configNamespace) {
    if (IsAvailable()) return GetConfigValue(key, configNamespace).LongValue();
    return LoggedDefault(key, GetInternalDefaultLong(key));
}

double RemoteConfig::GetDouble(const std::string& key, const std::string& configNamespace) {
    if (IsAvailable()) return GetConfigValue(key, configNamespace).DoubleValue();
    return LoggedDefault(key, GetInternalDefaultDouble(key));
}

ParseRemoteData RemoteConfig::GetConfigValue(const std::string& key, const std::string& configNamespace) {
    std::string text = Services::Get<FirebaseRemoteConfig>().GetValue(key);
    const std::string subject =
        configNamespace.empty() ? "key =" + key : "key=" + key + ", namespace=" + configNamespace;
    DebugLog("Get remote " + subject + ", value=[" + text + "]");
    return ParseRemoteData(std::move(text));
}

std::optional<RemoteConfig::Value> RemoteConfig::DefaultOf(const std::string& key) const {
    std::scoped_lock lock(shared->mutex);
    const auto found = shared->defaults.find(key);
    // Returns a copy, so the caller can use the value without the lock while AddDefault changes
    // the map.
    return found == shared->defaults.end() ? std::nullopt : std::optional(found->second);
}

std::string RemoteConfig::GetInternalDefaultString(const std::string& key) const {
    // An unknown key reads as empty text, and a default of true reads as "True".
    return ToText(DefaultOf(key).value_or(std::string()));
}

bool RemoteConfig::GetInternalDefaultBool(const std::string& key) const {
    return Widened<bool>(DefaultOf(key));
}

std::int64_t RemoteConfig::GetInternalDefaultLong(const std::string& key) const {
    return Widened<std::int64_t, std::int32_t>(DefaultOf(key));
}

double RemoteConfig::GetInternalDefaultDouble(const std::string& key) const {
    // A float default is widened as it stands: 0.1f reads as 0.10000000149011612.
    return Widened<double, float>(DefaultOf(key));
}

void RemoteConfig::DebugLog(const std::string& message, bool error) {
    (error ? Logs::LogError : Logs::Log)(kLogTag + message);
}

} // namespace Zor
