#pragma once

#include "core/Singleton.h"

namespace Zor {

/// The way onto the main thread. Each frame runs at most one queued action and starts at most one
/// queued routine, oldest first. Nothing can be cancelled once it is scheduled.
///
/// `Schedule` and `Queue` may be called from any thread, once the scheduler exists. `delayTime` is
/// in seconds of real time; with `waitInternet` the item then also waits for reachability.
class Excutor : public SingletonBehaviourDontDestroy<Excutor> {
public:
    static void Schedule(Action task, float delayTime = 0, bool waitInternet = false);
    static void Schedule(Routine enumerator, float delayTime = 0, bool waitInternet = false);

    /// Calls `task` with `value` as it is now: `Excutor::Schedule<float>(task, height)`.
    template <class T>
    static void Schedule(std::function<void(std::type_identity_t<T>)> task, std::type_identity_t<T> value,
                         float delayTime = 0, bool waitInternet = false) {
        if (task)
            Schedule([task = std::move(task), value = std::move(value)] { task(value); }, delayTime,
                     waitInternet);
    }

    static void Queue(Action task, float delayTime, bool waitInternet);
    static void Queue(Routine ie, float delayTime, bool waitInternet);

    /// One pass over the queues.
    void ExcuteTasks();

private:
    void OnAwake() override;
    void Update() override { ExcuteTasks(); }
};

} // namespace Zor
