#pragma once

#include "engine/base/Signal.h"
#include "engine/time/Time.h"
#include "services/Services.h"

#include <optional>
#include <string>

namespace Services {

/// The phone's local notifications.
class NotificationCenter : public Interface {
public:
    enum class PermissionStatus { NotRequested, Allowed, Denied, RequestPending = 4 };
    enum class Importance { Low = 2, Default, High };

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        Importance importance = Importance::Default;
    };
    struct Notification {
        std::string title;
        std::string text;
        Engine::Time::WallTime fireTime;
        std::optional<std::chrono::system_clock::duration> repeatInterval;
    };

    static std::unique_ptr<NotificationCenter> MakeStandIn();

    /// The permission is pending from this call until the player has answered.
    virtual void RequestPermission() = 0;
    virtual PermissionStatus Permission() = 0;

    virtual bool Initialize() = 0;
    virtual void RegisterChannel(const Channel& channel) = 0;
    /// Answers the id that the phone gave it.
    virtual int Send(const Notification& notification, std::string_view channelId) = 0;
    /// Removes all of the app's notifications, scheduled or displayed.
    virtual void CancelAll() = 0;

    /// Raised with the id of a notification that fires while the app runs.
    Engine::Signal<int, const Notification&> notificationReceived;
};

} // namespace Services
