#include "korvane/base/KorvaneMain.h"

#include "korvane/actions/Sequence.h"
#include "korvane/base/KGenerics.h"

namespace Korvane {
namespace {

struct State {
    std::atomic<ExecState> initState = ExecState::NotStarted;
    KEvent initComplete;
};

Engine::Routine RunSteps() {
    KorvaneMain::SetInitState(ExecState::Processing);
    const auto steps = KGenerics::GetInstances<IKInit>();
    for (const auto& step : steps)
        co_await step->Init();
    KorvaneMain::SetInitState(ExecState::Succeed);
    KorvaneMain::OnInitComplete().Raise();
}

} // namespace

void KorvaneMain::Init() {
    if (!ExecStates::CanStart(InitState())) return;
    const auto dropOut = [](std::exception_ptr) { SetInitState(ExecState::Failed); };
    KGameObj::Instance().StartRoutine(Run(std::make_shared<SequenceWrap>(RunSteps(), dropOut)));
}

ExecState KorvaneMain::InitState() {
    return PerRun<State>().initState;
}

void KorvaneMain::SetInitState(ExecState state) {
    PerRun<State>().initState = state;
}

bool KorvaneMain::InitComplete() {
    return InitState() == ExecState::Succeed;
}

KEvent& KorvaneMain::OnInitComplete() {
    return PerRun<State>().initComplete;
}

Engine::Routine KorvaneSDKInit::Init() {
    co_await Engine::Wait::NextFrame();
}

} // namespace Korvane
