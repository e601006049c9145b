#pragma once

#include "core/Zor.h"
#include "engine/assets/Resources.h"
#include "engine/base/PerRun.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Scenes.h"

/// The bases of everything that is reached through `Instance()`. Main thread only.
namespace Zor {

/// Where the template or data asset of a type lies: its name twice, as in "SFX/SFX".
template <class T>
std::string ResourcePathOf() {
    return TypeName<T>() + "/" + TypeName<T>();
}

/// A component of which there is one. It registers itself when it wakes; a second one destroys
/// its node. `Instance` finds or makes one only until the first `T` has been destroyed.
template <class T, bool kFromResources = false>
class SingletonBehaviour : public Component {
public:
    static Ref<T> Instance() {
        Registry& registry = PerRun<Registry>();
        if (!registry.instance && !registry.destroying) {
            T* found = Scenes::Find<T>();
            registry.instance = found ? found : Make();
        }
        return registry.instance;
    }

    /// Whether there is an instance; never makes one.
    static bool Initialized() { return bool(PerRun<Registry>().instance); }

    static std::string ResourcePath() { return ResourcePathOf<T>(); }

    /// `X::Instance()->Preload()` forces the creation at a chosen moment.
    virtual void Preload() {}

protected:
    /// Whether the node survives scene loads.
    virtual bool DontDestroy() const { return false; }

    /// The set-up of the registered instance.
    virtual void OnAwake() {}

    void OnDestroy() override {
        Registry& registry = PerRun<Registry>();
        registry.destroying = true;
        if (registry.instance.Id() == Id()) registry.instance = nullptr;
    }

private:
    struct Registry {
        Ref<T> instance;
        bool destroying = false;
    };

    static T* Make() {
        if constexpr (kFromResources) {
            if (const Template source = Resources::LoadTemplate(ResourcePath()))
                return source.Instantiate().template Get<T>();
            Logs::LogError("[" + TypeName<T>() + "] Wrong resources path: " + ResourcePath());
            return nullptr;
        } else {
            return &Node::Create(TypeName<T>()).template Add<T>();
        }
    }

    void Awake() final {
        Ref<T>& instance = PerRun<Registry>().instance;
        if (instance && instance.Id() != Id()) {
            // Switched off as well, so that it takes no part in the rest of this frame.
            Owner().SetActive(false);
            Owner().Destroy();
            return;
        }
        instance = static_cast<T*>(this);
        if (DontDestroy()) Owner().KeepAcrossScenes();
        OnAwake();
    }
};

template <class T, bool kFromResources = false>
class SingletonBehaviourDontDestroy : public SingletonBehaviour<T, kFromResources> {
protected:
    bool DontDestroy() const override { return true; }
};

/// These two make a missing instance from the template at `ResourcePath`.
template <class T>
using SingletonBehaviourResources = SingletonBehaviour<T, true>;
template <class T>
using SingletonBehaviourResourcesDontDestroy = SingletonBehaviourDontDestroy<T, true>;

/// A configuration asset of which there is one, made empty in memory.
template <class T, bool kFromResources = false>
class SingletonScriptable : public Object {
public:
    /// Empty, after an error line, when the asset cannot be loaded; the next call tries again.
    static Ref<T> Instance() {
        std::unique_ptr<T>& instance = PerRun<Holder>().instance;
        if (instance) return *instance;

        auto made = std::make_unique<T>();
        if constexpr (kFromResources) {
            if (!Resources::Load(ResourcePath(), *made)) {
                Logs::LogError("[" + TypeName<T>() + "] Wrong resources path: " + ResourcePath() + "!");
                return nullptr;
            }
        }
        instance = std::move(made);
        static_cast<SingletonScriptable&>(*instance).Initialize();
        Logs::Log("[" + TypeName<T>() + "] Initialized.");
        return *instance;
    }

    static bool Initialized() { return bool(PerRun<Holder>().instance); }
    static std::string ResourcePath() { return ResourcePathOf<T>(); }
    virtual void Preload() {}

protected:
    /// Runs once, right after the instance is made.
    virtual void Initialize() {}

private:
    struct Holder {
        std::unique_ptr<T> instance;
    };
};

/// The same, read from the data asset at `ResourcePath` by `T::Read(const JsonField&)`. Changes
/// made while the game runs never reach the file.
template <class T>
using SingletonResourcesScriptable = SingletonScriptable<T, true>;

} // namespace Zor
