/*
 * Poses a set of joints by a looping or held state and blends from the pose on show whenever the
 * state changes. Play picks the state and restarts the blend; Update advances both clocks, asks
 * the state for its pose and writes the mixture to the nodes. Poses are offsets from the rest
 * places taken in the constructor, so the nodes must exist and stand at rest then.
 */
#include "engine/render/Animator.h"

#include "engine/base/Log.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float kBlendSeconds = 0.1f;

} // namespace

Animator::Animator(const std::vector<Ref<Node>>& nodes, std::vector<AnimationState> allStates)
    : states(std::move(allStates)) {
    if (states.empty()) throw std::invalid_argument("An animator needs a state");
    for (const Ref<Node>& node : nodes)
        joints.push_back({node, node->LocalPosition(), node->LocalRotation()});
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const auto found = std::ranges::find(states, state, &AnimationState::name);
    if (found == states.end()) return Log::Error("The animator has no state '" + std::string(state) + "'");
    current = found - states.begin();
    // Only the part within a loop counts: 1.25 becomes 0.25, and 1 becomes 0.
    phase = glm::fract(normalizedTime);
    blend = 0;
    for (Joint& joint : joints)
        joint.blendFrom = joint.shown;
}

void Animator::SetTrigger(std::string_view trigger) {
    if (trigger != CurrentState()) Play(trigger);
}

void Animator::Rewire(const NodeCopies& copies) {
    for (Joint& joint : joints)
        copies.Rewire(joint.node);
}

void Animator::Update() {
    const AnimationState& state = states[current];
    // A held pose that is fully blended in cannot change any more.
    if (state.duration <= 0 && blend >= 1) return;
    if (state.duration > 0) phase = glm::fract(phase + Time::Delta() / state.duration);
    blend = std::min(blend + Time::Delta() / kBlendSeconds, 1.f);

    // Every joint is put back to rest first, so a state need only set those it moves.
    wanted.assign(joints.size(), {});
    state.pose(phase, wanted);
    for (std::size_t i = 0; i < joints.size(); ++i) {
        Joint& joint = joints[i];
        if (!joint.node) continue;
        // After 0.04 seconds the blend is 0.4, which takes an offset from 2 towards 7 as far as 4.
        const JointPose pose{glm::mix(joint.blendFrom.offset, wanted[i].offset, blend),
                             glm::mix(joint.blendFrom.euler, wanted[i].euler, blend)};
        if (pose.offset != joint.shown.offset) joint.node->SetLocalPosition(joint.restPosition + pose.offset);
        if (pose.euler != joint.shown.euler)
            joint.node->SetLocalRotation(joint.restRotation * Euler(pose.euler));
        joint.shown = pose;
    }
}

} // namespace Engine
