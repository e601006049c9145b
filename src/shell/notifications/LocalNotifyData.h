#pragma once

#include "core/DateTime.h"
#include "engine/assets/JsonField.h"

namespace Zor::Api::Notifications {

struct Time {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    TimeSpan ToTimeSpan() const;
    void Read(const Engine::JsonField& json);
};

struct NotifyInfo {
    int id = 0;
    std::string title;
    Time waitingTime;
    /// Zero means once only.
    Time repeatTime;
    std::vector<std::string> contents;

    bool IsNotNull() const { return !title.empty() || !contents.empty(); }
    /// Empty when there are no contents.
    std::string GetRandomContent() const;
    void Read(const Engine::JsonField& json);
};

/// The reminders that are scheduled whenever the player leaves.
class LocalNotifyData {
public:
    /// Nothing, after an error line, when the asset is missing; the next call tries again.
    static const LocalNotifyData* Instance();

    const std::vector<NotifyInfo>& Data() const { return data; }
    void Read(const Engine::JsonField& json) { json["data"].Optional(data); }

private:
    std::vector<NotifyInfo> data;
};

} // namespace Zor::Api::Notifications
