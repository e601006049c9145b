#pragma once

#include "core/DateTime.h"
#include "core/Zor.h"
#include "engine/base/Signal.h"
#include "engine/time/Routine.h"

namespace Zor::Api::Notifications {

/// A platform's local notifications.
class INotify {
public:
    virtual ~INotify() = default;

    /// Asks for the permission, and runs `callback` whatever the answer.
    virtual Routine Init(Action callback) = 0;
    /// A `repeat` of zero means once only.
    virtual void SendNoti(const std::string& title, const std::string& body, TimeSpan waiting,
                          TimeSpan repeat) = 0;
    virtual void CancelAll() = 0;
    virtual void Dispose() = 0;
};

class AndroidNotify final : public INotify, public Object {
public:
    static constexpr const char* ChannelId = "channel_id";

    Routine Init(Action callback) override;
    void SendNoti(const std::string& title, const std::string& body, TimeSpan waiting,
                  TimeSpan repeat) override;
    void CancelAll() override;
    void Dispose() override;
};

} // namespace Zor::Api::Notifications
