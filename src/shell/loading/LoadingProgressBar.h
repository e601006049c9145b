#pragma once

#include "core/Zor.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Zor {

/// A caption that cycles through its messages, in game time.
class LoadingText : public Component {
public:
    Ref<Ui::Label> text;
    /// When empty: "Loading" with none to three dots.
    std::vector<std::string> message;

    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
    void FadeIn(float duration, float toAlpha = 1);
    void FadeOut(float duration) { FadeIn(duration, 0); }
    void UpdateText();

private:
    void OnEnable() override;
    void OnDisable() override { CancelAllCalls(); }

    std::size_t idx = 0;
};

/// A bar with a caption, and a handle at the end of its fill. It moves in game time.
class LoadingProgressBar : public Component {
public:
    Ref<LoadingText> loadingText;
    Ref<Ui::Image> progressFill;
    /// Optional. When unset, `handerTf` is the rectangle of `handlerIcon`.
    Ref<Ui::Image> handlerIcon;
    Ref<Ui::RectTransform> handerTf;
    /// When unset, the image on this node.
    Ref<Ui::Image> bg;

    Ref<Ui::Image> Background();
    float CurrentProgress() const { return progressFill ? progressFill->fillAmount : 0; }
    /// The length of the fill, in canvas units.
    float CurrentProgressOffset() const;

    /// Shows the bar if it is hidden; only then does `showText` count.
    void SetProgress(float progress, bool showText);
    /// The handle does not follow this movement.
    void DoFill(float progress, float duration);
    void Show(bool showText);
    /// Also empties the bar.
    void Hide();
    void FadeIn(float duration) { FadeTo(1, duration); }
    void FadeOut(float duration) { FadeTo(0, duration); }
    void SetAlpha(float alpha);
    void UpdateHandleIcon();
    void HideHandler();

private:
    void FadeTo(float alpha, float duration);
};

} // namespace Zor
