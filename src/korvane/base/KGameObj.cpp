#include "korvane/base/KGameObj.h"

#include "engine/scene/Scenes.h"
#include "korvane/base/KGenerics.h"

namespace Korvane {
namespace {

using namespace Engine;

constexpr const char* kNodeName = "Korvane";

struct State {
    Ref<KGameObj> instance;
    std::atomic<bool> running = false;
    KEvent update;
    KEvent stop;
    KEvent resume;
    KEvent end;
};

} // namespace

KGameObj& KGameObj::Instance() {
    Ref<KGameObj>& instance = PerRun<State>().instance;
    if (!instance) {
        Node* found = Scenes::Find(kNodeName);
        Node& node = found ? *found : Node::Create(kNodeName);
        instance = node.GetOrAdd<KGameObj>();
        instance->SetEnabled(true);
        node.KeepAcrossScenes();
    }
    return *instance;
}

bool KGameObj::ApplicationRunning() {
    return PerRun<State>().running;
}

void KGameObj::SetApplicationRunning(bool running) {
    PerRun<State>().running = running;
}

KEvent& KGameObj::OnUpdate() {
    return PerRun<State>().update;
}

KEvent& KGameObj::OnGameStop() {
    return PerRun<State>().stop;
}

KEvent& KGameObj::OnGameContinue() {
    return PerRun<State>().resume;
}

KEvent& KGameObj::OnGameEnd() {
    return PerRun<State>().end;
}

const std::vector<std::shared_ptr<IPioneerService>>& KGameObj::PioneerServices() {
    if (!pioneerServices) pioneerServices = KGenerics::GetInstances<IPioneerService>();
    return *pioneerServices;
}

const std::vector<std::shared_ptr<ITerminalService>>& KGameObj::TerminalServices() {
    if (!terminalServices) terminalServices = KGenerics::GetInstances<ITerminalService>();
    return *terminalServices;
}

void KGameObj::Update() {
    Attempt([] { OnUpdate().Raise(); });
}

void KGameObj::OnApplicationQuit() {
    SetApplicationRunning(false);
    CheckGameStop();
}

void KGameObj::OnDestroy() {
    if (!ApplicationRunning()) RaiseAndFinish(OnGameEnd());
}

void KGameObj::CheckGameStop() {
    if (!std::exchange(gameStop, true)) RaiseAndFinish(OnGameStop());
}

void KGameObj::CheckGameContinue() {
    if (!std::exchange(gameStop, false)) return;
    for (const auto& service : PioneerServices())
        Attempt([&] { service->OnPreContinue(); });
    Attempt([] { OnGameContinue().Raise(); });
}

void KGameObj::RaiseAndFinish(const KEvent& event) {
    Attempt([&] { event.Raise(); });
    for (const auto& service : TerminalServices())
        Attempt([&] { service->OnPostStop(); });
}

} // namespace Korvane
