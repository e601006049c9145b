#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// Runs the routines and named delayed calls of all components. For the engine's own use.
///
/// Stopping only marks an entry, and `Sweep` frees it between frames, so an entry may stop itself.
class Scheduler {
public:
    enum class Phase { PhysicsStep, Update, EndOfFrame };

    RoutineId Start(const Component& owner, Routine routine);
    void Stop(RoutineId routine);
    void StopAll(const Component& owner);
    void Resume(Phase phase);

    /// An `interval` below 0 means a single call.
    void AddCall(const Component& owner, std::string_view name, float delay, float interval, Action action);
    /// No name means every call of the owner.
    void CancelCalls(const Component& owner, std::optional<std::string_view> name);
    bool HasCall(const Component& owner, std::string_view name) const;
    void RunDueCalls();

    void Sweep();
    void Clear();

private:
    struct Run {
        RoutineId id;
        ObjectId owner;
        std::vector<Routine> stack;
        Wait wait{};
        double due = 0;
        std::uint64_t waitFrame = 0;
        bool stopped = false;

        bool IsLive() const { return !stopped && owner.IsAlive(); }
        bool IsDue(Phase phase) const;
        void Advance();
    };

    struct DelayedCall {
        ObjectId owner;
        std::string name;
        double due;
        float interval;
        Action action;
        bool stopped = false;

        bool IsLive() const { return !stopped && owner.IsAlive(); }
    };

    std::vector<std::unique_ptr<Run>> runs;
    std::vector<std::unique_ptr<DelayedCall>> calls;
    std::uint64_t lastId = 0;
};

} // namespace Engine
