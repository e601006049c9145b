#pragma once

#include "engine/scene/Node.h"
#include "korvane/base/KorvaneMain.h"

namespace Korvane {

/// The facts about the app and the device that every message carries. `Init` fills them, on the
/// main thread and before the SDK has any other; from then on any thread may read them. All texts
/// but the ids and the language are in lower case.
struct KDeviceInfoRepo : KSingleton<KDeviceInfoRepo> {
    static void Init();

    /// The best id that the platform offers. `Init` asks only on the first launch.
    static std::string GetDeviceId();
    /// Forty hexadecimal digits that depend on the kind of device.
    static std::string CreateUniqueString();

    std::string PackageName;
    std::string GameName;
    std::string Platform;
    std::string AppVersion;
    std::string SdkCoreVersion;
    std::string DeviceName;
    std::string DeviceId;
    std::string DeviceOs;
    std::string DeviceModel;
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    float ScreenDpi = 0;
    std::string DeviceGpu;
    std::string DeviceCpu;
    std::string Language;
    /// The engine's own identifier of the device.
    std::string UniqueId;
};

/// The start-up step that asks the platform for the advertising id. When that fails, the last
/// good id stays.
class KorvaneAdvertisingId : public IKInit {
public:
    static constexpr const char* KORVANE_ADVERTISING_ID = "korvane_analytics_advertising_id";

    /// Null until the step has run, and empty when there never was one. Any thread.
    static Text Value();

    Engine::Routine Init() override;
};

namespace AndroidReferrer {

/// At most one of the two is called, later and on another thread. `fail` may be empty.
void GetInstallReferrer(std::function<void(const std::string&)> success,
                        std::function<void(const std::string&)> fail);

} // namespace AndroidReferrer

/// Holds the place of the device id of a platform that this game does not run on.
class UUIDiOS : public Engine::Component {};
} // namespace Korvane
