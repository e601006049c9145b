/*
 * Imitates the two steps of a store review, the request and the launch. Both go through `Begin`,
 * which returns an unfinished operation at once and fills it in after a short delay, so the caller
 * has to watch `isDone`.
 */
#include "services/StoreReview.h"
#include "services/local/Delay.h"
#include "services/local/Journal.h"
#include "services/local/Settings.h"

namespace Services::Local {
namespace {

constexpr double kAnswerSeconds = 0.1;

class LocalStoreReview final : public StoreReview {
public:
    std::shared_ptr<const Operation> RequestReviewFlow() override {
        return Begin("RequestReviewFlow", Review::RequestFails, "ErrorRequestingFlow");
    }

    std::shared_ptr<const Operation> LaunchReviewFlow(const std::string&) override {
        return Begin("LaunchReviewFlow", Review::LaunchFails, "ErrorLaunchingFlow");
    }

private:
    static std::shared_ptr<const Operation> Begin(std::string_view call, Review failsOn, const char* error) {
        Journal::Write("review", call);
        auto operation = std::make_shared<Operation>();
        // The closure holds a shared pointer of its own, so the operation lives on even if the
        // caller drops it.
        After(kAnswerSeconds, [=] {
            operation->isDone = true;
            // Each step fails only on its own setting: with `RequestFails` the request ends in an
            // error, while a launch still succeeds.
            if (Settings::Current().review == failsOn)
                operation->error = error;
            else
                operation->reviewInfo = "stand-in-review";
        });
        return operation;
    }
};

} // namespace
} // namespace Services::Local

std::unique_ptr<Services::StoreReview> Services::StoreReview::MakeStandIn() {
    return std::make_unique<Local::LocalStoreReview>();
}
