/*
 * Runs a review in two steps, asking the store for a flow and then launching it, and checks each
 * once per frame until done. One flag spans both steps and keeps a second flow from starting.
 */
#include "shell/review/InAppReview.h"

#include "services/StoreReview.h"

namespace Zor {

InAppReview& InAppReview::Available() {
    if (const Ref<InAppReview> instance = Instance()) return *instance;
    return Node::Create(TypeName<InAppReview>()).Add<InAppReview>();
}

void InAppReview::RequestNativeReview(Action callback) {
    // Tests and sets the flag in one go. A call made during a flow is dropped together with its
    // callback.
    if (!std::exchange(isRequesting, true)) StartRoutine(Review(std::move(callback)));
}

Routine InAppReview::Review(Action callback) {
    Log::Info("[IAR] Start request native review..");
    auto& store = Services::Get<Services::StoreReview>();
    const auto request = store.RequestReviewFlow();
    while (!request->isDone)
        co_await Wait::NextFrame();
    // Failed has already cleared the flag, so a later request can try again.
    if (Failed(request->error)) co_return;

    Log::Info("[IAR] Start lauch in-app review..");
    const auto launch = store.LaunchReviewFlow(request->reviewInfo);
    while (!launch->isDone)
        co_await Wait::NextFrame();
    if (Failed(launch->error)) co_return;

    Log::Info("[IAR] Native review finished");
    // Cleared before the callback, which may therefore request another review.
    isRequesting = false;
    Call(callback);
}

bool InAppReview::Failed(const std::optional<std::string>& error) {
    if (!error) return false;
    Logs::LogError("[IAR] " + *error);
    isRequesting = false;
    return true;
}

} // namespace Zor
