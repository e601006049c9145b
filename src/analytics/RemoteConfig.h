#pragma once

#include "analytics/ParameterBuilder.h"
#include "analytics/ParseRemoteData.h"
#include "core/Singleton.h"

namespace Zor {

/// Values that tune the game without a new build. They become available when the run's one fetch
/// has completed, in whatever way; if Firebase is unavailable, they never do.
///
/// `configNamespace` shows only in the log.
class RemoteConfig : public SingletonBehaviourDontDestroy<RemoteConfig> {
public:
    using Value = Api::Analytics::Value;

    RemoteConfig();

    /// What `key` reads as while it has no remote value. The first default of a key stays.
    void AddDefault(const std::string& key, Value value);
    /// Hands all defaults to the service.
    void SetDefault();

    /// These call back once, in a later frame, when the values are available. The callback may
    /// outlive its caller: wrap it in `WhileAlive`.
    void GetStringAsync(std::string key, std::function<void(std::string)> action,
                        std::string configNamespace = {});
    void GetBoolAsync(std::string key, std::function<void(bool)> action, std::string configNamespace = {});
    void GetLongAsync(std::string key, std::function<void(std::int64_t)> action,
                      std::string configNamespace = {});
    void GetDoubleAsync(std::string key, std::function<void(double)> action,
                        std::string configNamespace = {});
    void CallOnAvailable(Action task);

    /// These answer at once: from the defaults, until the values are available.
    std::string GetString(const std::string& key, const std::string& configNamespace = {});
    bool GetBool(const std::string& key, const std::string& configNamespace = {});
    std::int64_t GetLong(const std::string& key, const std::string& configNamespace = {});
    double GetDouble(const std::string& key, const std::string& configNamespace = {});

    ParseRemoteData GetConfigValue(const std::string& key, const std::string& configNamespace = {});

    /// The default of a key. Any default reads as text; one of another kind reads as false or 0.
    std::string GetInternalDefaultString(const std::string& key) const;
    bool GetInternalDefaultBool(const std::string& key) const;
    std::int64_t GetInternalDefaultLong(const std::string& key) const;
    double GetInternalDefaultDouble(const std::string& key) const;

    static void DebugLog(const std::string& message, bool error = false);

private:
    /// What the thread that completes the fetch shares with the main thread.
    struct Shared;

    void OnAwake() override;
    void InitRemoteConfig();
    bool IsAvailable() const;
    std::optional<Value> DefaultOf(const std::string& key) const;

    template <class T>
    void Defer(T (RemoteConfig::*get)(const std::string&, const std::string&), std::string key,
               std::function<void(T)> action, std::string configNamespace);

    std::shared_ptr<Shared> shared;
};

} // namespace Zor
