#include "core/Events.h"

#include <algorithm>

namespace Zor::Observer {

// A node that was never active hears nothing of its end, so its subscriptions are dropped here.
EventListenerBase::~EventListenerBase() {
    if (subscribed) SetSubscribed(false);
}

void EventListenerBase::Remember(Handler handler) {
    subscribed = true;
    handler.setSubscribed(true);
    const bool known = std::ranges::any_of(listener, [&](const Handler& other) {
        return *other.event == *handler.event && other.identity == handler.identity;
    });
    if (!known) listener.push_back(std::move(handler));
}

void EventListenerBase::SetSubscribed(bool subscribed) {
    this->subscribed = subscribed;
    for (const Handler& handler : listener)
        handler.setSubscribed(subscribed);
}

} // namespace Zor::Observer
