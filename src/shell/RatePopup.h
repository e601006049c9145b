#pragma once

#include "core/Singleton.h"
#include "engine/ui/Button.h"

namespace Zor {

/// Asks for one to five stars, at most once in a run. The top star leads on to the store's review,
/// after which the player is never asked again.
class RatePopup : public SingletonBehaviourResourcesDontDestroy<RatePopup> {
public:
    static void Build(Node& node);

    Ref<Node> mainPopup;
    /// Optional: without it, a pick submits itself after a second.
    Ref<Ui::Button> rateButton;
    Ref<Ui::Button> closeButton;
    std::vector<Ref<Ui::Image>> rateStars;

    static bool CanShow();
    static void SetCanShow(bool value);
    static bool Rated();
    static void SetRated();
    bool IsShowing() const { return mainPopup->IsActive(); }

    /// Counts the call, and shows the popup if this is its turn. `callback` runs when the popup
    /// closes, or at once if it does not show.
    bool ShowIfAvailable(Action callback = {}, bool forceShow = false);

    void OnClickStartButton(int index);
    void OnClickRateButton();
    void OnClickCloseButton();
    void ShowCloseButton() { closeButton->Owner().SetActive(true); }
    void RequestRemoteConfig();

private:
    void OnAwake() override;
    void OnEnable() override;
    void Start() override;

    int starSelectedIdx = 0;
    Action onCloseCallback;
};

} // namespace Zor
