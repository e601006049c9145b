#include "korvane/actions/MainThreadAction.h"

#include "korvane/concurrent/KQueue.h"

namespace Korvane {
namespace {

struct State {
    std::atomic<std::thread::id> mainThreadId;
    KQueue<std::shared_ptr<KAction>> mainThreadActions;
};

} // namespace

void KThreadService::Init() {
    PerRun<State>().mainThreadId = std::this_thread::get_id();
    KGameObj::OnUpdate().Subscribe([] {
        if (const auto action = PerRun<State>().mainThreadActions.TryDequeue()) (*action)->Invoke();
    });
}

std::optional<std::thread::id> KThreadService::MainThreadId() {
    const std::thread::id id = PerRun<State>().mainThreadId;
    return id == std::thread::id() ? std::nullopt : std::optional(id);
}

void KThreadService::OnPreContinue() {
    PerRun<State>().mainThreadId = std::this_thread::get_id();
}

void MainThreadAction::Invoke() {
    if (KThreadService::MainThreadId() != std::this_thread::get_id())
        return PerRun<State>().mainThreadActions.Enqueue(shared_from_this());
    const std::exception_ptr failure = Attempt([this] { baseAction->Invoke(); });
    escaped.Set(failure);
    if (failure) std::rethrow_exception(failure);
}

std::exception_ptr MainThreadAction::Exception() const {
    const std::exception_ptr failure = escaped.Get();
    return failure ? failure : ChainAction::Exception();
}

} // namespace Korvane
