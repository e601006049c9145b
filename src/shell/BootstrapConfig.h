#pragma once

#include "core/Zor.h"
#include "engine/assets/JsonField.h"
#include "engine/scene/Component.h"

#include <mutex>

namespace Zor {

/// The build's version, and the test devices that get the full log.
class BootstrapConfig {
public:
    /// Nothing, after an error line, while the asset is missing. `OrDefault` then has the defaults.
    static BootstrapConfig* Instance();
    static BootstrapConfig& OrDefault();

    int VersionCode = 0;
    /// Whether the full log includes the event bus's own.
    bool EnableCoreLog = false;
    std::vector<std::string> DebugDeviceGAID{"7c1f3a52-9d04-4e6b-8a17-52e0c9b4d3f1",
                                             "e48b06d9-21c7-4f35-b9a0-6d3e71f8c254",
                                             "30a9d7e4-5b68-4c12-97fd-c81b24a6e5d0"};

    static std::string VersionName();
    /// This device's advertising id, once it is known. These three may be called on any thread.
    std::string MyGAID() const;
    void SetMyGAID(std::string id);
    bool IsDebugDevice() const;

    void Read(const JsonField& json);

private:
    mutable std::mutex mutex;
    std::string myGaid;
};

/// Writes the version into the first label on or below its node.
class BuildVersionInfo : public Component {
    void Start() override;
};

} // namespace Zor
