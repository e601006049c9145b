/*
 * Drives the scale of a button through press, release and attention pulse, and the two looks of
 * tabs and switches. Each scale animation first kills the one before it on the node and aims at a
 * share of `originScale`, so interrupted animations never add up to a wrong size. `Start` records
 * that scale, finds the badge and connects the click.
 */
#include "widgets/ButtonEffect.h"

#include "engine/ui/UiTweens.h"
#include "widgets/SFX.h"

namespace Zor {
namespace {

constexpr float kPressedScale = 1.1f;
constexpr float kPressSeconds = 0.2f;
constexpr float kReleaseSeconds = 0.1f;

constexpr float kPulseLow = 0.97f;
constexpr float kPulseHigh = 1.03f;
constexpr float kPulseSeconds = 0.5f;

constexpr float kSelectedScale = 1.58f;

/// In widths of the knob, to either side.
constexpr float kKnobTravel = 0.6f;
constexpr float kKnobSeconds = 0.1f;

} // namespace

void ButtonEffect::Start() {
    if (!originScaleSet) originScale = Owner().LocalScale();
    badge = Owner().GetInChildren<BageIcon>();
    if (isAttention) RunAttention();
    if (autoAssignOnClick && Button()) AddListener(*this, [this] { OnClickButton(); });
    // Comes last, so a derived button finds the scale, badge and click already set up.
    OnStart();
}

// A copied component still refers to the looks of the original. `badge` is not handled here, since
// `Start` looks it up.
void ButtonEffect::Rewire(const NodeCopies& copies) {
    copies.Rewire(selecting);
    copies.Rewire(unselect);
}

bool ButtonEffect::CanTouch() const {
    return Button() && Button()->interactable;
}

// A share of the resting scale, not of the present one: with a rest of 0.8, a press aims at 0.88.
Tween ButtonEffect::ScaleTo(float share, float duration) {
    return Tweens::Scale(Owner(), originScale * share, duration).SetRealTime();
}

void ButtonEffect::OnPointerDown(const PointerEvent&) {
    if (!CanTouch() || !scaleEffect) return;
    Tweens::Kill(Owner());
    ScaleTo(kPressedScale, kPressSeconds);
}

void ButtonEffect::OnPointerUp(const PointerEvent&) {
    if (!CanTouch() || !scaleEffect) return;
    Tweens::Kill(Owner());
    // The press killed the pulse, so it is taken up again once the button is back at rest.
    ScaleTo(1, kReleaseSeconds).OnComplete(WhileAlive([this] {
        if (isAttention) RunAttention();
    }));
}

void ButtonEffect::OnPointerClick(const PointerEvent&) {
    if (!CanTouch()) return;
    // This flag governs the vibration as well as the sound.
    if (playSound) {
        SFX::Instance()->PlaySound(SoundEvent::ButtonClicked, 1);
        SFX::Instance()->VibrateSelection();
    }
    if (badge) badge->Hide();
}

// Each round takes a second and ends by calling this again, so a button that was disabled
// meanwhile stops at that check.
void ButtonEffect::RunAttention() {
    if (!CanTouch()) return;
    isAttention = true;
    Tweens::Kill(Owner());
    ScaleTo(kPulseLow, kPulseSeconds).OnComplete(WhileAlive([this] {
        ScaleTo(kPulseHigh, kPulseSeconds).OnComplete(WhileAlive([this] { RunAttention(); }));
    }));
}

// Leaves `isAttention` set, which is why releasing the next press starts the pulse again.
void ButtonEffect::StopAttention() {
    Tweens::Kill(Owner());
    Owner().SetLocalScale(originScale);
}

void ButtonEffect::SetOriginScale(Vector3 scale) {
    originScale = scale;
    originScaleSet = true;
}

void ButtonEffect::SetSelecting(bool selected, bool scaleEffect) {
    // The places are read once, before the first move, because `unselect` itself is moved
    // afterwards.
    if (!std::exchange(originPosCached, true)) {
        originPosSelecting = selecting->AnchoredPosition();
        originPosUnSelect = unselect->AnchoredPosition();
    }
    const auto showLook = WhileAlive([this, selected] {
        selecting->Owner().SetActive(selected);
        unselect->Owner().SetActive(!selected);
    });
    // Stops a move still under way, whose end could otherwise show the look of the earlier choice.
    Tweens::Kill(unselect->Owner());
    const float y = selected ? originPosSelecting.y : originPosUnSelect.y;
    Tween move = Tweens::AnchoredMove(*unselect, Tweens::Axis::Y, y, selectAnimTime);
    // When selected, `unselect` first slides to the place of `selecting` and then gives way to it.
    // When deselected it has to be visible at once, to be seen sliding back.
    if (selected)
        move.OnComplete(showLook);
    else
        Call(showLook);
    if (scaleEffect) unselect->Owner().SetLocalScale(selected ? kSelectedScale : 1);
}

void ToggleEffect::SetState(bool on) {
    Dress(on);
    if (dotIcon) Tweens::AnchoredMove(*dotIcon, Tweens::Axis::X, KnobX(), kKnobSeconds);
}

void ToggleEffect::Preview(bool on) {
    Dress(on);
    if (dotIcon) dotIcon->SetAnchoredPosition({KnobX(), dotIcon->AnchoredPosition().y});
}

// Reads `state`, so `Dress` has to run before it. A knob 50 wide rests at 30 or -30.
float ToggleEffect::KnobX() const {
    return (state ? kKnobTravel : -kKnobTravel) * dotIcon->Size().x;
}

void ToggleEffect::Dress(bool on) {
    state = on;
    if (Ui::Image* image = Button()->GetImage()) {
        image->overrideSprite = on ? onSprite : offSprite;
        image->color = on ? onColor : offColor;
    }
    // Otherwise a slide under way would carry the knob off from where `Preview` puts it.
    if (dotIcon) Tweens::Kill(dotIcon->Owner());
}

} // namespace Zor
