#pragma once

#include "core/EventCallback.h"
#include "engine/base/TypeName.h"

#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Zor::Observer {

/// The key of one event type.
struct EventType {
    const std::type_info* type;

    bool operator<(const EventType& other) const { return type->before(*other.type); }
};

/// Listeners by key. Main thread only.
///
/// Listeners run in the order of their slots: a new one takes the most recently vacated slot, or
/// else a new last one, and a repeated one keeps its slot. A dispatch calls those that were
/// subscribed when it began; one that throws stops the rest, and the exception reaches the sender.
template <class K, class V = std::any>
class EventObserver {
public:
    using Callback = EventCallback<V>;

    void AddListener(K key, const Callback& eventCallback);
    void RemoveListener(K key, const Callback& eventCallback);
    void RemoveListener(K key) { RemoveByKey(key); }
    void RemoveAllListener() { observerDictionary.clear(); }

    void AddByHashCode(K key, const CallbackIdentity& identity, std::function<void(const V&)> action);
    void RemoveByHashCode(K key, const CallbackIdentity& identity);
    void RemoveByKey(K key);

    void Dispatch(K key, const V& obj);

    bool EnableDebugLog() const { return enableDebugLog; }
    void SetEnableDebugLog(bool enable) { enableDebugLog = enable; }
    void DebugLog(const std::string& msg) const;
    void DebugLogError(const std::string& msg) const;

protected:
    /// Passes on whether a callback is `present`, after an error line when it is not.
    bool Accepts(bool present, std::string_view operation, K key) const;

private:
    struct Listener {
        CallbackIdentity identity;
        std::function<void(const V&)> action;
    };

    struct Table {
        std::vector<std::optional<Listener>> slots;
        std::vector<std::size_t> vacated;

        std::optional<std::size_t> Find(const CallbackIdentity& identity) const;
    };

    std::map<K, Table> observerDictionary;
    bool enableDebugLog = false;
};

extern template class EventObserver<int>;
extern template class EventObserver<EventType>;

class IntEventObserver : public EventObserver<int> {};

/// Listeners by event type. An event sent without a value reaches them zeroed.
class ParamEventObserver : public EventObserver<EventType> {
public:
    template <IEventParam T>
    void AddListener(const EventCallback<T>& eventCallback) {
        if (!Accepts(bool(eventCallback), "AddListener", {&typeid(T)})) return;
        AddByHashCode({&typeid(T)}, eventCallback.Identity(), [eventCallback](const std::any& value) {
            eventCallback(value.has_value() ? std::any_cast<T>(value) : T{});
        });
    }

    template <IEventParam T>
    void RemoveListener(const EventCallback<T>& eventCallback) {
        if (Accepts(bool(eventCallback), "RemoveListener", {&typeid(T)}))
            RemoveByHashCode({&typeid(T)}, eventCallback.Identity());
    }

    template <IEventParam T>
    void RemoveListener() {
        RemoveByKey({&typeid(T)});
    }

    template <IEventParam T>
    void Dispatch() {
        EventObserver::Dispatch({&typeid(T)}, {});
    }

    template <IEventParam T>
    void Dispatch(const T& param) {
        EventObserver::Dispatch({&typeid(T)}, param);
    }
};

} // namespace Zor::Observer
