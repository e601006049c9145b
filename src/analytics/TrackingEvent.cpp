/*
 * Fills the string fields from JSON by expanding the two name lists, with each field's own name as
 * its key, whatever its default.
 */
#include "analytics/TrackingEvent.h"

namespace Zor::Api::Analytics {

void TrackingEvent::Read(const Engine::JsonField& json) {
#define ZOR_READ_OWN(field) json[#field].Optional(field);
#define ZOR_READ_OTHER(field, name) ZOR_READ_OWN(field)
    ZOR_TRACKING_OWN_NAMES(ZOR_READ_OWN)
    ZOR_TRACKING_OTHER_NAMES(ZOR_READ_OTHER)
#undef ZOR_READ_OWN
#undef ZOR_READ_OTHER
    json["IapRevenueRatio"].Optional(IapRevenueRatio);
}

} // namespace Zor::Api::Analytics
