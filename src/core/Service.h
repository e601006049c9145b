#pragma once

#include "core/Zor.h"
#include "engine/base/Object.h"
#include "engine/base/PerRun.h"
#include "engine/base/TypeName.h"

#include <memory>

namespace Zor {

/// A plain object of which there is one, made on first use. Main thread only.
template <class T>
class Service : public Object {
public:
    /// Empty for the rest of the run once the service has been disposed.
    static Ref<T> Instance() {
        Holder& holder = PerRun<Holder>();
        if (!holder.instance && !holder.destroying) {
            auto made = std::make_unique<T>();
            static_cast<Service&>(*made).Initialize();
            Logs::Log("[Service][" + TypeName<T>() + "] Initialized");
            holder.instance = std::move(made);
        }
        return holder.instance.get();
    }

    static bool Initialized() {
        const Holder& holder = PerRun<Holder>();
        return holder.instance && holder.instance->IsAlive();
    }

    virtual void Preload() {}

    void Dispose() {
        Holder& holder = PerRun<Holder>();
        if (std::exchange(holder.destroying, true)) return;
        OnDispose();
        // Expired rather than deleted, since the caller is still inside it.
        if (holder.instance) holder.instance->Expire();
    }

protected:
    /// Runs before the instance is stored, so it must not call `Instance`.
    virtual void Initialize() {}
    virtual void OnDispose() {}

private:
    struct Holder {
        ~Holder() {
            if (instance) Log::Guard([this] { instance->Dispose(); });
        }

        std::unique_ptr<T> instance;
        bool destroying = false;
    };
};

} // namespace Zor
