/*
 * Drives the loading bar and its cycling caption. SetProgress sets the fill at once and moves the
 * handle with it, while DoFill and the fades leave the work to tweens, stopping earlier ones on
 * the same graphic first. The caption restarts from its first message whenever its node becomes
 * active, and its repeating call ends when the node is switched off.
 */
#include "shell/loading/LoadingProgressBar.h"

#include "engine/ui/UiTweens.h"

#include <algorithm>

namespace Zor {

constexpr float kMessageSeconds = 0.5f;

void LoadingText::OnEnable() {
    if (message.empty()) message = {"Loading", "Loading.", "Loading..", "Loading..."};
    idx = 0;
    UpdateText();
    CallRepeating("UpdateText", kMessageSeconds, kMessageSeconds, [this] { UpdateText(); });
}

void LoadingText::UpdateText() {
    if (!text || message.empty()) return;
    // Wraps before reading, because the increment below may leave the index at the size: with four
    // messages, 4 becomes 0.
    idx %= message.size();
    text->SetText(message[idx++]);
}

void LoadingText::FadeIn(float duration, float toAlpha) {
    // Two running tweens would otherwise both drive the alpha.
    Tweens::Kill(*text);
    Tweens::Fade(*text, toAlpha, duration);
}

Ref<Ui::Image> LoadingProgressBar::Background() {
    if (!bg) bg = Owner().Get<Ui::Image>();
    return bg;
}

float LoadingProgressBar::CurrentProgressOffset() const {
    return progressFill ? CurrentProgress() * progressFill->Rect().Size().x : 0;
}

void LoadingProgressBar::SetProgress(float progress, bool showText) {
    // An inactive bar is shown first, which also settles whether the caption is visible.
    if (!Owner().ActiveSelf()) Show(showText);
    progressFill->fillAmount = std::clamp(progress, 0.f, 1.f);
    UpdateHandleIcon();
}

void LoadingProgressBar::DoFill(float progress, float duration) {
    Tweens::Kill(*progressFill);
    Tweens::FillAmount(*progressFill, progress, duration);
    UpdateHandleIcon();
}

void LoadingProgressBar::Show(bool showText) {
    Owner().SetActive(true);
    showText ? loadingText->Show() : loadingText->Hide();
}

void LoadingProgressBar::Hide() {
    Owner().SetActive(false);
    loadingText->Hide();
    progressFill->fillAmount = 0;
}

void LoadingProgressBar::FadeTo(float alpha, float duration) {
    loadingText->FadeIn(duration, alpha);
    for (const Ref<Ui::Image>& image : {progressFill, handlerIcon, Background()}) {
        // The handle's icon and the background may be missing, and are then passed over.
        if (!image) continue;
        Tweens::Kill(*image);
        Tweens::Fade(*image, alpha, duration);
    }
}

// Sets the alpha at once and does not stop a running fade.
void LoadingProgressBar::SetAlpha(float alpha) {
    for (Ui::Graphic* graphic : Owner().GetAllInChildren<Ui::Graphic>(true))
        graphic->color.a = alpha;
}

void LoadingProgressBar::UpdateHandleIcon() {
    if (!handerTf && handlerIcon) handerTf = handlerIcon->Rect();
    if (!handerTf) return;
    // Switches the handle on again, so HideHandler lasts only until the next update of the
    // progress.
    handerTf->Owner().SetActive(true);
    // Adding the left edge of the handle's own rectangle takes its width and pivot into account. A
    // handle 100 wide with a centred pivot has its edge at -50, so a fill of 400 puts it at 350.
    // The height is kept.
    handerTf->SetAnchoredPosition(
        {handerTf->Rect().min.x + CurrentProgressOffset(), handerTf->AnchoredPosition().y});
}

void LoadingProgressBar::HideHandler() {
    if (handerTf) handerTf->Owner().SetActive(false);
}

} // namespace Zor
