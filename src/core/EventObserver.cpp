#include "core/EventObserver.h"

#include <fmt/core.h>

namespace Zor::Observer {
namespace {

std::string Describe(int key) {
    return std::to_string(key);
}

std::string Describe(EventType key) {
    // Events are declared inside the class that owns them, all but the few that stand in a namespace.
    const std::string name = QualifiedTypeName(*key.type);
    const bool standsAlone = name == "Zor." + TypeName(*key.type) || name == TypeName(*key.type);
    return standsAlone ? name : QualifiedTypeName(*key.type, true);
}

std::string ShortName(int) {
    return "Int32";
}

std::string ShortName(EventType key) {
    return TypeName(*key.type);
}

} // namespace

template <class K, class V>
std::optional<std::size_t> EventObserver<K, V>::Table::Find(const CallbackIdentity& identity) const {
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
        if (slots[slot] && slots[slot]->identity == identity) return slot;
    return std::nullopt;
}

template <class K, class V>
void EventObserver<K, V>::AddListener(K key, const Callback& eventCallback) {
    if (Accepts(bool(eventCallback), "AddListener", key))
        AddByHashCode(key, eventCallback.Identity(), eventCallback);
}

template <class K, class V>
void EventObserver<K, V>::RemoveListener(K key, const Callback& eventCallback) {
    if (Accepts(bool(eventCallback), "RemoveListener", key)) RemoveByHashCode(key, eventCallback.Identity());
}

template <class K, class V>
void EventObserver<K, V>::AddByHashCode(K key, const CallbackIdentity& identity,
                                        std::function<void(const V&)> action) {
    if (enableDebugLog) DebugLog(fmt::format("Register Key: {} - {}", Describe(key), identity.Hash()));

    Table& table = observerDictionary[key];
    std::optional<std::size_t> slot = table.Find(identity);
    if (!slot && !table.vacated.empty()) {
        slot = table.vacated.back();
        table.vacated.pop_back();
    }
    (slot ? table.slots[*slot] : table.slots.emplace_back()) = Listener{identity, std::move(action)};
}

template <class K, class V>
void EventObserver<K, V>::RemoveByHashCode(K key, const CallbackIdentity& identity) {
    const auto found = observerDictionary.find(key);
    if (found == observerDictionary.end()) return;

    Table& table = found->second;
    if (const auto slot = table.Find(identity)) {
        table.slots[*slot].reset();
        table.vacated.push_back(*slot);
    }
    if (enableDebugLog) DebugLog(fmt::format("UnRegister Key: {} - {}", Describe(key), identity.Hash()));
}

template <class K, class V>
void EventObserver<K, V>::RemoveByKey(K key) {
    if (observerDictionary.erase(key) && enableDebugLog) DebugLog("UnRegister All of Key: " + Describe(key));
}

template <class K, class V>
void EventObserver<K, V>::Dispatch(K key, const V& obj) {
    const auto found = observerDictionary.find(key);
    if (found == observerDictionary.end()) return;

    std::vector<Listener> snapshot;
    snapshot.reserve(found->second.slots.size() - found->second.vacated.size());
    for (const auto& slot : found->second.slots)
        if (slot) snapshot.push_back(*slot);

    if (enableDebugLog && !snapshot.empty())
        DebugLog(fmt::format("Dispatch total_events={}, key={})", snapshot.size(), Describe(key)));
    for (const Listener& listener : snapshot) {
        if (enableDebugLog)
            DebugLog(
                fmt::format("Invoke callback: key={}, action={})", Describe(key), listener.identity.Hash()));
        listener.action(obj);
    }
}

template <class K, class V>
void EventObserver<K, V>::DebugLog(const std::string& msg) const {
    if (enableDebugLog) Logs::Log("[EventDispatcher] " + msg);
}

template <class K, class V>
void EventObserver<K, V>::DebugLogError(const std::string& msg) const {
    Logs::LogError("[EventDispatcher] " + msg);
}

template <class K, class V>
bool EventObserver<K, V>::Accepts(bool present, std::string_view operation, K key) const {
    if (!present)
        DebugLogError(fmt::format("Cannot {} for key {} with null eventCallback", operation, ShortName(key)));
    return present;
}

template class EventObserver<int>;
template class EventObserver<EventType>;

} // namespace Zor::Observer
