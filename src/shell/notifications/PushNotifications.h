#pragma once

#include "core/Singleton.h"
#include "shell/notifications/AndroidNotify.h"
#include "shell/notifications/LocalNotifyData.h"

namespace Zor::Api::Notifications {

/// Schedules the whole table of reminders when the app loses focus, and cancels them when it is
/// back. It does nothing until the permission request has been answered.
class PushNotifications : public SingletonBehaviourDontDestroy<PushNotifications> {
public:
    void SendNoti(const NotifyInfo& noti);

private:
    void OnAwake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnInitialized();

    std::unique_ptr<INotify> notifyPlatform;
    bool initialized = false;
};

} // namespace Zor::Api::Notifications
