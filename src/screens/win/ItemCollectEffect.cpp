/*
 * Sends copies of an icon from one point to another and reports their landings. Collect finds the
 * scene's effect, puts the destination and the callbacks into a Flight, and starts a routine that
 * launches the copies one after another. Each copy then runs its own chain of tweens and calls
 * Land at the end, so the shared Flight has to outlive the routine.
 */
#include "screens/win/ItemCollectEffect.h"

#include "engine/base/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace Velmora {
namespace {

constexpr int kMostCopies = 50;
constexpr int kSortingOrder = 10;
constexpr float kSpreadSeconds = 0.7f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kVanishSeconds = 0.1f;

// A single copy gets no spread and keeps its place until it flies. For 10 copies the distance is
// drawn with the bounds 110 and 220.
Vector2 RandomSpread(int emission) {
    if (emission == 1) return {};
    const float angle = glm::radians(float(Random::Range(0, 359)));
    const float distance = float(Random::Range(emission + 100, 2 * emission + 200));
    return distance * Vector2(-std::sin(angle), std::cos(angle));
}

} // namespace

/// What the copies of one call share.
struct ItemCollectEffect::Flight {
    Vector3 targetScale;
    Vector3 targetPos;
    Action onStartCollect;
    Action onFinishCallback;
    int emission = 0;
    int count = 0;

    void Land() {
        ++count;
        // The exchange empties the action, so it runs at the first landing only. With one copy,
        // both callbacks run in the same landing, this one first.
        Call(std::exchange(onStartCollect, {}));
        if (count == emission) Call(std::exchange(onFinishCallback, {}));
    }
};

void ItemCollectEffect::OnAwake() {
    if (itemPrefab) itemPrefab->SetActive(false);
}

Vector3 ItemCollectEffect::DefaultTargetPos() const {
    return target ? target->Position() : itemPrefab ? itemPrefab->Position() : Vector3();
}

void ItemCollectEffect::Collect(Ref<Node> item, Vector3 fromPos, Ref<Node> targetPos, Action onStartCollect,
                                Action onFinishCallback, int emission, Vector3 targetScale) {
    const Ref<ItemCollectEffect> effect = Instance();
    if (!effect) {
        Zor::Logs::LogError("ItemCollectEffect not found in scene");
        return Call(onFinishCallback);
    }
    // The clamp gives Land a total it can reach: 0 becomes 1, and 80 becomes 50. The target's
    // position is read once, here, so a target that moves later is not followed.
    auto flight = std::make_shared<Flight>(
        Flight{targetScale, targetPos ? targetPos->Position() : effect->DefaultTargetPos(),
               std::move(onStartCollect), std::move(onFinishCallback), std::clamp(emission, 1, kMostCopies)});
    effect->StartRoutine(effect->IECollect(item ? item : effect->itemPrefab, fromPos, std::move(flight)));
}

void ItemCollectEffect::Collect(Vector3 fromPos, Ref<Node> targetPos, Action onStartCollect,
                                Action onFinishCallback, int emission, Vector3 targetScale) {
    Collect(nullptr, fromPos, targetPos, std::move(onStartCollect), std::move(onFinishCallback), emission,
            targetScale);
}

Routine ItemCollectEffect::IECollect(Ref<Node> item, Vector3 fromPos, std::shared_ptr<Flight> flight) {
    if (!item) {
        Zor::Logs::LogError("Collect item failed with null item prefab!");
        // Both callbacks still run, in their usual order, so a caller that waits for them can go
        // on.
        Call(flight->onStartCollect);
        Call(flight->onFinishCallback);
        co_return;
    }
    if (glm::dot(flight->targetScale, flight->targetScale) < 1e-10f) flight->targetScale = item->LocalScale();
    for (int launched = 0; launched < flight->emission; ++launched) {
        Launch(*item, fromPos, flight);
        co_await Wait::Seconds(0);
    }
}

void ItemCollectEffect::Launch(const Node& item, Vector3 fromPos, const std::shared_ptr<Flight>& flight) {
    Node& copy = item.Copy(item.Parent());
    // A copy of the hidden template has to be switched on.
    copy.SetActive(true);
    copy.GetOrAdd<Ui::Canvas>().sortingOrder = kSortingOrder;
    copy.SetPosition(fromPos);

    // Read after SetPosition, so the spread starts from fromPos in the parent's space. The depth
    // is flattened to 0.
    const Vector3 spread(Vector2(copy.LocalPosition()) + RandomSpread(flight->emission), 0);
    Tweens::LocalMove(copy, spread, kSpreadSeconds).SetEase(Ease::OutBack).OnComplete([&copy, flight] {
        Tweens::Scale(copy, flight->targetScale, kFlightSeconds);
        Tweens::Move(copy, flight->targetPos, kFlightSeconds).SetEase(Ease::OutFlash);
        // The delay starts the shrinking as the flight ends. A copy thus lands about 0.7 + 0.5 +
        // 0.1 = 1.3 seconds after its launch.
        Tweens::Scale(copy, 0, kVanishSeconds).SetDelay(kFlightSeconds).OnComplete([&copy, flight] {
            copy.Destroy();
            flight->Land();
        });
    });
}

} // namespace Velmora
