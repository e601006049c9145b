/*
 * Builds the win screen and runs it from the opening to the next scene load. On opening, the
 * reward is looked up and shown; a level with a key first presents the key, flies it to its
 * counter and only then brings in the coins and buttons. Meanwhile the pointer sweeps the bar and
 * the nearest marker sets the multiplier. Both buttons end in Pay, which adds the coins and then
 * calls the step that leaves the screen. The amounts depend on currentLevel, levelReward and
 * muitiple, which must be set before a button is used.
 */
#include "screens/win/WinUI.h"

#include "ads/AdsManager.h"
#include "analytics/Tracking.h"
#include "core/Yielder.h"
#include "game/data/GameData.h"
#include "game/level/LevelCtrl.h"
#include "screens/Popup.h"
#include "screens/win/Confetti.h"
#include "screens/win/ItemCollectEffect.h"
#include "shell/RatePopup.h"
#include "shell/Transition.h"
#include "widgets/CurrencyListener.h"
#include "widgets/SFX.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tovrin::Parkora {
namespace {

using Ui::At;
using Velmora::ItemCollectEffect;

struct Marker {
    float multiplier;
    Palette::Tone tone;
};
// From left to right. GetMuitipleCoin uses a marker's index in tfMuitiple to look up its value
// here, so the two must keep the same order.
constexpr std::array<Marker, 5> kMarkers{{{1.5f, Palette::kBlueTone},
                                          {1.5f, Palette::kBlueTone},
                                          {2, Palette::kGoldTone},
                                          {2, Palette::kGoldTone},
                                          {3, Palette::kRedTone}}};

constexpr float kTurningDistance = 0.1f;
constexpr float kPopSeconds = 0.3f;
constexpr float kKeySpinSeconds = 1;
constexpr float kKeyFlightSeconds = 0.5f;
constexpr float kKeyLandingScale = 0.3f;
constexpr float kKeyLandingAngle = -30;
constexpr float kKeyCopyLandingScale = 0.1f;

constexpr Vector2 kRewardPosition{0, 230};
constexpr Vector2 kRewardIconSize{270, 270};

void PlayRewardSound() {
    SFX::Instance()->PlaySound(SoundEvent::StarCouting);
}

void LogClick(const std::string& button) {
    Tracking::Instance()->LogButtonClick(button, ToString(ScreenName::Win));
}

// The scale drops to 0 at once, before the tween takes over. The tween is returned so that callers
// can add an ease or a next step.
Tween PopIn(Node& node) {
    node.SetLocalScale(0);
    return Tweens::Scale(node, 1, kPopSeconds);
}

// With five cells of 166, end is 415 and the markers stand at -332, -166, 0, 166 and 332. The
// pointer turns at -385 and 385. Markers, ends and pointer share one parent and one height, so the
// distances between their local positions are purely horizontal.
void AddMultiplierBar(WinUI& win, Node& body) {
    constexpr Vector2 kCell{166, 128};
    constexpr float kPointerY = -84;
    Node& bar = Ui::AddRect(body, "wheelLucky", At({0, -170}, {})).Owner();
    win.wheelLucky = bar;
    const auto addPoint = [&](std::string name, float x) -> Node& {
        return bar.AddChild(std::move(name), {x, kPointerY, 0});
    };

    const float end = kCell.x * float(kMarkers.size()) / 2;
    float x = -end + kCell.x / 2;
    for (const auto& [multiplier, tone] : kMarkers) {
        Node& cell = Ui::AddImage(bar, "Cell", At({x, 0}, kCell), Skin::Raised(tone, kCell.y, 28)).Owner();
        Skin::AddLabel(cell, "Multiplier", Ui::Stretch(12, 18, 12, 0), fmt::format("x{}", multiplier), 54);
        win.tfMuitiple.emplace_back(addPoint("Marker", x));
        x += kCell.x;
    }
    win.tfTargets = {addPoint("LeftEnd", 30 - end), addPoint("RightEnd", end - 30)};
    win.arrow = Skin::AddIcon(bar, "pointer", At({30 - end, kPointerY}, Vector2(84))).Owner();
}

} // namespace

template <class Listener>
Node& WinUI::CounterNode() const {
    const Listener* counter = Scenes::Find<Listener>();
    return counter ? counter->Owner() : Owner();
}

// The order matters: currentLevel is taken before the stored level rises, so the reward, the key
// and the free claim all belong to the level just won. RewardEndGame also asks about the key
// before the increase.
void WinUI::OnEnable() {
    currentLevel = UserData::CurrentLevel();
    Tracking::Instance()->LogScreen(ToString(ScreenName::Win));
    ActiveWinUI();
    RewardEndGame();
    UserData::IncreaseCurrentLevel();
}

void WinUI::Start() {
    btnNext->AddListener(*this, [this] { OnClick_NextLevel(); });
    btnAds->AddListener(*this, [this] { OnClick_ClaimMultiple(); });
    iconAd->SetActive(!IsClaimFree());
    // Without its mark, the caption has the whole button.
    if (IsClaimFree()) multipleText->Rect().SetPlacement(Ui::Stretch());
    if (const Ref<RatePopup> popup = RatePopup::Instance()) popup->ShowIfAvailable();
}

// The limit itself is not free: if RewardAdFromLevel is 5, level 4 claims freely and level 5 goes
// through a video.
bool WinUI::IsClaimFree() const {
    return currentLevel < GameData::Instance()->RewardAdFromLevel;
}

void WinUI::ActiveWinUI() {
    // The pointer is built at this end, so the first Update finds it already there and sends it to
    // the right.
    target = tfTargets[0]->LocalPosition();
    isMovingArrow = true;
    levelReward = float(GameData::Instance()->LevelDataView.GetLevelViewInfo(currentLevel).coinReward);
    rewardText->SetText(fmt::format("x{}", levelReward));
}

void WinUI::RewardEndGame() {
    const bool hasKey = LevelCtrl::IsLevelHasKey();
    // On a key level, both buttons stay hidden until PresentCoinsAfterKey, so nothing can be paid
    // while the key is on show.
    SetCoinRewardActive(!hasKey);
    rewardKey->SetActive(hasKey);
    if (!hasKey) return btnAds->RunAttention();

    UserData::SetLastLevelHasKey(currentLevel);
    PopIn(*iconRewardKey).SetEase(Ease::OutBack).OnComplete([this] {
        PlayRewardSound();
        Tweens::LocalRotateBy(*iconRewardKey, {0, 360, 0}, kKeySpinSeconds).OnComplete([this] {
            SendKeyToCounter();
        });
    });
}

void WinUI::SetCoinRewardActive(bool active) {
    for (Node* node : {&btnNext->Owner(), &btnAds->Owner(), &*wheelLucky, &*rewardCoin})
        node->SetActive(active);
}

void WinUI::SendKeyToCounter() {
    Node& counter = CounterNode<CollectKeyListener>();
    StartRoutine(AnimKeyMoveOut(counter));
    ItemCollectEffect::Collect(
        iconKey, iconRewardKey->Position(), counter, [] { UserData::IncreaseCurrentKey(1, false); },
        WhileAlive([this] { PresentCoinsAfterKey(); }), 1, Vector3(kKeyCopyLandingScale));
}

// The parameter hides the member target, which is the pointer's destination. A null one sends the
// key to this frame's own position.
Routine WinUI::AnimKeyMoveOut(Ref<Node> target, float timer) {
    co_await Yielder::Wait(timer);
    Node& key = *iconRewardKey;
    Tweens::Move(key, (target ? *target : Owner()).Position(), kKeyFlightSeconds);
    Tweens::Scale(key, kKeyLandingScale, kKeyFlightSeconds);
    Tweens::LocalRotate(key, {0, 0, kKeyLandingAngle}, kKeyFlightSeconds).OnComplete([&key] {
        key.SetActive(false);
    });
}

void WinUI::PresentCoinsAfterKey() {
    rewardKey->SetActive(false);
    SetCoinRewardActive(true);
    PopIn(*rewardCoin);
    PopIn(btnNext->Owner());
    btnAds->StopAttention();
    // The attention effect is stopped first and starts again only when the button has reached full
    // size.
    PopIn(btnAds->Owner()).OnComplete([this] { btnAds->RunAttention(); });
}

void WinUI::Update() {
    if (!isMovingArrow) return;
    const Vector3 way = target - arrow->LocalPosition();
    const float step = speed * Time::Delta();
    // Landing exactly on the target when it is within one step prevents overshooting, and also
    // keeps a zero vector away from Normalized. At speed 300 and 60 frames a second, a step is 5
    // units.
    arrow->SetLocalPosition(glm::length(way) <= step ? target
                                                     : arrow->LocalPosition() + Normalized(way) * step);

    const auto isAt = [&](const Ref<Node>& end) {
        return glm::distance(arrow->LocalPosition(), end->LocalPosition()) < kTurningDistance;
    };
    // Tested after the move, so the pointer turns in the same frame in which it arrives.
    if (isAt(tfTargets[0]))
        target = tfTargets[1]->LocalPosition();
    else if (isAt(tfTargets[1]))
        target = tfTargets[0]->LocalPosition();
    GetMuitipleCoin();
}

// Takes the closest marker: at x = 100, the marker at 166 is 66 away and the one at 0 is 100 away,
// so the value is 2. On a tie the left one wins, as min_element returns the first.
void WinUI::GetMuitipleCoin() {
    const auto nearest = std::ranges::min_element(tfMuitiple, {}, [&](const Ref<Node>& marker) {
        return glm::distance(marker->LocalPosition(), arrow->LocalPosition());
    });
    const auto index = std::size_t(nearest - tfMuitiple.begin());
    const float value = index < kMarkers.size() ? kMarkers[index].multiplier : 0;
    // The caption is rewritten only when the value changes, although this runs each frame of the
    // sweep. The initial 0 differs from all the markers' values, so the first call writes it.
    if (std::exchange(muitiple, value) != value) multipleText->SetText(fmt::format("Claim x{}", value));
}

void WinUI::StopSweep() {
    isMovingArrow = false;
    // Brings the multiplier up to date with the place where the pointer stopped.
    GetMuitipleCoin();
}

void WinUI::OnClick_ClaimMultiple() {
    if (IsClaimFree()) {
        LogClick("x2coin_free");
        StopSweep();
        ClaimGacha();
    } else {
        // Stopping before the video fixes the multiplier the player saw when clicking. If no video
        // is ready, the pointer goes on sweeping.
        if (AdsManager::Instance()->HasRewardVideo()) StopSweep();
        AdsManager::Instance()->ShowRewardVideo("x2coin", WhileAlive([this] { ClaimGacha(); }));
    }
    PlayRewardSound();
}

void WinUI::ClaimGacha() {
    // A video's reward can come late, after the player has taken the plain one.
    if (IsPaid()) return;
    // The fraction is dropped: 25 coins at x1.5 give 37.
    const auto bonus = std::uint32_t(levelReward * muitiple);
    rewardText->SetText(fmt::format("x{}", bonus));
    Pay(bonus, btnAds->Owner(), LoadCurrentScene);
}

void WinUI::OnClick_NextLevel() {
    LogClick("next_level");
    // The interstitial is requested only after the last coin has landed, and the scene load is
    // handed to it as the follow-up.
    Pay(std::uint32_t(levelReward), rewardText->Owner(),
        [] { AdsManager::Instance()->ShowInterstitial("next_level", LoadCurrentScene); });
    PlayRewardSound();
}

// The buttons go off before the flight, which lasts over a second, so that a second click cannot
// pay again. The whole sum is added when the first of the ten default copies lands, and next runs
// after the last. The coins are captured by value, so the payment needs nothing from this screen.
void WinUI::Pay(std::uint32_t coins, const Node& source, Action next) {
    btnAds->Button()->interactable = false;
    btnNext->Button()->interactable = false;
    ItemCollectEffect::Collect(
        source.Position(), CounterNode<CoinListener>(),
        [coins] { UserData::SetCoin(UserData::CurrentCoin() + coins); }, std::move(next));
}

void WinUI::LoadCurrentScene() {
    Transition::Instance()->LoadCurrentScene(true, false, false, {}, true);
}

WinUI& AddWinUI(Node& hud) {
    auto& win = AddFrame<WinUI>(hud);
    Node& body = MakePopup(win);
    // Between the dimming layer and the body.
    Ui::AddRect(win.Owner(), "Confetti").Owner().Add<Confetti>().Owner().SetSiblingIndex(1);

    AddRays(body, kRewardPosition, 1150);
    Skin::AddRibbon(body, "Title", At({0, 555}, {830, 186}), Palette::kGoldTone, "Well done!");

    Node& coins = Ui::AddRect(body, "rewardCoin", At(kRewardPosition, {})).Owner();
    win.rewardCoin = coins;
    Skin::AddIcon(coins, "coin", At({}, kRewardIconSize));
    win.rewardText = Skin::AddLabel(coins, "rewardText", At({0, -210}, {700, 140}), "", 112);

    Node& key = Ui::AddRect(body, "rewardKey", At(kRewardPosition, {})).Owner();
    win.rewardKey = key;
    Skin::AddLabel(key, "keyrewardText", At({0, -290}, {900, 120}), "You found a key!", 84);
    win.iconRewardKey = Skin::AddIcon(key, "key", At({}, kRewardIconSize * 1.3f)).Owner();

    AddMultiplierBar(win, body);
    win.btnAds = EffectOn(
        Skin::AddButton(body, "btnAds", At({0, -425}, {690, 190}), Palette::kGreenTone, "", "video"));
    win.multipleText = Skin::CaptionOf(*win.btnAds);
    win.iconAd = win.btnAds->Owner().Find("Icon");
    win.btnNext =
        EffectOn(Skin::AddButton(body, "btnNext", At({0, -635}, {370, 150}), Palette::kBlueTone, "Next"));
    // They may be scaling in when their first frame comes.
    win.btnAds->SetOriginScale(Vector3(1));
    win.btnNext->SetOriginScale(Vector3(1));

    Node& flights = Ui::AddRect(hud, "ItemCollectEffect").Owner();
    flights.Add<ItemCollectEffect>().itemPrefab =
        Skin::AddIcon(flights, "coin", At({}, Vector2(100))).Owner();
    // The same size as the key on show, so the flying copy matches it at the start.
    win.iconKey = Skin::AddIcon(flights, "key", At({}, kRewardIconSize * 1.3f)).Owner();
    // Hidden by hand, because the effect hides only its itemPrefab. Launch switches the copy on.
    win.iconKey->SetActive(false);
    return win;
}

} // namespace Tovrin::Parkora
