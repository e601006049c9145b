/*
 * Moves one key through its level: it appears hidden at home, bobs on an endless tween, and
 * finally flies to the HUD's key counter. CollectKeyManager creates the key and hands it the
 * counter lookup when it is spawned. Each change of motion first kills the running tween, so that
 * two never drive the same node. OnInit must come before the other moves, since it stores the
 * parent, home and target they use.
 */
#include "game/keys/KeyCtrl.h"

#include "art/Props.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/level/LevelHud.h"
#include "widgets/SFX.h"

namespace Tovrin::Parkora {
namespace {

constexpr Vector3 kTilt{30, 0, 0};
constexpr float kHomeScale = 0.9f;
constexpr float kBobTime = 2;
constexpr float kFlightHeight = 3;

/// The key is flat, and the car under it may point any way; its picture keeps facing the player.
class FacingCamera : public Component {
    void Update() override {
        if (const Camera* camera = Camera::Main())
            Owner().SetRotation(camera->Owner().Rotation() * Euler(0, 0, -40));
    }
};

/// The point under the HUD's key counter, at a height that clears the scenery.
Vector3 CounterInWorld() {
    constexpr Vector3 kWithoutHud{6.4f, kFlightHeight, 16};
    const LevelHud* hud = LevelHud::Find();
    if (!hud || !Camera::Main()) return kWithoutHud;
    const Ray ray = Camera::Main()->ScreenPointToRay(hud->KeyCounterPoint());
    // Follows the ray until it meets the plane y = 3. From a camera at height 13 with direction.y
    // of -0.5, that is (3 - 13) / -0.5 = 20 units along it.
    return ray.origin + ray.direction * ((kFlightHeight - ray.origin.y) / ray.direction.y);
}

} // namespace

void KeyCtrl::OnInit(Node& pr, std::function<Vector3()> target) {
    parent = pr;
    // Taken before AnimKey nudges the key, so that ReturnHome can repeat the nudge without
    // drifting further each time.
    home = Owner().LocalPosition();
    this->target = std::move(target);
    AnimKey();
}

void KeyCtrl::ReturnHome() {
    ResetKey(true);
    Owner().SetLocalPosition(home);
    AnimKey();
}

void KeyCtrl::AnimKey(float valueY, bool resetParent) {
    ResetKey(resetParent);
    Nudge(-0.3f);
    Tweens::Move(Owner(), Tweens::Axis::Y, Owner().LocalPosition().y + valueY, kBobTime)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void KeyCtrl::ResetKey(bool resetParent) {
    Tweens::Kill(Owner());
    if (resetParent) {
        Owner().SetParent(parent.Get());
        Owner().SetLocalScale(kHomeScale);
    }
    Owner().SetLocalEuler(kTilt);
}

void KeyCtrl::ResetParent() {
    ResetKey(true);
    // AnimKey adds its own -0.3, so the key ends 0.2 back, and bobs to half a unit below its
    // height.
    Nudge(0.1f);
    AnimKey(-0.5f);
}

void KeyCtrl::ResetKeyPosition() {
    Tweens::Kill(Owner());
    Nudge(-0.3f);
    Owner().SetLocalEuler({10, 0, 0});
}

void KeyCtrl::Impact() {
    ResetKey();
    const Vector3 startPos = Owner().Position();
    // The target is asked for at take-off, so the flight follows the HUD's present layout. The
    // shrinking runs beside the first half second of the one-second path.
    TweenSequence(Owner())
        .Append(Tweens::Path(Owner(), {{startPos.x, kFlightHeight, startPos.z}, target()}, 1,
                             {.type = PathType::CatmullRom}))
        .Join(Tweens::Scale(Owner(), 0.7f, 0.5f));
    SFX::Instance()->PlaySound(SoundEvent::StarCouting);
    SFX::Instance()->VibrateSelection();
}

void CollectKeyManager::AddTo(Node& scene, Vector3 home) {
    Node& node = scene.AddChild("CollectKeyManager");
    Node& key = node.AddChild("Key", home);
    key.SetLocalScale(kHomeScale);
    key.SetActive(false);
    Art::AddModel(key, "Model", Art::KeyMesh()).Owner().Add<FacingCamera>();
    node.Add<CollectKeyManager>().collectKey = key.Add<KeyCtrl>();
}

Ref<KeyCtrl> CollectKeyManager::SpawnCollectKey() {
    collectKey->Owner().SetActive(true);
    collectKey->OnInit(Owner(), CounterInWorld);
    return collectKey;
}

} // namespace Tovrin::Parkora
