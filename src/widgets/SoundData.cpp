/*
 * Reads the sound table from JSON, resolving clip names while reading, so a lookup by event id
 * needs no names.
 */
#include "widgets/SoundData.h"

#include "art/Sounds.h"

#include <algorithm>

namespace Zor {

void SoundInfo::Read(const JsonField& json) {
    std::string name;
    json["eventId"].Require(eventId);
    json["clip"].Require(name);
    clip = Art::Sounds::Find(name);
    // The row stays in the table without a clip and, being found first, hides a later row with the
    // same id.
    if (!clip) Log::Error("[SoundData] There is no clip '" + name + "'");
}

Clip SoundData::GetSound(std::span<const SoundInfo> arrayData, int eventId) {
    const auto row = std::ranges::find(arrayData, eventId, &SoundInfo::eventId);
    return row == arrayData.end() ? nullptr : row->clip;
}

void SoundData::Read(const JsonField& json) {
    json["data"].Require(data);
}

} // namespace Zor
