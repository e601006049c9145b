#pragma once

#include "services/Services.h"

#include <optional>
#include <string>

namespace Services {

/// The store's in-app review: request a flow, then launch it. It never tells what the player did.
class StoreReview : public Interface {
public:
    /// A step under way; poll it.
    struct Operation {
        bool isDone = false;
        /// The name of the error code.
        std::optional<std::string> error;
        /// What a request gives, for the launch.
        std::string reviewInfo;
    };

    static std::unique_ptr<StoreReview> MakeStandIn();

    virtual std::shared_ptr<const Operation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<const Operation> LaunchReviewFlow(const std::string& reviewInfo) = 0;
};

} // namespace Services
