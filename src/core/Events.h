#pragma once

#include "core/EventDispatcher.h"
#include "engine/scene/Node.h"

/// Events as components use them: subscriptions that follow the life of a node.
namespace Zor {
namespace Observer {

/// Remembers subscriptions, to drop and renew them together.
class EventListenerBase : public Component {
public:
    /// Subscribes at once, whether or not the node is active.
    template <IEventParam T>
    void SetListener(const EventCallback<T>& action) {
        Remember({&typeid(T), action.Identity(), [action](bool subscribe) {
                      const Ref<EventDispatcher> bus = EventDispatcher::Instance();
                      if (bus) subscribe ? bus->AddListener<T>(action) : bus->RemoveListener<T>(action);
                  }});
    }

    ~EventListenerBase() override;

protected:
    void SetSubscribed(bool subscribed);

private:
    struct Handler {
        const std::type_info* event;
        CallbackIdentity identity;
        std::function<void(bool)> setSubscribed;
    };

    void Remember(Handler handler);

    std::vector<Handler> listener;
    bool subscribed = false;
};

/// Subscribed while its node is active.
class EvenDisableListener final : public EventListenerBase {
    void OnEnable() override { SetSubscribed(true); }
    void OnDisable() override { SetSubscribed(false); }
};

/// Subscribed until its node is destroyed.
class EventDestroyListener final : public EventListenerBase {
    void Awake() override { SetSubscribed(true); }
    void OnDestroy() override { SetSubscribed(false); }
};

} // namespace Observer

inline namespace EventDispatcherExtension {

template <std::derived_from<Observer::EventListenerBase> Listener>
Listener& GetOrAddComponent(const Component& mono) {
    return mono.Owner().GetOrAdd<Listener>();
}

template <IEventParam T, std::derived_from<Observer::EventListenerBase> Listener>
void GetOrAddComponent(const Component& mono, const EventCallback<T>& action) {
    GetOrAddComponent<Listener>(mono).SetListener(action);
}

/// Subscribes `action` to `T`. With `untilDisable` the subscription is dropped while `mono`'s node
/// is inactive and renewed when it is active again; without, it lasts until the node is destroyed.
/// A closure is a new subscription every time, so subscribe one only once.
template <IEventParam T>
void AddListener(const Component& mono, const EventCallback<T>& action, bool untilDisable = true) {
    if (untilDisable)
        GetOrAddComponent<T, Observer::EvenDisableListener>(mono, action);
    else
        GetOrAddComponent<T, Observer::EventDestroyListener>(mono, action);
}

/// The same for a method of `mono`, which takes the event or nothing. Subscribing it again
/// changes nothing: `AddListener<OnGameEnd>(*this, &GameCtrl::OnGameEnd)`.
template <IEventParam T, std::derived_from<Component> Mono, class Method>
requires std::is_member_function_pointer_v<Method>
void AddListener(Mono& mono, Method method, bool untilDisable = true) {
    AddListener<T>(mono, EventCallback<T>(mono, method), untilDisable);
}

template <IEventParam T>
void Dispatch(const T& para) {
    EventDispatcher::Instance()->Dispatch(para);
}

template <IEventParam T>
void Dispatch() {
    EventDispatcher::Instance()->Dispatch<T>();
}

} // namespace EventDispatcherExtension
} // namespace Zor
