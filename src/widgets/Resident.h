#pragma once

#include "core/Singleton.h"

namespace Zor {

/// An overlay of which there is one for the whole run, made from the template at its resource
/// path on first use, and again if it was destroyed. A second one destroys its node.
/// `T::kMissingTemplate` is what the error line says before the path.
template <class T>
class Resident : public Component {
public:
    /// Empty, after the error line, when the template is missing.
    static Ref<T> Instance() {
        Ref<T>& instance = PerRun<Holder>().instance;
        if (instance) return instance;
        if (const Template source = Resources::LoadTemplate(ResourcePathOf<T>()))
            instance = source.Instantiate().template Get<T>();
        else
            Log::Error(T::kMissingTemplate + ResourcePathOf<T>());
        return instance;
    }

private:
    struct Holder {
        Ref<T> instance;
    };

    void Awake() final {
        Ref<T>& instance = PerRun<Holder>().instance;
        if (instance && instance.Id() != Id()) {
            Owner().SetActive(false);
            return Owner().Destroy();
        }
        instance = static_cast<T*>(this);
        Owner().KeepAcrossScenes();
    }
};

} // namespace Zor
