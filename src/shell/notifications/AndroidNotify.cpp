/*
 * Passes notifications on to the platform's notification center. Init has to come first: it waits
 * for the answer to the permission request, sets up the center and the channel, and only then runs
 * its callback. Sending turns a delay into a wall-clock time, and Dispose undoes the subscription
 * that Init made.
 */
#include "shell/notifications/AndroidNotify.h"

#include "services/NotificationCenter.h"

#include <fmt/format.h>

namespace Zor::Api::Notifications {
namespace {

using Services::NotificationCenter;

NotificationCenter& Center() {
    return Services::Get<NotificationCenter>();
}

double TotalSeconds(TimeSpan span) {
    // Keeps fractions: 1500 milliseconds give 1.5.
    return std::chrono::duration<double>(span).count();
}

void OnNotiReceived(int id, const NotificationCenter::Notification& notification) {
    Logs::Log(fmt::format("[Notifications] OnNotiReceived id={0}, title={1}, body={2}", id,
                          notification.title, notification.text));
}

} // namespace

Routine AndroidNotify::Init(Action callback) {
    Center().RequestPermission();
    // Checks once per frame, and goes on after a refusal as well as after a consent.
    while (Center().Permission() == NotificationCenter::PermissionStatus::RequestPending)
        co_await Wait::NextFrame();

    if (!Center().Initialize()) Logs::LogError("[Notifications] AndroidNotificationCenter failed to Init!");
    Center().RegisterChannel(
        {ChannelId, "Default Channel", "Generic notifications", NotificationCenter::Importance::High});
    Center().notificationReceived.Connect(*this, OnNotiReceived);
    // Comes last, so that whatever the callback sends finds its channel already registered.
    Call(callback);
}

void AndroidNotify::SendNoti(const std::string& title, const std::string& body, TimeSpan waiting,
                             TimeSpan repeat) {
    Logs::Log(fmt::format("[Notifications] Schedule after {0}s, repeat={1}s, title={2}",
                          TotalSeconds(waiting), TotalSeconds(repeat), title));
    // The center takes a point in time, not a delay: two hours asked for at 10:00 become 12:00.
    NotificationCenter::Notification notification{title, body, Engine::Time::Wall() + waiting};
    // Left unset for a repeat of zero, which marks a notification that comes only once.
    if (repeat > TimeSpan::zero()) notification.repeatInterval = repeat;
    Center().Send(notification, ChannelId);
}

void AndroidNotify::CancelAll() {
    Center().CancelAll();
}

void AndroidNotify::Dispose() {
    Center().notificationReceived.Disconnect(*this);
}

} // namespace Zor::Api::Notifications
