/*
 * Fills the settings from their JSON: eventName leads to a second resource, customService picks
 * one of two types by name, and the keys of localPrices are product ids. A key that is absent
 * leaves its member untouched.
 */
#include "analytics/TrackingSettings.h"

#include "analytics/KorvaneTrackingEvent.h"
#include "korvane/store/Decimal.h"

namespace Zor::Api::Analytics {
namespace {

// A new service type needs its own branch here. Fail must not return, as no value follows it.
std::shared_ptr<CustomService> MakeCustomService(const JsonField& type) {
    const auto name = type.As<std::string>();
    if (name == TypeName<CustomService>()) return std::make_shared<CustomService>();
    if (name == TypeName<KorvaneTrackingEvent>()) return std::make_shared<KorvaneTrackingEvent>();
    type.Fail("names no custom service");
}

/// The publisher's sale report takes the price as an exact decimal, so one that is not is refused here.
std::string PriceOf(const JsonField& field) {
    auto price = field.As<std::string>();
    try {
        // Built only to check the text and then dropped; the price is kept as written.
        Korvane::Decimal{price};
    } catch (const std::exception&) {
        field.Fail("is not a decimal price such as \"0.99\"");
    }
    return price;
}

} // namespace

void TrackingSettings::Read(const JsonField& json) {
    if (const JsonField path = json["eventName"]; path.Exists()) {
        auto names = std::make_shared<TrackingEvent>();
        // The names are handed over only after a successful load, so a failed one keeps the
        // previous eventName.
        if (Resources::Load(path.As<std::string>(), *names)) eventName = std::move(names);
    }
    if (const JsonField type = json["customService"]; type.Exists()) customService = MakeCustomService(type);

    if (const JsonField prices = json["localPrices"]; prices.Exists())
        for (const std::string& product : prices.Keys())
            localPrices[product] = {PriceOf(prices[product]["price"]),
                                    prices[product]["currency"].As<std::string>()};
}

} // namespace Zor::Api::Analytics
