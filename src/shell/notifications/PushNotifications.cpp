/*
 * Ties the reminders to the focus of the app. OnAwake creates the platform and starts its Init,
 * whose callback sets the flag that both focus changes and SendNoti check.
 */
#include "shell/notifications/PushNotifications.h"

#include "ads/AdsManager.h"

namespace Zor::Api::Notifications {

void PushNotifications::OnAwake() {
    // The permission dialog pauses the app, and coming back from it must not earn an ad.
    AdsManager::SetPauseInsideApp(true);
    notifyPlatform = std::make_unique<AndroidNotify>();
    Log::Info("[Notifications] Initializing...");
    StartRoutine(notifyPlatform->Init([this] { OnInitialized(); }));
}

void PushNotifications::OnInitialized() {
    Log::Info("[Notifications] Init successfully");
    initialized = true;
}

void PushNotifications::OnDestroy() {
    if (notifyPlatform) notifyPlatform->Dispose();
    SingletonBehaviourDontDestroy::OnDestroy();
}

void PushNotifications::OnApplicationFocus(bool focused) {
    if (!initialized) return;
    if (focused) {
        Logs::Log("[Notifications] Cancel all on focus.");
        // Clears what was scheduled on leaving, so that repeated leaving does not pile up
        // reminders. Each loss of focus schedules them anew, with delays counted from that moment.
        notifyPlatform->CancelAll();
    } else if (const LocalNotifyData* table = LocalNotifyData::Instance()) {
        for (const NotifyInfo& row : table->Data())
            SendNoti(row);
    }
}

void PushNotifications::SendNoti(const NotifyInfo& noti) {
    // A row with neither a title nor contents is skipped, as there would be nothing to show.
    if (!initialized || !noti.IsNotNull()) return;
    notifyPlatform->SendNoti(noti.title, noti.GetRandomContent(), noti.waitingTime.ToTimeSpan(),
                             noti.repeatTime.ToTimeSpan());
}

} // namespace Zor::Api::Notifications
