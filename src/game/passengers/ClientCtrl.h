#pragma once

#include "core/Poolable.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "game/GameEvents.h"
#include "game/data/Vocabulary.h"

namespace Tovrin::Parkora {

class EmojiUI;

/// One passenger. It is on one walk at a time: a new one replaces the last.
class ClientCtrl : public Poolable {
public:
    static void Build(Node& node);

    /// Sets up a passenger of the queue, or one that a booster made. `color` is its colour group.
    void OnInit(Vector3 pos, bool isActive, int id, int indexPath, int color);
    void InitArtificial(int color, bool isActive, Vector3 pos);

    int GroupColor() const { return groupColor; }
    ColorType GetColorType() const { return colorType; }

    /// Its place on the queue's path.
    int CurrentIndexInPath() const { return currentIndexInPath; }
    void SetCurrentIndexInPath(int index) { currentIndexInPath = index; }
    void SetPosition(Vector3 pos) { Owner().SetPosition(pos); }
    void SetRotation(float value) { Owner().SetRotation(Euler(0, value, 0)); }

    /// Appears, and runs through `path`.
    void DoPath(std::vector<Vector3> path);
    void MoveToNextSlot(Vector3 pos, float duration);

    /// Claims a seat and sets off to it, if the car has this passenger's colour and a seat left.
    bool CanJoinCar(const GameEvents::OnEnterCarEvent& e);
    bool JoiningCar() const { return joiningCar; }
    /// Whether Auto_Assign has seated it. A new colour clears it.
    bool IsBoosterSubCar() const { return isBoosterSubCar; }
    void SetIsBoosterSubCar(bool value) { isBoosterSubCar = value; }

    void SetActiveClient(bool isActive) { Owner().SetActive(isActive); }
    void ActiveEmoji(const Ui::Sprite& icon);

    /// Plays the animator's state `animName` from the normalised time `speed`.
    void PlayAnim(std::string_view animName, float speed = 1);
    /// Runs, with a walking sound of its own, or stands still without it.
    void PlayAnimRun(float speed = 1);
    void PlayAnimIdle() { PlayAnimStill("Idle"); }

private:
    void OnDisable() override { StopWalkSound(); }

    void LoadModel(int color);
    void Walk(Tween way);
    void JoinCar(Ref<CarCtrl> carCtrl, float timer);
    void SittingOnCar(float y);
    void PlayAnimStill(std::string_view state);
    void StopWalkSound();

    Ref<MeshRenderer> skinRenderer;
    Ref<Animator> clientAnimator;
    Ref<EmojiUI> emoji;

    int groupColor = 0;
    ColorType colorType = ColorType::Red;
    int currentIndexInPath = 0;
    bool joiningCar = false;
    bool isBoosterSubCar = false;
    std::optional<int> soundRunCache;
    Tween walk;
};

} // namespace Tovrin::Parkora
