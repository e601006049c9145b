#pragma once

#include "core/Zor.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Zor {

class IFrame {
public:
    virtual void Show(bool animate, Action callback) = 0;
    virtual void Hide(bool animate, Action callback) = 0;

protected:
    ~IFrame() = default;
};

/// A screen or popup that scales up as it opens and down as it closes. It moves
/// in real time; its background fades in game time.
class Frame : public Component, public IFrame {
public:
    /// Whether a tap on the HUD's background closes it.
    bool hideOnTapBg = false;
    /// Whether it keeps the top of the stack when a frame that does not is shown beside it.
    bool staysOnTop = false;
    /// Optional: the frame's own background.
    Ref<Ui::Image> bg;
    /// The part that moves. When unset: the only child, or else the frame's own node.
    Ref<Node> mainFrame;
    Ease showType = Ease::OutBack;
    float animTime = 0.3f;
    /// The background's alpha when shown; while negative it is yet to be read from `bg`.
    float bgAlpha = -1;

    Node& MainFrame();
    float AnimDuration() const { return animTime; }
    bool HideOnTapBg() const { return hideOnTapBg; }
    /// Active, and not on its way out. A closing frame's buttons do not respond.
    bool IsOpen() const { return Owner().ActiveSelf() && !closing; }

    /// `callback` runs when the movement ends, or at once if there is nothing to do. A frame that
    /// is shown while it closes opens again.
    void Show(bool animate, Action callback) override;
    void Hide(bool animate, Action callback) override;

    /// Offers the top frame the back key. One that answers true has dealt with it, and stays.
    virtual bool OnBackKey() { return false; }

protected:
    /// These stop the running movement and start the background's fade.
    void BeginOpening(bool animate);
    void BeginClosing();
    /// Deactivates the node, unless the frame has been opened again.
    void FinishClosing();

private:
    void StopMovement();
    void SetClosing(bool closing);

    bool closing = false;
};

/// A frame that slides in from the side. Its flags are directions, and a call that finds nothing
/// to do does not run its callback.
class Page : public Frame {
public:
    void Show(bool fromLeft, Action callback) override;
    void Hide(bool toLeft, Action callback) override;

protected:
    Page() = default;

private:
    Tween SlideTo(float x);
};

} // namespace Zor
