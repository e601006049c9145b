#pragma once

#include "korvane/base/KorvaneMain.h"
#include "korvane/store/JsonFwd.h"

#include <memory>
#include <typeindex>

namespace Korvane {

/// The values that the A/B-test service gave, by key.
class ConfigValues {
public:
    explicit ConfigValues(const Json& configs) : configs(configs) {}

    /// `field` keeps its default when the key is missing or null and, after an error line, when
    /// its value is of another type. For `bool`, `int`, `double` and `std::string`.
    template <class T>
    void Read(const std::string& key, T& field) const;

private:
    const Json& configs;
};

/// The base of the typed views of the A/B-test configuration. Until this run's answer has come,
/// and when none comes, they show the last good one. Any thread.
class KorvaneConfig {
public:
    /// The start-up step that pulls the configuration on a worker and waits for the outcome.
    class KConfigInit : public IKInit {
    public:
        Engine::Routine Init() override;
        /// Blocks. A failure only shows in `UpdateFromNet`.
        static void UpdateFromWeb();
    };

    virtual ~KorvaneConfig() = default;

    /// The same object until the next successful pull; one that was handed out never changes.
    template <std::derived_from<KorvaneConfig> T>
    static std::shared_ptr<const T> Instance() {
        return std::static_pointer_cast<const T>(Cached(typeid(T), [] { return std::make_shared<T>(); }));
    }

    static ExecState UpdateFromNet();
    /// Raised on the main thread after a successful pull.
    static KEvent& OnUpdateFromNet();

    /// The name of the test that this device is in.
    static Text RunningAbTesting();
    /// The service names no variant, so the messages' column for it stays null.
    static Text AbTestingString() { return std::nullopt; }

private:
    virtual void Read(const ConfigValues& values) = 0;

    static std::shared_ptr<const KorvaneConfig>
    Cached(std::type_index type, const std::function<std::shared_ptr<KorvaneConfig>()>& make);
};

class AnalyticConfig : public KorvaneConfig {
public:
    /// Stops single sends; batches go out regardless.
    bool kCoreAnalyticShouldNotSendLogToServer = false;
    bool kCoreAnalyticActionLogEnable = false;

private:
    void Read(const ConfigValues& values) override;
};

namespace AnalyticConfigs {

/// The switches as of their first use, or of the last `OnUpdateFromNet`. Any thread.
std::shared_ptr<const AnalyticConfig> Instance();
void AssignEvent();

} // namespace AnalyticConfigs
} // namespace Korvane
