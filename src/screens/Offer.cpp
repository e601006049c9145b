/*
 * Runs the buttons and the coin payment of an offer. The video and coin buttons widen into view,
 * while the exit button is set to hidden, fading in or ready by one shared helper. Payment takes
 * two calls: CanAfford, then Charge.
 */
#include "screens/Offer.h"

#include "ads/AdsManager.h"
#include "engine/ui/UiTweens.h"
#include "player/UserData.h"
#include "widgets/NoticeText.h"

namespace Tovrin::Parkora::Offer {
namespace {

constexpr float kVideoButtonSeconds = 0.3f;
constexpr float kCoinButtonSeconds = 0.2f;
constexpr float kExitFadeSeconds = 0.5f;

Tween Widen(Node& node, float seconds) {
    // A pulse still running would fight the widening over the same scale, so it is stopped first.
    if (auto* effect = node.Get<ButtonEffect>()) {
        effect->SetOriginScale(Vector3(1));
        effect->StopAttention();
    }
    node.SetActive(true);
    node.SetLocalScale({0, 1, 1});
    return Tweens::Scale(node, 1, seconds).SetEase(Ease::Linear);
}

/// Answers the button's group, at rest.
Ui::CanvasGroup& SetExitButton(Ui::Button& button, bool active, bool ready) {
    auto& group = button.Owner().GetOrAdd<Ui::CanvasGroup>();
    // Ends an earlier fade, which would otherwise go on changing the alpha set below.
    Tweens::Kill(group);
    group.alpha = ready ? 1 : 0;
    button.interactable = ready;
    button.Owner().SetActive(active);
    return group;
}

} // namespace

void RevealVideoButton(ButtonEffect& button) {
    // The button may be destroyed before the tween ends; WhileAlive guards the captured reference.
    Widen(button.Owner(), kVideoButtonSeconds).OnComplete(button.WhileAlive([&button] {
        button.RunAttention();
    }));
}

void RevealCoinButton(Ui::Button& button) {
    Widen(button.Owner(), kCoinButtonSeconds);
}

void WithholdExitButton(Ui::Button& button) {
    SetExitButton(button, false, false);
}

void FadeInExitButton(Ui::Button& button) {
    Tweens::Fade(SetExitButton(button, true, false), 1, kExitFadeSeconds)
        .SetEase(Ease::Linear)
        .OnComplete(button.WhileAlive([&button] { button.interactable = true; }));
}

void ShowExitButton(Ui::Button& button) {
    SetExitButton(button, true, true);
}

bool CanAfford(std::uint64_t price) {
    if (UserData::CurrentCoin() >= price) return true;
    if (const Ref<NoticeText> toast = NoticeText::Instance()) toast->ShowNotice("Coin not enough!");
    return false;
}

void Charge(std::uint64_t price) {
    // Call only after CanAfford has said yes: the balance is unsigned, so 50 minus 80 would wrap
    // to a huge number.
    UserData::SetCoin(UserData::CurrentCoin() - price);
}

bool IsAwaitingAd() {
    return AdsManager::Instance()->IsAdShowing();
}

} // namespace Tovrin::Parkora::Offer
