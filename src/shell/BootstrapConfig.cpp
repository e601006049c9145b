/*
 * Gives access to the build's configuration and shows its version on a label. The advertising id
 * has a lock of its own because it may be set and read from different threads.
 */
#include "shell/BootstrapConfig.h"

#include "engine/host/Application.h"
#include "engine/ui/Label.h"
#include "shell/ConfigAsset.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zor {

BootstrapConfig* BootstrapConfig::Instance() {
    return LoadConfigAsset<BootstrapConfig>("[Ads] BootstrapConfig file not found at Resources/");
}

BootstrapConfig& BootstrapConfig::OrDefault() {
    // A failed load is tried again, and logged again, on every call. Should it succeed later,
    // callers get the loaded object from then on, without changes made to the fallback.
    BootstrapConfig* loaded = Instance();
    return loaded ? *loaded : PerRun<BootstrapConfig>();
}

std::string BootstrapConfig::VersionName() {
    return Application::Version();
}

std::string BootstrapConfig::MyGAID() const {
    std::scoped_lock lock(mutex);
    return myGaid;
}

void BootstrapConfig::SetMyGAID(std::string id) {
    std::scoped_lock lock(mutex);
    myGaid = std::move(id);
}

bool BootstrapConfig::IsDebugDevice() const {
    // `MyGAID` returns a copy made under the lock, so the comparison itself runs without holding
    // it.
    return std::ranges::count(DebugDeviceGAID, MyGAID()) > 0;
}

void BootstrapConfig::Read(const JsonField& json) {
    json["MyGAID"].Optional(myGaid);
    json["VersionCode"].Optional(VersionCode);
    json["EnableCoreLog"].Optional(EnableCoreLog);
    json["DebugDeviceGAID"].Optional(DebugDeviceGAID);
}

void BuildVersionInfo::Start() {
    // Version 1.4.2 with code 37 reads "v1.4.2_c37"; without a label nothing is written.
    if (auto* label = Owner().GetInChildren<Ui::Label>())
        label->SetText(fmt::format("v{0}_c{1}", BootstrapConfig::VersionName(),
                                   BootstrapConfig::OrDefault().VersionCode));
}

} // namespace Zor
