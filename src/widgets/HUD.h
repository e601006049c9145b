#pragma once

#include "core/Singleton.h"
#include "engine/ui/Button.h"
#include "widgets/Frame.h"

namespace Zor {

/// The part of a `HUD` that does not depend on its type: the stack of open frames and the
/// background that dims the screen behind them.
class FrameStack {
public:
    /// Whether the back key leaves the last open frame open.
    bool keepLastFrame = true;
    /// Optional: covers the screen behind the frames; its image is what fades.
    Ref<Ui::Button> backgroundButton;
    /// The frames that can be shown; a builder ends with `BindAllFrame`.
    std::vector<Ref<Frame>> frames;
    /// The background's alpha when shown; while negative it is yet to be read from its image.
    float backgroundAlpha = -1;

    /// The first bound frame that is a `T`; empty, after an error line, when there is none.
    template <std::derived_from<Frame> T>
    Ref<T> Get() const {
        for (const Ref<Frame>& frame : frames)
            if (auto* match = dynamic_cast<T*>(frame.Get())) return match;
        ReportMissing(typeid(T));
        return nullptr;
    }

    /// `deactiveCurrent` hides the top frame, and `overrideCurrent` also takes it off the stack.
    template <std::derived_from<Frame> T>
    void Show(bool anim = true, Action callback = {}, bool deactiveCurrent = true,
              bool overrideCurrent = true) {
        ShowFrame(Get<T>(), anim, callback, deactiveCurrent, overrideCurrent);
    }
    template <std::derived_from<Frame> T>
    void Hide(bool anim = true, Action callback = {}) {
        HideFrame(Get<T>(), anim, callback);
    }
    template <std::derived_from<Frame> T>
    void ShowPage(bool fromLeft, Action callback = {}) {
        Show<T>(fromLeft, std::move(callback));
    }
    template <std::derived_from<Frame> T>
    void HidePage(bool toLeft, Action callback = {}) {
        Hide<T>(toLeft, std::move(callback));
    }

    void HideCurrent(bool anim = true, const Action& calback = {}, bool restorePrevious = true);
    /// Hides every bound frame, and leaves the background as it is.
    void HideAll(bool anim, const Action& hideAction = {});
    void OnBack() { HideCurrent(); }

    bool HasActiving() const { return !activings.empty(); }
    /// While it is busy the back key does nothing.
    bool IsBusy() const { return isBusy; }
    void SetIsBusy(bool busy) { isBusy = busy; }
    void StartBusy() { isBusy = true; }
    void EndBusy() { isBusy = false; }

    /// Binds the frames of the active children; `BindAllFrame` only if none is bound yet.
    void ForceBind();
    void BindAllFrame();

protected:
    explicit FrameStack(Component& hud) : hud(hud) {}
    ~FrameStack() = default;

    void WireBackground();
    void PollBackKey();

private:
    void ReportMissing(const std::type_info& type) const;
    void ShowFrame(Ref<Frame> frame, bool anim, const Action& callback, bool deactiveCurrent,
                   bool overrideCurrent);
    void HideFrame(Ref<Frame> frame, bool anim, const Action& callback);
    void OpenBackground(bool anim, float duration);
    void CloseBackground(bool anim);
    void AimBackgroundAtTop();
    bool IsBackgroundUp() const;

    Component& hud;
    std::vector<Ref<Frame>> activings;
    bool isBusy = false;
};

/// The one owner of a scene's frames. `K` is the concrete HUD.
template <class K>
class HUD : public SingletonBehaviour<K>, public FrameStack {
protected:
    HUD() : FrameStack(static_cast<Component&>(*this)) {}

    /// Runs just before the HUD's first frame.
    virtual void OnStart() = 0;

    void Update() override { PollBackKey(); }

private:
    void Start() final {
        WireBackground();
        OnStart();
    }
};

} // namespace Zor
