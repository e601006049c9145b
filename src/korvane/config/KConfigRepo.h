#pragma once

#include "korvane/store/JsonUtil.h"

namespace Korvane {

/// An answer of the A/B-test service. The views give an empty value for a field that is absent.
struct ConfigResponse { // NOLINT(bugprone-exception-escape): making a null `Json` cannot throw.
    using Flags = nlohmann::ordered_map<std::string, bool>;

    Text runningAbTesting;
    /// The keys under test, each once.
    std::optional<std::vector<std::string>> abTestingFields;
    std::optional<Flags> campaignMeta;
    /// An object with every key's value for this device, or null.
    Json configs;

    Json Configs() const { return configs.is_null() ? Json::object() : configs; }
    Flags CampaignMeta() const { return campaignMeta.value_or(Flags()); }
    std::vector<std::string> AbTestingField() const {
        return abTestingFields.value_or(std::vector<std::string>());
    }

    Json NonTestConfigs() const;
    /// Null for a key under test that has no value.
    Json TestingConfigs() const;

    Json ToJson() const;
    static ConfigResponse FromJson(const Json& json);
};

/// The last good answer, kept in the store. Any thread.
namespace KConfigRepo {

inline constexpr const char* Config = "KORVANE_CONFIG_VER_2_";

std::shared_ptr<const ConfigResponse> Response();
void Save(ConfigResponse response);

/// Each reads the answer anew; take `Response` for several that must agree.
inline Text RunningAbTesting() {
    return Response()->runningAbTesting;
}
inline Json Configs() {
    return Response()->Configs();
}
inline Json NonTestConfigs() {
    return Response()->NonTestConfigs();
}
inline Json TestingConfigs() {
    return Response()->TestingConfigs();
}
inline ConfigResponse::Flags CampaignMeta() {
    return Response()->CampaignMeta();
}

} // namespace KConfigRepo

/// The facts from which the service picks this device's values, and the test that it is in.
class ConfigRequest {
public:
    ConfigRequest();

    /// Blocks, and throws unless a well-formed answer comes.
    ConfigResponse Connect() const;

private:
    Json body;
};

} // namespace Korvane
