#include "korvane/actions/KAction.h"

#include "korvane/base/KGameObj.h"
#include "korvane/base/KorvaneMain.h"
#include "korvane/concurrent/KQueue.h"
#include "korvane/concurrent/Workers.h"
#include "korvane/store/KTime.h"

namespace Korvane {
namespace {

struct ActionQueue : KQueue<std::shared_ptr<KAction>> {};

void Dispatch() {
    ActionQueue& queue = PerRun<ActionQueue>();
    const auto action = queue.TryDequeue().value_or(nullptr);
    if (!action) return;
    if (action->CanInvoke())
        Workers::Instance().Run([action] { action->Invoke(); });
    else
        queue.Enqueue(action);
}

} // namespace

void KAction::InitKAction() {
    KGameObj::OnUpdate().Subscribe(Dispatch);
}

void KAction::Schedule() {
    PerRun<ActionQueue>().Enqueue(shared_from_this());
}

void KAction::Cancel() {
    PerRun<ActionQueue>().Remove(weak_from_this().lock());
}

std::exception_ptr SharedFailure::Get() const {
    std::scoped_lock lock(mutex);
    return failure;
}

void SharedFailure::Set(std::exception_ptr failure) {
    std::scoped_lock lock(mutex);
    this->failure = std::move(failure);
}

void StartAction::Record(const Action& work) {
    const std::exception_ptr failure = Attempt(work);
    exception.Set(failure);
    isDone = !failure;
}

void ChainAction::Cancel() {
    KAction::Cancel();
    baseAction->Cancel();
}

void ChainAction::WaitUntil(const std::function<bool()>& condition) {
    const std::stop_token quit = Workers::Instance().StopToken();
    while (!condition()) {
        if (quit.stop_requested()) throw KSdkException("The application quit while an action was waiting");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

DelayAction::DelayAction(Wrapped base, std::chrono::duration<double> delayTime)
    : ChainAction(std::move(base)), createTime(KTime::CurrentTimeMillis()), delayTime(delayTime) {}

bool DelayAction::CanInvoke() const {
    return double(KTime::CurrentTimeMillis() - createTime) >= delayTime.count() && ChainAction::CanInvoke();
}

bool WaitInit::CanInvoke() const {
    return KorvaneMain::InitComplete() && ChainAction::CanInvoke();
}

PeriodicAction::PeriodicAction(Wrapped base, std::chrono::milliseconds timeSpan)
    : EndAction(std::move(base)), invokableTime(KTime::CurrentTimeMillis()), timeSpan(timeSpan) {}

void PeriodicAction::Cancel() {
    cancel = true;
    KAction::Cancel();
}

bool PeriodicAction::CanInvoke() const {
    return KTime::CurrentTimeMillis() >= invokableTime && EndAction::CanInvoke();
}

void PeriodicAction::ScheduleNextRun() {
    invokableTime = KTime::CurrentTimeMillis() + TimeSpan().count();
    Schedule();
}

void RepeatAction::Invoke() {
    if (cancel) return;
    baseAction->Invoke();
    ScheduleNextRun();
}

void ScheduleAction::Invoke() {
    if (cancel) return;
    ScheduleNextRun();
    baseAction->Invoke();
}

} // namespace Korvane
