#pragma once

#include "core/EventObserver.h"
#include "core/Service.h"

namespace Zor {

/// The event bus. A subscription made here lasts until it is removed; one that should follow the
/// life of a node is made with the `AddListener` of "core/Events.h". Main thread only.
class EventDispatcher : public Service<EventDispatcher> {
public:
    template <IEventParam T>
    void AddListener(const EventCallback<T>& eventCallback) {
        paramEventObserver.AddListener<T>(eventCallback);
    }

    template <IEventParam T>
    void RemoveListener(const EventCallback<T>& eventCallback) {
        paramEventObserver.RemoveListener<T>(eventCallback);
    }

    /// Removes every subscription of `T`.
    template <IEventParam T>
    void RemoveListener() {
        paramEventObserver.RemoveListener<T>();
    }

    template <IEventParam T>
    void Dispatch(const T& eventParams) {
        paramEventObserver.Dispatch(eventParams);
    }

    template <IEventParam T>
    void Dispatch() {
        paramEventObserver.Dispatch<T>();
    }

    /// The same for events that are known by a number and carry no value.
    using IntCallback = Observer::IntEventObserver::Callback;
    void AddListener(int key, const IntCallback& eventCallback) {
        intEventObserver.AddListener(key, eventCallback);
    }
    void RemoveListener(int key, const IntCallback& eventCallback) {
        intEventObserver.RemoveListener(key, eventCallback);
    }
    void RemoveListener(int key) { intEventObserver.RemoveListener(key); }
    void Dispatch(int key) { intEventObserver.Dispatch(key, {}); }

    /// These two concern the typed events only.
    void SetLogEnable(bool enable) { paramEventObserver.SetEnableDebugLog(enable); }
    void RemoveAllListener() { paramEventObserver.RemoveAllListener(); }

private:
    void OnDispose() override { paramEventObserver = {}; }

    Observer::IntEventObserver intEventObserver;
    Observer::ParamEventObserver paramEventObserver;
};

} // namespace Zor
