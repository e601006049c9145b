/*
 * Builds the star popup in code and decides when it opens. Each request to show is counted for the
 * run, and the popup opens when the count reaches its turn or the caller forces it. A star pick
 * then either enables the rate button or, where there is none, submits itself. Submitting asks for
 * the store review only on the top star, and every submit ends in the close step, which runs the
 * caller's callback. The schedule lasts for the run, while the rated mark is kept in the secure
 * data.
 */
#include "shell/RatePopup.h"

#include "ads/AdsManager.h"
#include "analytics/RemoteConfig.h"
#include "analytics/RemoteKey.h"
#include "art/Layer.h"
#include "core/SecureData.h"
#include "engine/ui/Canvas.h"
#include "shell/review/InAppReview.h"
#include "widgets/Controls.h"

#include <fmt/format.h>

namespace Zor {
namespace {

using Core::Data::SecureData;

constexpr const char* kRatedKey = "UserRated";
constexpr int kStarCount = 5;
constexpr float kCloseButtonDelay = 1;
constexpr float kSubmitDelay = 1;

// These values hold until remote configuration replaces them.
struct Schedule {
    bool canShow = true;
    int showAtSesionTimes = 5;
    int currentSessionCount = 0;
};

/// Springs its node open each time it becomes active.
class PopIn : public Component {
    void OnEnable() override {
        // A button would otherwise take the small scale of its first frame for its resting one.
        if (auto* effect = Owner().Get<ButtonEffect>()) effect->SetOriginScale(Vector3(1));
        // A spring still running from an earlier activation would fight the new one over the
        // scale. Real time lets the new one play even when the time scale is 0.
        Tweens::Kill(Owner());
        Owner().SetLocalScale(0.6f);
        Tweens::Scale(Owner(), 1, 0.3f).SetEase(Ease::OutBack).SetRealTime();
    }
};

/// Greys its button out while that does not respond.
class GreyWhileOff : public Component {
    // Polled each frame, because `interactable` is a plain field that changes without a signal.
    void Update() override {
        const Ui::Button& button = *Owner().Get<Ui::Button>();
        for (Ui::Image* image : Owner().GetAllInChildren<Ui::Image>())
            image->greyScale = !button.interactable;
    }
};

} // namespace

void RatePopup::Build(Node& node) {
    using Ui::At;
    Ui::MakeCanvas(node, Art::Layer::kPopup);
    auto& popup = node.Add<RatePopup>();
    popup.mainPopup = Ui::AddBlocker(node, "MainPopup", Palette::kDim).Owner();

    Node& panel = Skin::AddPanel(*popup.mainPopup, "Panel", At({0, 40}, {900, 960})).Owner();
    panel.Add<PopIn>();
    Skin::AddTitle(panel, Palette::kGoldTone, "Rate us");
    Skin::AddIcon(panel, "emoji-love", At({0, 245}, Vector2(230)));
    Skin::AddBodyText(panel, "Question", At({0, 70}, {760, 80}), "How do you like Parkora?", 52);
    Node& row = Skin::AddWell(panel, "Stars", At({0, -90}, {800, 190})).Owner();
    for (int index = 0; index < kStarCount; ++index) {
        // Centres the row on the panel: with five stars the middle index is 2, so index 0 lands at
        // (0 - 2) * 150 = -300 and index 4 at 300.
        const Vector2 place((float(index) - (kStarCount - 1) / 2.f) * 150, 4);
        Ui::Button& star = WithEffect(Ui::AddButton(
            row, fmt::format("star{}", index + 1), At(place, Vector2(Skin::kTouchSize)), Skin::Icon("star")));
        star.onClick.Connect(popup, [&popup, index] { popup.OnClickStartButton(index); });
        popup.rateStars.push_back(star.GetImage());
    }
    popup.rateButton = WithEffect(
        Skin::AddButton(panel, "rateButton", At({0, -315}, {560, 170}), Palette::kGreenTone, "Rate"));
    popup.rateButton->Owner().Add<GreyWhileOff>();
    popup.closeButton = WithEffect(Skin::AddCloseButton(panel, "closeButton"));
    popup.closeButton->Owner().Add<PopIn>();
}

bool RatePopup::CanShow() {
    return PerRun<Schedule>().canShow;
}

void RatePopup::SetCanShow(bool value) {
    PerRun<Schedule>().canShow = value;
}

bool RatePopup::Rated() {
    return SecureData::HasKey(kRatedKey);
}

void RatePopup::SetRated() {
    SecureData::SetBool(kRatedKey, true);
}

void RatePopup::OnAwake() {
    RequestRemoteConfig();
    // Only the inner node is hidden. The popup's own node is left as it is, so the component can
    // go on counting calls.
    mainPopup->SetActive(false);
}

void RatePopup::OnEnable() {
    for (const Ref<Ui::Image>& star : rateStars) {
        star->color = kWhite;
        star->greyScale = true;
        star->raycastTarget = true;
    }
}

void RatePopup::Start() {
    closeButton->onClick.Connect(*this, [this] { OnClickCloseButton(); });
    if (rateButton) rateButton->onClick.Connect(*this, [this] { OnClickRateButton(); });
}

void RatePopup::RequestRemoteConfig() {
    RemoteConfig& config = *RemoteConfig::Instance();
    const RemoteKey& keys = *RemoteKey::Instance();
    config.AddDefault(keys.rating_popup, CanShow());
    config.AddDefault(keys.rating_location, PerRun<Schedule>().showAtSesionTimes);
    config.GetBoolAsync(keys.rating_popup, SetCanShow);
    config.GetLongAsync(keys.rating_location,
                        [](std::int64_t value) { PerRun<Schedule>().showAtSesionTimes = int(value); });
}

bool RatePopup::ShowIfAvailable(Action callback, bool forceShow) {
    // Counted before any test, so calls that are forced or switched off also bring the turn
    // nearer.
    const int count = ++PerRun<Schedule>().currentSessionCount;
    const int target = PerRun<Schedule>().showAtSesionTimes;
    Logs::Log(fmt::format("Rate Popup CanShow={0}: sesstionTimes={1}, target={2}", CanShow(), count, target));

    onCloseCallback = std::move(callback);
    if (!CanShow()) {
        // Switched off, the popup cannot show, so its close never comes; the callback stays in place
        // until the next call replaces it.
        Call(onCloseCallback);
        return false;
    }
    // The test is for one exact call. With a target of 5 the popup opens on the fourth, where 4 +
    // 1 equals 5, and the fifth call no longer matches. The count is at least 1 here, so a target
    // below 2 never matches.
    if (!forceShow && (Rated() || count + 1 != target)) {
        // The member is emptied before the callback runs, so a callback that asks for the popup
        // again can store a new one without having it wiped afterwards.
        Call(std::exchange(onCloseCallback, {}));
        return false;
    }
    if (!forceShow) Logs::Log(fmt::format("Rate Popup Show sesstionTimes={0}, target={1}", count, target));

    mainPopup->SetActive(true);
    // Switched off first so that the delayed activation enables it anew, which is what makes its
    // `PopIn` play.
    closeButton->Owner().SetActive(false);
    // Stays off until a star is picked, so the button cannot submit without a choice.
    if (rateButton) rateButton->interactable = false;
    CallLater("ShowCloseButton", kCloseButtonDelay, [this] { ShowCloseButton(); });
    return true;
}

void RatePopup::OnClickStartButton(int index) {
    starSelectedIdx = index;
    // With a visible rate button the player may still change the pick, so the stars stay tappable.
    // Without one the first pick is final: the stars stop taking taps, and only one submit is
    // scheduled.
    const bool confirms = rateButton && rateButton->Owner().IsActive();
    for (int i = 0; i < std::ssize(rateStars); ++i) {
        if (!confirms) rateStars[i]->raycastTarget = false;
        // `index` counts from 0: a tap on the third star gives 2, which lights stars 0 to 2 and
        // greys 3 and 4.
        rateStars[i]->greyScale = i > index;
    }
    if (confirms)
        rateButton->interactable = true;
    else
        CallLater("OnClickRateButton", kSubmitDelay, [this] { OnClickRateButton(); });
}

void RatePopup::OnClickRateButton() {
    if (starSelectedIdx >= std::ssize(rateStars) - 1) {
        AdsManager::SetPauseInsideApp(true);
        // `SetRated` is handed over as a callback, so the mark is left to the review request and
        // not set by the tap itself.
        InAppReview::Available().RequestNativeReview(SetRated);
    }
    OnClickCloseButton();
}

void RatePopup::OnClickCloseButton() {
    // Runs while the popup is still active, so `IsShowing()` is true inside the callback.
    Call(std::exchange(onCloseCallback, {}));
    mainPopup->SetActive(false);
}

} // namespace Zor
