/*
 * Shows emoji bubbles over waiting passengers. A game start or resume schedules EmotionLoop after
 * a delay, and the loop then picks an emotion and a passenger after each wait until play stops.
 * The flag isEmotionLoopRunning and the time of the last accepted call keep repeated events from
 * starting it again.
 */
#include "game/effects/Emoji.h"

#include "art/Skin.h"
#include "core/Yielder.h"
#include "engine/time/Time.h"
#include "game/data/GameData.h"
#include "game/level/GameCtrl.h"
#include "game/passengers/ClientManager.h"

namespace Tovrin::Parkora {
namespace {

constexpr float kCallDelay = 1;
constexpr float kStartDelay = 2;
constexpr float kFirstWait = 2;
constexpr int kMostDraws = 100;

int DrawPassenger(int count, int& previous) {
    int index = 0;
    // The limit is needed because every draw can be refused: if the last place was 4 and one
    // passenger is left, 0 is always four away. The last draw is then used and previous stays as
    // it was.
    for (int draw = 0; draw < kMostDraws; ++draw) {
        index = Random::Range(0, count);
        if (!EmojiManager::IsAgainRandom(previous, index)) return previous = index;
    }
    return index;
}

} // namespace

EmojiUI& EmojiUI::AddTo(Node& passenger, Vector3 localPosition) {
    Node& node = Ui::AddWorldCanvas(passenger, "Emoji", localPosition).Owner();
    auto& emoji = node.Add<EmojiUI>();
    // The body turns and grows about the bubble's tip.
    emoji.skin = Ui::AddRect(node, "Skin", Ui::At({}, {})).Owner();
    Node& bubble = Art::Skin::AddIcon(*emoji.skin, "bubble", Ui::At({0, 56}, {104, 104})).Owner();
    emoji.icon = Ui::AddImage(bubble, "Icon", Ui::At({0, 7}, {70, 70}), {});
    return emoji;
}

void EmojiUI::OnInit(const Ui::Sprite& icon) {
    // Tweens left from an earlier pop would otherwise work against this one, and their end would
    // hide the node.
    Tweens::Kill(*skin);
    this->icon->sprite = icon;
    skin->SetLocalScale(0.7f);
    skin->SetLocalEuler({0, -8, 0});
    Tweens::Scale(*skin, 1, 0.6f);
    // Three swings of 0.5 s and a shrink of 1 s make 2.5 s, less than the shortest wait of 4 s
    // between bubbles. The node ends up inactive, so it must be activated again before the next
    // pop.
    Tweens::LocalRotate(*skin, {0, 0, 8}, 0.5f).SetLoops(3, LoopType::Yoyo).OnComplete([this] {
        Tweens::Scale(*skin, 0, 1).SetEase(Ease::InBack).OnComplete([this] { Owner().SetActive(false); });
    });
}

void EmojiManager::OnEnable() {
    AddListener<GameEvents::OnGameStart>(*this, &EmojiManager::DelayStartEmotionLoop);
    AddListener<GameEvents::OnGameResume>(*this, &EmojiManager::DelayStartEmotionLoop);
}

void EmojiManager::DelayStartEmotionLoop() {
    // The flag is set only when the delayed start runs, so until then the time check is what drops
    // a second event within a second.
    if (isEmotionLoopRunning || Time::Now() - lastCallTime <= kCallDelay) return;
    lastCallTime = Time::Now();
    CallLater("StartEmotionLoop", kStartDelay, [this] { StartEmotionLoop(); });
}

void EmojiManager::StartEmotionLoop() {
    isEmotionLoopRunning = true;
    // Stops a loop that may still be running, so that two never hand out bubbles side by side.
    StopAllRoutines();
    StartRoutine(EmotionLoop());
}

Routine EmojiManager::EmotionLoop() {
    float wait = kFirstWait;
    int previous = 0;
    while (GameCtrl::Instance()->State() == GameState::Playing) {
        co_await Yielder::Wait(wait);
        // Fetched anew after each wait, since the queue and its length may have changed meanwhile.
        const ClientManager::Clients& queue = ClientManager::Instance()->ClientCtrls();
        const int rows = GameData::Instance()->EmojiData.GetLength();
        // Tries again after the same wait as before; a new length is drawn only after a bubble was
        // shown.
        if (queue.empty() || rows == 0) continue;

        const EmotionInfo emotion = GameData::Instance()->GetEmoji(Random::Range(0, rows));
        const Ref<ClientCtrl> passenger = queue[DrawPassenger(int(queue.size()), previous)];
        if (emotion.IsNull()) continue;
        passenger->ActiveEmoji(emotion.icon);
        wait = Random::Range(4.f, 6.f);
    }
    // Lets the next start or resume event schedule the loop again.
    isEmotionLoopRunning = false;
}

} // namespace Tovrin::Parkora
