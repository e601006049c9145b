/*
 * Builds the bar of a running level and plays the entrance of a hard one. `AddIngameUI` creates
 * the nodes and fills the references, which the methods then use unchecked. `Start` shows the
 * normal or the hard ribbon, and on a hard level it begins a chain of animations: the announcement
 * grows, shakes and shrinks, its icon flies to the ribbon, and a flash and a flame come on there.
 * Apart from that chain, the booster row is placed again when the bar is shown and when the height
 * of the ad banner changes.
 */
#include "screens/ingame/IngameUI.h"

#include "ads/AdsManager.h"
#include "analytics/Tracking.h"
#include "engine/ui/UiTweens.h"
#include "game/level/LevelCtrl.h"
#include "player/UserData.h"
#include "screens/Popup.h"
#include "screens/boosters/BoosterButton.h"
#include "screens/ingame/HudButtons.h"

namespace Tovrin::Parkora {
namespace {

using Ui::At;
namespace Anchor = Ui::Anchor;

constexpr Vector3 kFullTurn{0, 0, 360};
constexpr float kGlowSeconds = 4;
constexpr float kGrowSeconds = 1;
constexpr Vector3 kShake{0, 0, 3};
constexpr float kShakeSeconds = 0.15f;
constexpr int kShakes = 5;
constexpr float kShrinkSeconds = 0.7f;
constexpr float kIconFlightSeconds = 0.3f;

constexpr float kBarY = -95;
// Shared by both ribbons, of which `OnInit` shows one, so the level number sits at the same height
// on normal and hard levels.
constexpr Ui::Placement kLevelPlace = At(Anchor::kTop, {0, kBarY}, {340, 112});

/// A flash that spreads and fades as its node becomes active.
class Impact : public Component {
    void OnEnable() override {
        Tweens::Scale(Owner(), 3.5f, 0.5f);
        Tweens::Fade(*Owner().Get<Ui::Image>(), 0, 0.5f).SetEase(Ease::InQuad);
    }
};

/// A flame that springs up as its node becomes active, and then wavers.
class Flame : public Component {
    void OnEnable() override {
        Owner().SetLocalScale(0);
        // The waver waits for the end of the growth because both animate the same scale and would
        // otherwise pull against each other.
        Tweens::Scale(Owner(), 1, 0.3f).SetEase(Ease::OutBack).OnComplete([this] {
            Tweens::Scale(Owner(), {0.94f, 1.08f, 1}, 0.35f)
                .SetEase(Ease::InOutSine)
                .SetLoops(Tween::kForever, LoopType::Yoyo);
        });
    }
};

void AddHardLevelLook(IngameUI& bar) {
    Node& node = bar.Owner();
    Ui::Image& badge = Skin::AddRibbon(node, "bodyLevelHard", kLevelPlace, Palette::kRedTone, "");
    bar.bodyLevelHard = badge.Owner();
    bar.textLevelHard = Skin::CaptionOf(badge);
    // The wide left inset keeps the number clear of the icon, whose place is at the left edge of
    // the ribbon.
    bar.textLevelHard->Rect().SetPlacement(Ui::Stretch(62, 16, 24, 0));

    Node& place = Ui::AddRect(badge.Owner(), "iconTargetLevelHard", At(Anchor::kLeft, {6, -2}, {})).Owner();
    bar.iconTargetLevelHard = place;
    // The pivot is at a third of the height, so the flame stretches mostly upwards: at 1.08, its
    // 140 units gain about 7.5 above the pivot and 3.7 below.
    bar.fireFx = Skin::AddIcon(place, "flame", {.pivot = {0.5f, 0.33f}, .size = Vector2(140)})
                     .Owner()
                     .Add<Flame>()
                     .Owner();
    Ui::Image& flash = Skin::AddIcon(place, "glow", At({}, Vector2(120)));
    flash.color = Palette::kGold;
    bar.impactFx = flash.Owner().Add<Impact>().Owner();

    // Added after the ribbon so that it darkens the bar, and before the announcement and the icon
    // so that they stand out against it.
    bar.bgLevelHard = Ui::AddImage(node, "bgLevelHard", Ui::Stretch(), {}, Rgb(0x2b1030, 0.8f)).Owner();
    Node& announcement = Ui::AddRect(node, "animLevelHard", At({0, 120}, {})).Owner();
    bar.animLevelHard = announcement;
    bar.glowCircle = Skin::AddIcon(announcement, "rays", At({0, 60}, Vector2(1100))).Owner();
    Skin::AddIcon(announcement, "flame", At({0, 170}, Vector2(560)));
    Skin::AddIcon(announcement, "skull", At({0, 70}, Vector2(290)));
    Skin::AddRibbon(announcement, "Title", At({0, -170}, {780, 190}), Palette::kRedTone, "Hard level!");

    // Starts at {0, 120}, the origin of the announcement and so the point into which the sign
    // shrinks. The icon seems to be what is left of it.
    bar.iconLevelHard = Skin::AddIcon(node, "skull", At({0, 120}, Vector2(76))).Owner();
    // These wait for `SendIconToBar`. The flash and the flame play on activation, so they must be
    // inactive until the icon lands.
    for (const Ref<Node>& effect : {bar.iconLevelHard, bar.impactFx, bar.fireFx})
        effect->SetActive(false);
}

} // namespace

void IngameUI::Start() {
    // The game scene can be up before the ad layer knows how high its banner is.
    AdsManager::Instance()->onBannerHeightChanged.Connect(*this,
                                                          [this](Mediation, float) { PlaceBoosterGroup(); });
    OnInit();
}

void IngameUI::OnInit() {
    const bool isHard = LevelCtrl::IsHardLevel();
    (isHard ? textLevelHard : textLevelNormal)->SetText("Level " + std::to_string(UserData::CurrentLevel()));
    bodyLevelNormal->SetActive(!isHard);
    // `AddHardLevelLook` leaves these three parts active, so a normal level has to switch them off
    // here.
    for (const Ref<Node>& part : {bodyLevelHard, animLevelHard, bgLevelHard})
        part->SetActive(isHard);
    if (isHard) AnnounceHardLevel();
}

void IngameUI::AnnounceHardLevel() {
    Node& sign = *animLevelHard;
    sign.SetLocalScale(0);
    // One turn takes 4 s, longer than the whole sequence below, so the rays are still moving when
    // the sign has shrunk away.
    Tweens::LocalRotateBy(*glowCircle, kFullTurn, kGlowSeconds);
    TweenSequence(*this)
        .Append(Tweens::Scale(sign, 1, kGrowSeconds))
        .Append(Tweens::LocalRotate(sign, kShake, kShakeSeconds))
        .Append(Tweens::LocalRotate(sign, -kShake, kShakeSeconds).SetLoops(kShakes, LoopType::Yoyo))
        .Append(Tweens::LocalRotate(sign, {}, kShakeSeconds))
        .Append(Tweens::Scale(sign, 0, kShrinkSeconds).SetEase(Ease::InBack))
        .OnComplete([this] { SendIconToBar(); });
}

void IngameUI::SendIconToBar() {
    bgLevelHard->SetActive(false);
    animLevelHard->SetActive(false);
    iconLevelHard->SetActive(true);
    // As a child of its place, it stays there when the window changes shape.
    iconLevelHard->SetParent(iconTargetLevelHard.Get());
    Tweens::LocalRotateBy(*iconLevelHard, kFullTurn, kIconFlightSeconds);
    // The icon is already a child of its place, so a local position of zero is the target itself.
    // Changing the parent must therefore come before this move.
    Tweens::LocalMove(*iconLevelHard, {}, kIconFlightSeconds).OnComplete([this] {
        impactFx->SetActive(true);
        fireFx->SetActive(true);
    });
}

void IngameUI::Show(bool animate, Action callback) {
    Tracking::Instance()->LogScreen(ToString(ScreenName::Ingame));
    Frame::Show(animate, std::move(callback));
    auto& group = Owner().GetOrAdd<Ui::CanvasGroup>();
    // A fade from `Hide` may still be running. It has to end before alpha is set, or it would pull
    // the bar back to transparent.
    Tweens::Kill(group);
    group.alpha = 1;
    PlaceBoosterGroup();
}

void IngameUI::Hide(bool animate, Action callback) {
    Frame::Hide(animate, std::move(callback));
    // Only the booster row shrinks; the rest fades.
    if (animate) Tweens::Fade(Owner().GetOrAdd<Ui::CanvasGroup>(), 0, animTime).SetRealTime();
}

void IngameUI::PlaceBoosterGroup() {
    // The estimate shrinks with the window, though the banner takes the same share of it.
    constexpr float kLeastLift = 124;
    const float estimate = AdsManager::Instance()->GetBannerHeightEstimate();
    // Without a banner the row stays at the bottom. Otherwise it rises by at least 124: an
    // estimate of 90 gives 124, and one of 150 gives 150.
    boosterGroup->SetAnchoredPosition({0, estimate > 0 ? std::max(estimate, kLeastLift) : 0});
}

IngameUI& AddIngameUI(Node& hud) {
    auto& bar = AddFrame<IngameUI>(hud);
    Node& node = bar.Owner();

    Ui::Image& badge = Skin::AddRibbon(node, "bodyLevelNormal", kLevelPlace, Palette::kBlueTone, "");
    bar.bodyLevelNormal = badge.Owner();
    bar.textLevelNormal = Skin::CaptionOf(badge);
    Skin::AddIconButton(node, "SettingsButton",
                        At(Anchor::kTopRight, {-97, kBarY}, Vector2(Skin::kTouchSize)), Palette::kBlueTone,
                        "gear")
        .Owner()
        .Add<SettingsButton>();

    bar.boosterGroup = Ui::AddRect(node, "boosterGroup", At(Anchor::kBottom, {}, {}));
    // Two nodes share the work: `PlaceBoosterGroup` moves the outer one, and the frame animates
    // the inner one as `mainFrame`. A new banner height thus does not disturb a running animation.
    Node& row = Ui::AddRect(bar.boosterGroup->Owner(), "Row", At({0, 116}, {})).Owner();
    bar.mainFrame = row;
    AddBoosterButtons(row);

    AddHardLevelLook(bar);
    return bar;
}

} // namespace Tovrin::Parkora
