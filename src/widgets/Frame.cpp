/*
 * Opens and closes frames by tweening their moving part while the background image fades
 * alongside. Frame scales and Page slides, but both go through BeginOpening or BeginClosing, which
 * set the closing flag and stop running tweens before new ones start. The node stays active until
 * an animated close completes; FinishClosing then switches it off only if the flag is still set.
 */
#include "widgets/Frame.h"

#include "engine/ui/UiTweens.h"

namespace Zor {
namespace {

constexpr float kOpeningScale = 0.5f;

float PageOffset(bool left) {
    return left ? -Ui::kReferenceResolution.x : Ui::kReferenceResolution.x;
}

} // namespace

Node& Frame::MainFrame() {
    // The choice is stored, so children added after the first call do not change it.
    if (!mainFrame) mainFrame = Owner().Children().size() == 1 ? Owner().Children().front() : &Owner();
    return *mainFrame;
}

void Frame::Show(bool animate, Action callback) {
    if (IsOpen()) return Call(callback);
    BeginOpening(animate);
    MainFrame().SetLocalScale(animate ? kOpeningScale : 1);
    if (!animate) return Call(callback);
    Tweens::Scale(MainFrame(), 1, animTime).SetEase(showType).SetRealTime().OnComplete(std::move(callback));
}

void Frame::Hide(bool animate, Action callback) {
    if (!animate || !Owner().ActiveSelf()) {
        Owner().SetActive(false);
        return Call(callback);
    }
    BeginClosing();
    Tweens::Scale(MainFrame(), 0, animTime).SetRealTime().OnComplete(WhileAlive([this, callback] {
        FinishClosing();
        Call(callback);
    }));
}

void Frame::StopMovement() {
    Tweens::Kill(MainFrame());
    if (!bg) return;
    // Read once, while still negative: a later call may come in the middle of a fade, when the
    // image's alpha is not the shown value.
    if (bgAlpha < 0) bgAlpha = bg->color.a;
    Tweens::Kill(*bg);
}

void Frame::SetClosing(bool closing) {
    this->closing = closing;
    Owner().GetOrAdd<Ui::CanvasGroup>().interactable = !closing;
}

void Frame::BeginOpening(bool animate) {
    SetClosing(false);
    Owner().SetActive(true);
    StopMovement();
    if (!bg) return;
    // StopMovement has to come first, or this 0 would be read back as the shown alpha.
    bg->color.a = animate ? 0 : bgAlpha;
    if (animate) Tweens::Fade(*bg, bgAlpha, animTime);
}

void Frame::BeginClosing() {
    SetClosing(true);
    StopMovement();
    if (bg) Tweens::Fade(*bg, 0, animTime);
}

void Frame::FinishClosing() {
    if (!closing) return;
    SetClosing(false);
    Owner().SetActive(false);
}

void Page::Show(bool fromLeft, Action callback) {
    if (IsOpen()) return;
    BeginOpening(true);
    auto& rect = Ui::RectTransform::Of(MainFrame());
    rect.SetAnchoredPosition({PageOffset(fromLeft), rect.AnchoredPosition().y});
    SlideTo(0).OnComplete(std::move(callback));
}

void Page::Hide(bool toLeft, Action callback) {
    if (!Owner().ActiveSelf()) return;
    BeginClosing();
    SlideTo(PageOffset(toLeft)).OnComplete(WhileAlive([this, callback] {
        // The callback runs while the page still counts as closing. If it shows the page again,
        // the flag is cleared and FinishClosing leaves the node active.
        Call(callback);
        FinishClosing();
    }));
}

Tween Page::SlideTo(float x) {
    return Tweens::AnchoredMove(Ui::RectTransform::Of(MainFrame()), Tweens::Axis::X, x, animTime)
        .SetEase(showType)
        .SetRealTime();
}

} // namespace Zor
