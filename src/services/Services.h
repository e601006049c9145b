#pragma once

#include "engine/base/PerRun.h"

#include <memory>

/// The outside SDKs and phone services, each behind one narrow interface. An interface names its
/// local stand-in with `static std::unique_ptr<Interface> MakeStandIn()`.
namespace Services {

/// The base of every service interface. Main thread only, unless an operation says otherwise.
class Interface {
public:
    Interface() = default;
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;
    virtual ~Interface() = default;
};

namespace Detail {
template <class Service>
struct Provider {
    std::mutex mutex;
    std::unique_ptr<Service> instance;
};
} // namespace Detail

/// This run's `Service`: the one that was installed, or else its stand-in. Any thread.
template <class Service>
Service& Get() {
    auto& provider = Engine::PerRun<Detail::Provider<Service>>();
    std::scoped_lock lock(provider.mutex);
    if (!provider.instance) provider.instance = Service::MakeStandIn();
    return *provider.instance;
}

/// Makes an `Implementation`, such as the binding to a real SDK, this run's `Service`. Call it
/// before the service is first used.
template <class Service, class Implementation, class... Arguments>
Implementation& Install(Arguments&&... arguments) {
    auto made = std::make_unique<Implementation>(std::forward<Arguments>(arguments)...);
    Implementation& installed = *made;
    auto& provider = Engine::PerRun<Detail::Provider<Service>>();
    std::scoped_lock lock(provider.mutex);
    provider.instance = std::move(made);
    return installed;
}

} // namespace Services
