/*
 * Abstract interface to the ByteBrew analytics SDK: initialisation, custom events, user
 * properties, and typed reports of ads, purchases and level progress.
 */
#pragma once

#include "services/Services.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Services {

class ByteBrew : public Interface {
public:
    enum class ProgressionStatus { Started, Completed, Failed };

    using TextMap = std::vector<std::pair<std::string, std::string>>;
    /// What a custom event carries beside its name.
    using Payload = std::variant<std::monostate, TextMap, float, std::string>;

    static std::unique_ptr<ByteBrew> MakeStandIn();

    virtual void Initialize() = 0;
    /// Whether the SDK, or the library below it, has finished initialising.
    virtual bool IsInitialized() = 0;

    // A default-constructed payload holds monostate, which means the event has only its name. The
    // name is a view, so an implementation that keeps it past the call must copy it.
    virtual void LogEvent(std::string_view name, const Payload& payload) = 0;
    virtual void SetUserProperty(std::string_view name, const std::string& value) = 0;
    virtual void TrackAdEvent(const std::string& adType, const std::string& provider,
                              const std::string& adUnit, double revenue) = 0;
    virtual void TrackPurchase(const std::string& store, const std::string& currency, float amount,
                               const std::string& itemId, const std::string& category) = 0;
    virtual void TrackProgression(ProgressionStatus status, const std::string& environment,
                                  const std::string& stage, const std::optional<std::string>& value) = 0;
};

// The enumerator's value is the index, so Completed, which is 1, gives the second name. Keep
// kNames in the enum's order and extend both together, or the index runs past the array.
constexpr std::string_view ToString(ByteBrew::ProgressionStatus status) {
    constexpr std::string_view kNames[] = {"Started", "Completed", "Failed"};
    return kNames[int(status)];
}

} // namespace Services
