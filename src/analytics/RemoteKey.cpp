/*
 * Reads the name of each listed key from the JSON field called the same.
 */
#include "analytics/RemoteKey.h"

namespace Zor {

void RemoteKey::Read(const JsonField& json) {
#define ZOR_READ(field) json[#field].Optional(field);
    ZOR_REMOTE_KEYS(ZOR_READ)
#undef ZOR_READ
}

} // namespace Zor
