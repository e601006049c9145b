#pragma once

#include "engine/base/Object.h"

#include <functional>
#include <optional>
#include <vector>

namespace Engine {

using Action = std::function<void()>;

/// Calls `action` unless it is empty.
inline void Call(const Action& action) {
    if (action) action();
}

/// A list of callbacks, called in the order of connection. Main thread only.
template <class... Arguments>
class Signal {
public:
    using Callback = std::function<void(Arguments...)>;

    /// Connects for as long as the signal lives.
    void Connect(Callback callback) { slots.push_back({std::nullopt, std::move(callback)}); }

    /// Connects until `owner` is gone or disconnected.
    void Connect(const Object& owner, Callback callback) {
        std::erase_if(slots, [](const Slot& slot) { return !slot.IsAlive(); });
        slots.push_back({owner.Id(), std::move(callback)});
    }

    void Disconnect(const Object& owner) {
        std::erase_if(slots, [&](const Slot& slot) { return slot.owner == owner.Id(); });
    }

    void Clear() { slots.clear(); }

    /// Calls those connected when it starts. An exception skips the rest and reaches the caller.
    void Emit(Arguments... arguments) const {
        for (const Slot& slot : std::vector(slots))
            if (slot.IsAlive()) slot.callback(arguments...);
    }

private:
    struct Slot {
        std::optional<ObjectId> owner;
        Callback callback;

        bool IsAlive() const { return !owner || owner->IsAlive(); }
    };

    std::vector<Slot> slots;
};

} // namespace Engine
