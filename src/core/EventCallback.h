#pragma once

#include "core/Zor.h"
#include "engine/base/Object.h"

#include <array>
#include <bit>
#include <functional>
#include <type_traits>

namespace Zor {

/// The mark of an event: a small value struct whose type is its key on the bus. It is a concept
/// rather than a base class, so that events stay plain aggregates.
template <class T>
concept IEventParam = std::is_class_v<T> && std::semiregular<T>;

/// What makes two callbacks the same subscription: the same function on the same object.
struct CallbackIdentity {
    const void* object = nullptr;
    ObjectId objectId;
    std::array<std::uintptr_t, 2> function{};

    bool operator==(const CallbackIdentity&) const = default;

    /// A short form for log lines; different identities may share one.
    std::int32_t Hash() const;

    /// An identity that no other callback has.
    static CallbackIdentity Unique();
};

/// A callback that takes a `V` or nothing, and can be recognised again. One made from a method is
/// equal to every other made from that method and object, and is not called once an `Object` that
/// it is bound to is gone. One made from a closure is equal only to its own copies.
template <class V>
class EventCallback {
public:
    EventCallback() = default;

    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method> EventCallback(Target& target, Method method) {
        if (!method) return;
        identity = {.object = &target, .function = std::bit_cast<decltype(identity.function)>(method)};
        call = Adapt(std::bind_front(method, &target));
        if constexpr (std::derived_from<Target, Object>) {
            identity.objectId = target.Id();
            call = target.WhileAlive(std::move(call));
        }
    }

    template <class Function>
    requires std::invocable<Function, V> || std::invocable<Function> EventCallback(Function function) {
        if constexpr (std::is_pointer_v<Function>) {
            if (!function) return;
            identity.function[0] = std::bit_cast<std::uintptr_t>(function);
        } else {
            if constexpr (requires { function.target_type(); })
                if (!function) return;
            identity = CallbackIdentity::Unique();
        }
        call = Adapt(std::move(function));
    }

    explicit operator bool() const { return bool(call); }
    void operator()(const V& value) const { call(value); }
    const CallbackIdentity& Identity() const { return identity; }

private:
    template <class Function>
    static std::function<void(const V&)> Adapt(Function function) {
        return [function = std::move(function)](const V& value) mutable {
            if constexpr (std::invocable<Function&, V>)
                function(V(value));
            else
                function();
        };
    }

    CallbackIdentity identity;
    std::function<void(const V&)> call;
};

} // namespace Zor
