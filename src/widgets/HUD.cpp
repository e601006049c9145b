/*
 * Keeps the open frames in a list whose last element is the top one, and moves a shared background
 * button along with them. ShowFrame and HideCurrent mark the stack busy, so PollBackKey ignores
 * the back key until a completion callback or a background step ends it. AimBackgroundAtTop
 * matches the background's response to taps to the frame that is on top.
 */
#include "widgets/HUD.h"

#include "engine/ui/UiTweens.h"

#include <algorithm>

namespace Zor {

constexpr float kBackgroundFadeOut = 0.1f;

void FrameStack::ShowFrame(Ref<Frame> frame, bool anim, const Action& callback, bool deactiveCurrent,
                           bool overrideCurrent) {
    if (!frame) return Call(callback);
    // A frame that is listed but inactive, as deactiveCurrent alone leaves it, passes this check.
    // It is then taken from its old place and inserted anew, so it is not listed twice.
    if (std::ranges::count(activings, frame) > 0 && frame->IsActiveAndEnabled()) return Call(callback);
    std::erase(activings, frame);

    if (deactiveCurrent && HasActiving()) activings.back()->Hide(anim, {});
    // The frame beneath is not restored, as the new one is about to open. A background fade-out
    // started here is killed again by OpenBackground.
    if (overrideCurrent) HideCurrent(anim, {}, false);

    // Set after the calls above, because HideCurrent may end the busy state at once.
    StartBusy();
    const auto firstOnTop = std::ranges::find_if(activings, [](auto& open) { return open->staysOnTop; });
    // With [menu, alert] listed and only alert staying on top, a plain frame gives [menu, frame,
    // alert]. One that stays on top itself goes to the end.
    activings.insert(frame->staysOnTop ? activings.end() : firstOnTop, frame);
    frame->Show(anim, callback);
    if (!backgroundButton) return EndBusy();
    OpenBackground(anim, frame->AnimDuration());
}

void FrameStack::HideFrame(Ref<Frame> frame, bool anim, const Action& callback) {
    if (!frame) return Call(callback);
    std::erase(activings, frame);
    AimBackgroundAtTop();
    if (!frame->Owner().ActiveSelf()) return Call(callback);

    frame->Hide(anim, hud.WhileAlive([this, callback] {
        Call(callback);
        EndBusy();
    }));
    // The background stays up as long as another frame is listed.
    if (!HasActiving() && IsBackgroundUp()) CloseBackground(anim);
}

void FrameStack::HideCurrent(bool anim, const Action& calback, bool restorePrevious) {
    if (!HasActiving()) {
        Logs::Log("Nothing activing to Hide!");
        return Call(calback);
    }
    StartBusy();
    // Taken off first: the callback may run at once and change the stack.
    const Ref<Frame> top = activings.back();
    activings.pop_back();
    top->Hide(anim, calback);
    AimBackgroundAtTop();

    if (restorePrevious && HasActiving()) {
        // A page that is open already would never call back.
        if (activings.back()->IsOpen()) EndBusy();
        return activings.back()->Show(anim, hud.WhileAlive([this] { EndBusy(); }));
    }
    // Busy ends here only when no background is up; otherwise it ends once the background is
    // switched off.
    IsBackgroundUp() ? CloseBackground(anim) : EndBusy();
}

void FrameStack::HideAll(bool anim, const Action& hideAction) {
    activings.clear();
    for (const Ref<Frame>& frame : std::vector(frames))
        if (frame) frame->Hide(anim, {});
    EndBusy();
    Call(hideAction);
}

void FrameStack::OpenBackground(bool anim, float duration) {
    backgroundButton->Owner().SetActive(true);
    Ui::Image& image = *Ref<Ui::Image>(backgroundButton->GetImage());
    // A fade-out that is still running would end by switching the background off.
    Tweens::Kill(image);
    // Learned on the first animated opening. Until then an opening without animation leaves the
    // image's alpha untouched.
    if (anim && backgroundAlpha < 0) backgroundAlpha = image.color.a;

    const auto settle = [this] {
        AimBackgroundAtTop();
        EndBusy();
    };
    if (!anim && backgroundAlpha > 0) image.color.a = backgroundAlpha;
    if (!anim || backgroundAlpha <= 0) return settle();
    // Taps are off during the fade-in; settle turns them on again if the top frame allows it.
    backgroundButton->interactable = false;
    image.color.a = 0;
    Tweens::Fade(image, backgroundAlpha, duration).OnComplete(hud.WhileAlive(settle));
}

void FrameStack::CloseBackground(bool anim) {
    const auto close = [this] {
        backgroundButton->Owner().SetActive(false);
        EndBusy();
    };
    if (!anim || backgroundAlpha <= 0) return close();
    Ui::Image& image = *Ref<Ui::Image>(backgroundButton->GetImage());
    Tweens::Kill(image);
    Tweens::Fade(image, 0, kBackgroundFadeOut).SetRealTime().OnComplete(hud.WhileAlive(close));
}

void FrameStack::AimBackgroundAtTop() {
    if (backgroundButton) backgroundButton->interactable = HasActiving() && activings.back()->HideOnTapBg();
}

bool FrameStack::IsBackgroundUp() const {
    return backgroundButton && backgroundButton->Owner().ActiveSelf();
}

void FrameStack::ForceBind() {
    const std::vector<Frame*> found = hud.Owner().GetAllInChildren<Frame>();
    frames.assign(found.begin(), found.end());
    if (frames.empty()) Log::Error(hud.Owner().Name() + " No one frame was assign!");
}

void FrameStack::BindAllFrame() {
    if (frames.empty()) ForceBind();
}

void FrameStack::WireBackground() {
    if (backgroundButton) backgroundButton->onClick.Connect(hud, [this] { OnBack(); });
}

void FrameStack::PollBackKey() {
    if (isBusy || !Input::WasBackReleased()) return;
    if (HasActiving() && activings.back()->OnBackKey()) return;
    // With keepLastFrame set and two frames listed, the first press hides one and the next does
    // nothing.
    if (!(keepLastFrame && activings.size() == 1)) HideCurrent();
}

void FrameStack::ReportMissing(const std::type_info& type) const {
    Logs::LogError(hud.Owner().Name() + " Type " + QualifiedTypeName(type) + " was not assign!");
}

} // namespace Zor
