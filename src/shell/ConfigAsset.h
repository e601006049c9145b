#pragma once

#include "core/Singleton.h"

namespace Zor {

/// The run's one `T`, read from the data asset at its resource path on first use. While that
/// fails: nothing, after an error line of `missing` and the path.
template <class T>
T* LoadConfigAsset(const std::string& missing) {
    auto& held = PerRun<std::unique_ptr<T>>();
    if (held) return held.get();
    if (auto loaded = std::make_unique<T>(); Resources::Load(ResourcePathOf<T>(), *loaded))
        held = std::move(loaded);
    else
        Log::Error(missing + ResourcePathOf<T>());
    return held.get();
}

} // namespace Zor
