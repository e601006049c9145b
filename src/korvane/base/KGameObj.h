#pragma once

#include "engine/scene/Node.h"
#include "korvane/base/Basics.h"

namespace Korvane {

/// Runs before `OnGameContinue` is raised.
class IPioneerService {
public:
    virtual ~IPioneerService() = default;
    virtual void OnPreContinue() = 0;
};

/// Runs after `OnGameStop`, and after `OnGameEnd`, have been raised.
class ITerminalService {
public:
    virtual ~ITerminalService() = default;
    virtual void OnPostStop() = 0;
};

/// The SDK's anchor in the scene, on the node "Korvane", which is kept across scene loads. It turns
/// focus, pause and quit into stop and continue events that strictly alternate. Failures of handlers
/// and hooks are dropped. Main thread only, but any thread may subscribe.
class KGameObj : public Engine::Component {
public:
    static KGameObj& Instance();

    template <class T>
    T& AddIfNotExist() {
        return Owner().GetOrAdd<T>();
    }

    /// True from the component's creation until the quit. Any thread.
    static bool ApplicationRunning();
    static void SetApplicationRunning(bool running);

    static KEvent& OnUpdate();
    static KEvent& OnGameStop();
    static KEvent& OnGameContinue();
    /// The last chance to store something: raised at every quit, once the workers have ended. A
    /// stopped game may go on running, so the last stop is not the last word.
    static KEvent& OnGameEnd();

    const std::vector<std::shared_ptr<IPioneerService>>& PioneerServices();
    const std::vector<std::shared_ptr<ITerminalService>>& TerminalServices();

private:
    void Awake() override { SetApplicationRunning(true); }
    void Update() override;
    void OnApplicationFocus(bool focused) override { focused ? CheckGameContinue() : CheckGameStop(); }
    void OnApplicationPause(bool paused) override { paused ? CheckGameStop() : CheckGameContinue(); }
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void CheckGameStop();
    void CheckGameContinue();
    void RaiseAndFinish(const KEvent& event);

    bool gameStop = false;
    std::optional<std::vector<std::shared_ptr<IPioneerService>>> pioneerServices;
    std::optional<std::vector<std::shared_ptr<ITerminalService>>> terminalServices;
};

/// A component of which there is one, on the SDK's node unless another is set. A second one
/// removes itself.
template <class T>
class KMonoSingleton : public Engine::Component {
public:
    static T& Instance() {
        Engine::Ref<T>& instance = PerRun<Holder>().instance;
        if (!instance) instance = KGameObj::Instance().AddIfNotExist<T>();
        return *instance;
    }
    static void SetInstance(Engine::Ref<T> instance) { PerRun<Holder>().instance = instance; }

protected:
    void Awake() override {
        Owner().KeepAcrossScenes();
        const Engine::Ref<T>& instance = PerRun<Holder>().instance;
        if (instance && instance.Id() != Id()) Destroy();
    }

private:
    struct Holder {
        Engine::Ref<T> instance;
    };
};

} // namespace Korvane
