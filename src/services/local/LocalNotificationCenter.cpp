/*
 * Keeps the permission state and brings each permitted notification back through
 * `notificationReceived` once its wait is over. Nothing is handed to the system; what was asked
 * for can be read in the journal. Ids are given out in rising order, and cancelling relies on that
 * order.
 */
#include "services/NotificationCenter.h"
#include "services/local/Delay.h"
#include "services/local/Journal.h"
#include "services/local/Settings.h"

namespace Services::Local {
namespace {

constexpr std::string_view kService = "notifications";
constexpr double kPermissionSeconds = 0.2;

// Rounds to the nearest second instead of cutting off, so 89.6 s becomes 90; a span that lies in
// the past gives a negative count.
std::int64_t WholeSeconds(std::chrono::system_clock::duration span) {
    return std::chrono::round<std::chrono::seconds>(span).count();
}

class LocalNotificationCenter final : public NotificationCenter {
public:
    void RequestPermission() override {
        Journal::Write(kService, "RequestPermission");
        // Callers that poll `Permission` see the pending state until the delayed answer below
        // replaces it.
        permission = PermissionStatus::RequestPending;
        After(kPermissionSeconds, [this] {
            permission = Settings::Current().notificationsAllowed ? PermissionStatus::Allowed
                                                                  : PermissionStatus::Denied;
        });
    }

    PermissionStatus Permission() override { return permission; }

    bool Initialize() override {
        Journal::Write(kService, "Initialize");
        return true;
    }

    void RegisterChannel(const Channel& channel) override {
        Journal::Write(kService, "RegisterChannel", channel.id,
                       {{"name", channel.name},
                        {"description", channel.description},
                        {"importance", std::int64_t(channel.importance)}});
    }

    int Send(const Notification& notification, std::string_view channelId) override {
        const std::int64_t wait = WholeSeconds(notification.fireTime - Engine::Time::Wall());
        Journal::Arguments arguments{
            {"text", notification.text}, {"channel", std::string(channelId)}, {"afterSeconds", wait}};
        if (notification.repeatInterval)
            arguments.emplace_back("repeatSeconds", WholeSeconds(*notification.repeatInterval));
        Journal::Write(kService, "Send", notification.title, arguments);

        const int id = ++lastId;
        // Permission counts at the moment of sending: without it the caller still gets an id, but
        // a later grant does not bring this notification back.
        if (permission == PermissionStatus::Allowed)
            After(double(wait), [this, id, notification] {
                if (id > lastCancelledId) notificationReceived.Emit(id, notification);
            });
        return id;
    }

    void CancelAll() override {
        Journal::Write(kService, "CancelAll");
        // Delays that are already running are not stopped; they compare their id with this mark
        // when they end. After ids 1 to 3 and a cancel the mark is 3, so those three stay silent
        // and id 4 is delivered.
        lastCancelledId = lastId;
    }

private:
    PermissionStatus permission = PermissionStatus::NotRequested;
    int lastId = 0;
    int lastCancelledId = 0;
};

} // namespace
} // namespace Services::Local

std::unique_ptr<Services::NotificationCenter> Services::NotificationCenter::MakeStandIn() {
    return std::make_unique<Local::LocalNotificationCenter>();
}
