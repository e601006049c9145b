/*
 * Builds the tutorial hand hidden, then shows it at a given point, swinging sideways until it is
 * hidden again.
 */
#include "game/effects/TutorialManager.h"

#include "art/Skin.h"
#include "engine/tween/Tween.h"
#include "player/UserData.h"

namespace Tovrin::Parkora {

void HandTutorialUI::OnInit(Vector3 pos) {
    if (UserData::CurrentLevel() >= 7) pos += Vector3(0, offset, -0.7f);
    // An earlier swing has no end of its own and would keep pulling the hand towards the old
    // place.
    Tweens::Kill(Owner());
    Owner().SetPosition(pos);
    // Swings between pos.x and pos.x + offset, taking one second each way.
    Tweens::Move(Owner(), Tweens::Axis::X, pos.x + offset, 1).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void TutorialManager::AddTo(Node& scene) {
    Node& node = scene.AddChild("TutorialManager");
    Node& hand = Ui::AddWorldCanvas(node, "Hand", {}).Owner();
    hand.SetActive(false);
    // The picture points up; turned, its fingertip reaches the car as the hand swings right.
    Art::Skin::AddIcon(hand, "hand", Ui::At({85, -35}, {240, 240})).Owner().SetLocalEuler({0, 0, -75});
    node.Add<TutorialManager>().handUI = hand.Add<HandTutorialUI>();
}

void TutorialManager::OnActive(Vector3 pos) {
    handUI->Owner().SetActive(true);
    // Restarts the swing on every call, so the hand can be sent to another car without being
    // hidden first.
    handUI->OnInit(pos);
}

void TutorialManager::OnDeActive() {
    handUI->Owner().SetActive(false);
}

} // namespace Tovrin::Parkora
