#pragma once

#include "core/Singleton.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "shell/tutorial/TutorialSystem.h"
#include "widgets/Frame.h"

/// Three ways to dim the screen around the one thing that the player should touch.
namespace Zor {

namespace Detail {
template <class T, class E>
void ReportMissingTarget() {
    Logs::LogError("[Tutorial] ShowMask trigger but NULL target: type=" + TypeName<T>() +
                   ", event=" + TypeName<E>());
}
} // namespace Detail

/// Shows a copy of a button over the dim layer. The button itself is never clicked.
class TutorialManager2D : public SingletonBehaviourResourcesDontDestroy<TutorialManager2D> {
public:
    static void Build(Node& node);

    Ref<Ui::Image> maskBg;
    Ref<Ui::RectTransform> arrowIcon;

    /// A click on the copy runs `onCompleted`, and then ends the step `T`.
    template <class T, IEventParam E>
    void ShowMask(Ref<Ui::Button> target, Action onCompleted) {
        if (!target) return Detail::ReportMissingTarget<T, E>();
        Cover(*target, std::move(onCompleted), [] { TutorialSystem::Instance()->RemoveStep<T, E>(); });
    }

private:
    void Cover(Ui::Button& target, Action onCompleted, Action removeStep);
};

/// Leaves a hole in the dim layer over an object of the world.
class TutorialManager3D : public SingletonBehaviourResourcesDontDestroy<TutorialManager3D> {
public:
    static void Build(Node& node);

    Ref<Node> maskBg;
    Ref<Ui::RectTransform> unmaskRect;
    Ref<Ui::Button> unMaskButton;
    Ref<Ui::RectTransform> arrowIcon;

    /// A click in the hole runs `onStepInteract`; the mask stays until `E` is sent.
    template <class T, IEventParam E>
    void RunStep(Ref<MeshRenderer> target, Action onStepInteract, Action onCompleted) {
        if (!target) return Detail::ReportMissingTarget<T, E>();
        Cover(*target, std::move(onStepInteract));
        onStepCompleted = std::move(onCompleted);
        EventDispatcher::Instance()->AddListener<E>({*this, &TutorialManager3D::DoneStep<T, E>});
    }

    template <class T, IEventParam E>
    void DoneStep(E) {
        Call(std::exchange(onStepCompleted, {}));
        maskBg->SetActive(false);
        EventDispatcher::Instance()->RemoveListener<E>({*this, &TutorialManager3D::DoneStep<T, E>});
    }

private:
    void Cover(MeshRenderer& target, Action onStepInteract);

    Action onStepCompleted;
};

/// The same as `TutorialManager2D`, as a frame that knows of no step.
class TutorialMask : public Frame {
public:
    /// Makes `node`, a full-screen rectangle, the frame, closed.
    static void Build(Node& node);

    Ref<Ui::RectTransform> arrow;

    /// A click on the copy closes the frame.
    void ShowMask(Ui::Button& target);
};

} // namespace Zor
