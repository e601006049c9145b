#pragma once

#include "engine/ui/Label.h"
#include "game/Parkora.h"
#include "widgets/ButtonEffect.h"
#include "widgets/Frame.h"

namespace Tovrin::Parkora {

/// Pays the reward of a won level, once: plain, or multiplied by the marker under a sweeping
/// pointer. Either way the next level follows. The stored level rises as the screen opens.
class WinUI : public Frame {
public:
    Ref<ButtonEffect> btnNext;
    Ref<ButtonEffect> btnAds;
    Ref<Ui::Label> multipleText;
    /// The video mark on `btnAds`.
    Ref<Node> iconAd;
    /// The template of the key that flies to the counter.
    Ref<Node> iconKey;
    Ref<Node> rewardCoin;
    Ref<Node> rewardKey;
    Ref<Node> iconRewardKey;
    Ref<Ui::Label> rewardText;

    /// The multiplier bar. The pointer, the ends of its sweep and the markers are its children.
    Ref<Node> wheelLucky;
    Ref<Node> arrow;
    std::array<Ref<Node>, 2> tfTargets;
    std::vector<Ref<Node>> tfMuitiple;
    /// Canvas units a second.
    float speed = 300;

    /// The two buttons are the only ways on.
    bool OnBackKey() override { return true; }

    void OnClick_ClaimMultiple();
    void OnClick_NextLevel();

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void ActiveWinUI();
    void RewardEndGame();
    void SetCoinRewardActive(bool active);
    void SendKeyToCounter();
    Routine AnimKeyMoveOut(Ref<Node> target, float timer = 0.7f);
    void PresentCoinsAfterKey();

    void GetMuitipleCoin();
    void StopSweep();
    void ClaimGacha();
    /// Takes both buttons away and flies `coins` from `source` to the counter, and then calls
    /// `next`. The pointer is left as it is: only a claim stops it.
    void Pay(std::uint32_t coins, const Node& source, Action next);
    bool IsPaid() const { return !btnNext->CanTouch(); }
    bool IsClaimFree() const;
    static void LoadCurrentScene();

    /// The node of the scene's counter; this frame's own when there is none.
    template <class Listener>
    Node& CounterNode() const;

    bool isMovingArrow = false;
    Vector3 target;
    float levelReward = 0;
    float muitiple = 0;
    int currentLevel = 0;
};

/// Also adds the `ItemCollectEffect` that the screen pays with.
WinUI& AddWinUI(Node& hud);

} // namespace Tovrin::Parkora
