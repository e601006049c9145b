#include "analytics/TrackingSettings.h"

#include "analytics/KorvaneTrackingEvent.h"

namespace Zor::Api::Analytics {
namespace {

std::shared_ptr<CustomService> MakeCustomService(const JsonField& type) {
    const auto name = type.As<std::string>();
    if (name == TypeName<CustomService>()) return std::make_shared<CustomService>();
    if (name == TypeName<KorvaneTrackingEvent>()) return std::make_shared<KorvaneTrackingEvent>();
    type.Fail("names no custom service");
}

} // namespace

void TrackingSettings::Read(const JsonField& json) {
    if (const JsonField path = json["eventName"]; path.Exists()) {
        auto names = std::make_shared<TrackingEvent>();
        if (Resources::Load(path.As<std::string>(), *names)) eventName = std::move(names);
    }
    if (const JsonField type = json["customService"]; type.Exists()) customService = MakeCustomService(type);

    if (const JsonField prices = json["localPrices"]; prices.Exists())
        for (const std::string& product : prices.Keys())
            localPrices[product] = {prices[product]["price"].As<std::string>(),
                                    prices[product]["currency"].As<std::string>()};
}

} // namespace Zor::Api::Analytics
