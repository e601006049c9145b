#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "widgets/BageIcon.h"

namespace Zor {

/// The feel of the `Ui::Button` on its node: it swells while pressed, clicks, and can pulse for
/// attention, all in real time. A copy keeps the feel, but not what a derived button does.
class ButtonEffect : public Component, public PointerListener {
public:
    bool playSound = true;
    bool scaleEffect = true;
    bool isAttention = false;
    /// Whether a click calls `OnClickButton`.
    bool autoAssignOnClick = true;

    /// For a tab: its two looks, and the time in which `unselect` moves between their places.
    float selectAnimTime = 0.1f;
    Ref<Ui::RectTransform> selecting;
    Ref<Ui::RectTransform> unselect;

    Ref<Ui::Button> Button() const { return Owner().Get<Ui::Button>(); }
    bool CanTouch() const;

    /// A listener lasts until its `owner` is gone or removed.
    void AddListener(const Object& owner, Action action) {
        Button()->onClick.Connect(owner, std::move(action));
    }
    void RemoveListener(const Object& owner) { Button()->onClick.Disconnect(owner); }
    void RemoveAllListener() { Button()->onClick.Clear(); }

    /// Pulses for as long as the button is interactable.
    void RunAttention();
    /// Rests until the next press or `RunAttention`.
    void StopAttention();
    /// The scale at rest; unless it is set, the one that the node has on its first frame.
    void SetOriginScale(Vector3 scale);
    void SetSelecting(bool selecting, bool scaleEffect);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    virtual void OnStart() {}
    virtual void OnClickButton() {}

private:
    void Start() final;
    std::unique_ptr<Component> Copy() const override { return std::make_unique<ButtonEffect>(*this); }
    void Rewire(const NodeCopies& copies) override;

    Tween ScaleTo(float share, float duration);

    Vector3 originScale{1};
    bool originScaleSet = false;
    bool originPosCached = false;
    Vector2 originPosSelecting;
    Vector2 originPosUnSelect;
    Ref<BageIcon> badge;
};

/// An on/off switch. A click does not change it: its owner does.
class ToggleEffect : public ButtonEffect {
public:
    /// Optional: the sliding knob.
    Ref<Ui::RectTransform> dotIcon;
    Color onColor = kWhite;
    Color offColor = kWhite;
    Ui::Sprite onSprite;
    Ui::Sprite offSprite;

    bool State() const { return state; }
    void SetState(bool on);
    /// The same with no movement.
    void Preview(bool on);

private:
    float KnobX() const;
    void Dress(bool on);

    bool state = true;
};

} // namespace Zor
