#pragma once

#include "services/Services.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Services {

struct DeviceFacts {
    std::string name; ///< As its owner sees it.
    std::string model;
    std::string kind;
    std::string operatingSystem;
    std::string processor;
    std::string graphicsDevice;
    std::string graphicsInterface;
    std::string language; ///< The English name of the user's language.
    std::string uniqueId;
};

struct AdvertisingIdAnswer {
    std::string id; ///< Empty after a failure.
    bool trackingEnabled = false;
    std::string error;
};

struct InstallReferrerDetails {
    struct Error {
        int responseCode = 0;
        std::optional<std::string> exceptionMessage;
    };

    std::optional<std::string> installReferrer;
    std::optional<Error> error;
};

/// The phone itself.
class Device : public Interface {
public:
    static std::unique_ptr<Device> MakeStandIn();

    /// Any thread.
    virtual DeviceFacts Facts() = 0;

    /// The platform's own ids. Any thread; they throw when the platform cannot answer.
    virtual std::string AndroidId() = 0;
    virtual std::string AdvertisingId() = 0;

    /// These two answer later, on another thread.
    virtual void RequestAdvertisingId(std::function<void(const AdvertisingIdAnswer&)> answer) = 0;
    virtual void RequestInstallReferrer(std::function<void(const InstallReferrerDetails&)> answer) = 0;

    virtual void InitVibration() = 0;
    /// Without a `length`, the platform's default vibration.
    virtual void Vibrate(std::optional<std::chrono::milliseconds> length = std::nullopt) = 0;

    /// Hands a web or store address to the app that handles it.
    virtual void OpenUrl(std::string_view url) = 0;
};

} // namespace Services
