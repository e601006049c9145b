/*
 * Small display components that work independently of each other and share no state. Some act once
 * on waking or activation, some every frame, and others wait for their owner to call them. Those
 * that spread work over time use a routine, a delayed call or a tween.
 */
#include "widgets/DisplayHelpers.h"

#include "engine/host/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace {

constexpr float kWarpDelay = 0.1f;
constexpr float kTangentStep = 0.0001f;
constexpr float kFpsSmoothing = 0.1f;

} // namespace

namespace Zor {

void MatchWidthOrHeight::Awake() {
    auto* canvas = Owner().Get<Ui::Canvas>();
    if (!canvas) return;
    const float ratio = float(Screen::SafeArea().width) / float(Screen::SafeArea().height);
    canvas->SetMatchWidthOrHeight(ratio >= Size_10x16 ? 1 : 0);
    Logs::Log(fmt::format("{} Apply MatchWidthOrHeight={} safe area ratio={}", Owner().Name(),
                          canvas->MatchWidthOrHeight(), ratio));
}

void WarpText::OnEnable() {
    CallLater("DoWrapText", kWarpDelay, [this] { DoWrapText(); });
}

// Needs the keys sorted by time. Before the first key and after the last, the height stays at that
// key's value. A time that falls on a key starts the stretch after it, and two keys of equal time
// are passed together, so `span` is never zero.
float WarpText::HeightAt(float time) const {
    if (VertexCurve.empty()) return 0;
    const auto next = std::ranges::upper_bound(VertexCurve, time, {}, &Key::time);
    if (next == VertexCurve.begin()) return next->value * CurveScale;
    const Key& from = *std::prev(next);
    if (next == VertexCurve.end()) return from.value * CurveScale;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    // Adds the slopes to the smooth step between the values; it vanishes at both keys. With values
    // of 0, slopes of 1 and -1 and a span of 1, the middle is raised by 0.25 before `CurveScale`.
    const float bend = span * t * (1 - t) * (from.slope * (1 - t) - next->slope * t);
    return (glm::mix(from.value, next->value, glm::smoothstep(0.f, 1.f, t)) + bend) * CurveScale;
}

void WarpText::DoWrapText() {
    if (!m_TextComponent) m_TextComponent = Owner().Get<Ui::Label>();
    // From straight lines every time, or each activation would bend the text further.
    m_TextComponent->Rebuild();
    const Ui::Box bounds = m_TextComponent->TextBounds();
    for (Ui::Character& character : m_TextComponent->Characters()) {
        // The middle of the character on its baseline, the point it is turned around.
        const Vector2 mid{(character.corners[0].x + character.corners[2].x) / 2, character.baseline};
        // Runs from 0 at the left edge of the text to 1 at the right, the range in which the keys
        // are laid out.
        const float time = (mid.x - bounds.min.x) / bounds.Size().x;
        const float height = HeightAt(time);
        // The direction of the curve, taken from a tiny step ahead. The step is multiplied by the
        // text's width to be in the same units as the height.
        const Vector2 along =
            glm::normalize(Vector2(kTangentStep * bounds.Size().x, HeightAt(time + kTangentStep) - height));
        // A quarter turn from `along`. On a flat curve they are (1, 0) and (0, 1), and the
        // character is moved without turning.
        const Vector2 up{-along.y, along.x};
        for (Vector2& corner : character.corners)
            corner = mid + Vector2(0, height) + along * (corner.x - mid.x) + up * (corner.y - mid.y);
    }
}

void MySortingOrder::UpdateSortingOrder() {
    // Without a drawable on the node itself, its children are left alone too.
    if (!Owner().Get<Drawable>()) return;
    for (Drawable* renderer : Owner().GetAllInChildren<Drawable>())
        renderer->SetSortingOrder(sortingOrder);
}

Material& FillAmount3D::Mat() const {
    return Ref<MeshRenderer>(Owner().Get<MeshRenderer>())->FirstMaterial();
}

float FillAmount3D::CurrentAmount() const {
    return Mat().GetFloat(MatProperty);
}

// The target is held between 0 and 1. With a duration, an inactive node only records it and its
// material stays as it was.
void FillAmount3D::DoFillAmount(float value, float duration) {
    targetAmount = std::clamp(value, 0.f, 1.f);
    if (duration == 0) {
        Mat().SetFloat(MatProperty, targetAmount);
    } else if (Owner().IsActive()) {
        StopAllRoutines();
        StartRoutine(Fill(duration));
    }
}

Routine FillAmount3D::Fill(float duration) {
    // Starts from what the material shows, so a fill that replaces another goes on without a jump.
    const float start = CurrentAmount();
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        Mat().SetFloat(MatProperty, glm::mix(start, targetAmount, std::min(elapsed / duration, 1.f)));
        co_await Wait::NextFrame();
    }
    Mat().SetFloat(MatProperty, targetAmount);
}

void Callback::Start() {
    const auto fire = [this] { DoSomething(); };
    loop ? CallRepeating("DoSomething", delayFirst, loopDuration, fire)
         : CallLater("DoSomething", delayFirst, fire);
}

void Rotator::Update() {
    // The turn is applied once a frame, with no regard to how long the frame took. Multiplied on
    // the right it goes about the node's own axes; on the left, as below, about those of the
    // world.
    if (rotateSpace == SpaceEnum::Local) Owner().SetLocalRotation(Owner().LocalRotation() * Euler(speed));
    if (rotateSpace == SpaceEnum::World) Owner().SetRotation(Euler(speed) * Owner().Rotation());
}

} // namespace Zor

// Shrinks the objects to nothing and lets them grow one after another: with a delay of 0.1 they
// start at 0, 0.1 and 0.2. An empty entry still takes up its turn.
void TransitionUI::InvokeTransition() {
    for (int index = 0; index < std::ssize(tfTransitions); ++index) {
        if (tfTransitions[index]) tfTransitions[index]->SetLocalScale(0);
        TransitionPerObject(index, float(index) * delayPerTime);
    }
}

void TransitionUI::TransitionPerObject(int index, float delayTime) {
    Tweens::DelayedCall(*this, delayTime, [this, node = tfTransitions.at(index)] {
        // Checked when the delay is over, as the object may be gone by then.
        if (node) Tweens::Scale(*node, 1, animTime).SetEase(ease);
    }).SetRealTime();
}

namespace Velmora {

void FPSCounter::Awake() {
    if (Zor::ZorConfig::CheatEnable()) return;
    // Switched off before being destroyed, so that it is out of sight at once.
    Owner().SetActive(false);
    Owner().Destroy();
}

void FPSCounter::Update() {
    if (!displayFps) return;
    // Moves a tenth of the way to the latest frame time, which steadies the number: from 0.02, a
    // frame of 0.03 gives 0.021, shown as 47.
    deltaTime += (Time::Delta() - deltaTime) * kFpsSmoothing;
    // Until some time has passed there is nothing to divide by, and `fps` keeps its value.
    if (deltaTime > 0) fps = std::floor(1 / deltaTime);
    displayFps->SetText(fmt::format(fmt::runtime(fpsText), std::min(fps, maxFps)));
}

} // namespace Velmora
