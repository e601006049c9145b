#pragma once

#include "analytics/CustomService.h"
#include "analytics/TrackingEvent.h"
#include "core/Singleton.h"

#include <map>

namespace Zor::Api::Analytics {

/// What `Tracking` works with. The asset gives `eventName` as a resource path and `customService`
/// as the name of a type; either may be left out.
class TrackingSettings : public SingletonResourcesScriptable<TrackingSettings> {
public:
    struct LocalPrice {
        std::string price; ///< An exact decimal, written out.
        std::string currency;
    };

    std::shared_ptr<TrackingEvent> eventName;
    std::shared_ptr<CustomService> customService;
    /// What the store asks for each product, by product id.
    std::map<std::string, LocalPrice> localPrices;

    void Read(const JsonField& json);
};

} // namespace Zor::Api::Analytics
