#pragma once

#include "engine/scene/Node.h"

#include <span>

namespace Engine {

/// Where a joint stands, relative to its place at rest.
struct JointPose {
    Vector3 offset;
    Vector3 euler;
};

/// A named state of an animator.
struct AnimationState {
    std::string name;
    /// The seconds that one loop takes; 0 for a pose that is held.
    float duration = 0;
    /// Sets the joints, which come at rest, for a phase from 0 to 1.
    std::function<void(float phase, std::span<JointPose> joints)> pose;
};

/// Poses some nodes, in game time, by one of its states. It starts in the first, and a change of
/// state blends over a moment. An unknown name logs an error and changes nothing.
class Animator : public Component {
public:
    /// The joints are at rest where they stand now.
    Animator(const std::vector<Ref<Node>>& joints, std::vector<AnimationState> states);

    /// Enters the state at `normalizedTime`, counted in loops.
    void Play(std::string_view state, float normalizedTime = 0);
    /// A trigger is named after the state that it leads to, which it does not restart.
    void SetTrigger(std::string_view trigger);

    const std::string& CurrentState() const { return states[current].name; }

protected:
    std::unique_ptr<Component> Copy() const override { return std::make_unique<Animator>(*this); }
    void Rewire(const NodeCopies& copies) override;

private:
    struct Joint {
        Ref<Node> node;
        Vector3 restPosition;
        Quaternion restRotation;
        JointPose shown;
        JointPose blendFrom;
    };

    void Update() override;

    std::vector<Joint> joints;
    std::vector<AnimationState> states;
    std::vector<JointPose> wanted;
    std::size_t current = 0;
    float phase = 0;
    float blend = 0;
};

} // namespace Engine
