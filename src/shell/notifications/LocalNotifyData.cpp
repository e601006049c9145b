/*
 * Reads the table of reminders from JSON and turns its entries into usable values: parts of a time
 * into one span, a list of texts into one random pick.
 */
#include "shell/notifications/LocalNotifyData.h"

#include "engine/base/Random.h"
#include "shell/ConfigAsset.h"

namespace Zor::Api::Notifications {

TimeSpan Time::ToTimeSpan() const {
    namespace chrono = std::chrono;
    // The parts are simply added, so they may exceed their usual range: 1 hour and 90 minutes give
    // two and a half hours.
    return chrono::days(days) + chrono::hours(hours) + chrono::minutes(minutes) + chrono::seconds(seconds);
}

void Time::Read(const JsonField& json) {
    json["days"].Optional(days);
    json["hours"].Optional(hours);
    json["minutes"].Optional(minutes);
    json["seconds"].Optional(seconds);
}

std::string NotifyInfo::GetRandomContent() const {
    // The upper bound has to be exclusive: three texts allow the indices 0 to 2. An empty list has
    // no valid index and is handled first.
    return contents.empty() ? "" : contents[Random::Range(0, int(contents.size()))];
}

void NotifyInfo::Read(const JsonField& json) {
    json["id"].Optional(id);
    json["title"].Optional(title);
    json["waitingTime"].Optional(waitingTime);
    json["repeatTime"].Optional(repeatTime);
    json["contents"].Optional(contents);
}

const LocalNotifyData* LocalNotifyData::Instance() {
    return LoadConfigAsset<LocalNotifyData>("File not found at Resources/");
}

} // namespace Zor::Api::Notifications
