#pragma once

#include "core/Singleton.h"

namespace Zor {

/// Runs the store's review flow. It belongs to the scene: a scene load ends the flow.
class InAppReview : public SingletonBehaviour<InAppReview> {
public:
    /// The instance, also when an earlier scene has taken the first one with it.
    static InAppReview& Available();

    /// `callback` runs only if both of the store's steps succeed. Ignored while a flow runs.
    void RequestNativeReview(Action callback);

private:
    Routine Review(Action callback);
    bool Failed(const std::optional<std::string>& error);

    bool isRequesting = false;
};

} // namespace Zor
