#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace Engine {

/// Names one object for good: the slot of a gone object is reused under a new generation.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const;
    auto operator<=>(const ObjectId&) const = default;
};

/// Something that a `Ref` can point at. Main thread only. A copy is a new object.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    ObjectId Id() const { return id; }
    bool IsAlive() const { return id.IsAlive(); }

    /// Wraps `callback` so that it does nothing once this object is gone. Use it for every
    /// callback that is handed to something longer-lived.
    template <class Callback>
    auto WhileAlive(Callback callback) const {
        return [id = id, callback = std::move(callback)](auto&&... arguments) mutable {
            if (id.IsAlive()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    /// Empties every `Ref` to this object now, ahead of its deletion.
    void Expire();

private:
    ObjectId id;
};

/// Thrown when an empty `Ref` is followed.
struct EmptyReference : std::logic_error {
    explicit EmptyReference(const std::type_info& type);
};

/// A handle that reads as empty once its object is gone. Whatever is kept past the current call
/// is held by one. Following an empty one throws, which ends only the current callback.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* object) : object(object), id(object ? object->Id() : ObjectId{}) {}
    template <std::derived_from<T> U>
    Ref(U& object) : Ref(&object) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : object(other.Get()), id(other.Id()) {}

    T* Get() const { return id.IsAlive() ? object : nullptr; }
    ObjectId Id() const { return id; }
    explicit operator bool() const { return id.IsAlive(); }

    T& operator*() const {
        if (T* alive = Get()) return *alive;
        throw EmptyReference(typeid(T*));
    }
    T* operator->() const { return &**this; }

    /// All empty handles are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* object = nullptr;
    ObjectId id;
};

} // namespace Engine
