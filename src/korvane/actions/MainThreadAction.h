#pragma once

#include "korvane/actions/KAction.h"
#include "korvane/base/KGameObj.h"

#include <thread>

namespace Korvane {

/// Knows the main thread, and runs one waiting `MainThreadAction` on it each frame.
class KThreadService : public IPioneerService {
public:
    static void Init();

    /// Nothing before `Init`. Any thread.
    static std::optional<std::thread::id> MainThreadId();

    void OnPreContinue() override;
};

/// `Invoke` runs the base at once on the main thread; on any other it queues the action for it.
class MainThreadAction : public ChainAction {
public:
    using ChainAction::ChainAction;

    void Invoke() override;
    /// Also a failure that the base let escape, so that a waiting thread learns of it.
    std::exception_ptr Exception() const override;

private:
    SharedFailure escaped;
};

template <class T>
class MainThreadActionOf : public ChainActionOf<MainThreadAction, T> {
public:
    using ChainActionOf<MainThreadAction, T>::ChainActionOf;

    /// Blocks until the main thread has run the action, and throws its failure. Before
    /// `KThreadService::Init` it does nothing.
    std::optional<T> TryInvoke() override {
        if (!KThreadService::MainThreadId()) return std::nullopt;
        this->Invoke();
        this->WaitUntil([this] { return this->Done() || this->Exception(); });
        if (this->Exception()) std::rethrow_exception(this->Exception());
        return this->Result();
    }
};

} // namespace Korvane
