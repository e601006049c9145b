#pragma once

#include "korvane/base/KGameObj.h"

namespace Korvane {

/// Makes the implementers of an interface, from a list to which they are added by hand. Main
/// thread only.
class KGenerics {
public:
    template <class Interface>
    using Factory = std::function<std::shared_ptr<Interface>()>;

    /// A new `T`; for a component, the one on the SDK's node, which goes on owning it.
    template <class T>
    static std::shared_ptr<T> GetInstance() {
        if constexpr (std::derived_from<T, Engine::Component>)
            return Borrow(KGameObj::Instance().AddIfNotExist<T>());
        else
            return std::make_shared<T>();
    }

    /// Lets a factory hand out an object that something else owns.
    template <class T>
    static std::shared_ptr<T> Borrow(T& object) {
        return {std::shared_ptr<void>(), &object};
    }

    template <class Interface>
    static void Register(Factory<Interface> make) {
        PerRun<Registry<Interface>>().factories.push_back(std::move(make));
    }

    template <class Interface, std::derived_from<Interface> T>
    static void Register() {
        Register<Interface>(GetInstance<T>);
    }

    /// One of each registered type, in order. A type that cannot be made is skipped.
    template <class Interface>
    static std::vector<std::shared_ptr<Interface>> GetInstances() {
        std::vector<std::shared_ptr<Interface>> instances;
        for (const Factory<Interface>& make : PerRun<Registry<Interface>>().factories)
            Attempt([&] {
                if (auto made = make()) instances.push_back(std::move(made));
            });
        return instances;
    }

private:
    template <class Interface>
    struct Registry {
        std::vector<Factory<Interface>> factories;
    };
};

} // namespace Korvane
