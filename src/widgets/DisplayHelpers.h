#pragma once

#include "core/Zor.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Engine {
class Material;
}

/// Small components that a builder puts on a node and then leaves alone.
namespace Zor {

/// Makes its node's canvas match the height on a wide screen, and the width on a narrow one.
class MatchWidthOrHeight : public Component {
public:
    static constexpr float Size_9x20 = 0.4390244f;
    static constexpr float Size_9x16 = 0.5625f;
    static constexpr float Size_10x16 = 0.625f;
    static constexpr float Size_3x4 = 0.75f;

private:
    void Awake() override;
};

/// Bends a label along a curve, shortly after each activation.
class WarpText : public Component {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    /// When unset, the label on this node.
    Ref<Ui::Label> m_TextComponent;
    /// By rising time, which runs from 0 to 1 across the text.
    std::vector<Key> VertexCurve{{0, 0}, {0.25f, 2}, {0.5f, 0}, {0.75f, 2}, {1, 0}};
    float CurveScale = 100;

    void DoWrapText();

private:
    void OnEnable() override;
    float HeightAt(float time) const;
};

/// Sets the drawing order of its node's renderer, and of those below it.
class MySortingOrder : public Component {
public:
    int sortingOrder = 0;

    void UpdateSortingOrder();

private:
    void Start() override { UpdateSortingOrder(); }
};

/// Drives the fill amount of the material of its node's renderer, in game time.
class FillAmount3D : public Component {
public:
    static constexpr const char* MatProperty = "_FillAmount";

    float startAmount = 0;

    float CurrentAmount() const;
    /// Without a duration it sets the value at once, and a running fill goes on towards it. With
    /// one it replaces the running fill, and only stores the target while the node is inactive.
    void DoFillAmount(float value, float duration);

private:
    void Start() override { DoFillAmount(startAmount, 0); }
    Material& Mat() const;
    Routine Fill(float duration);

    float targetAmount = 0;
};

/// Raises `callback` on a timer, in game time.
class Callback : public Component {
public:
    float delayFirst = 0;
    bool loop = true;
    float loopDuration = 5;
    Signal<> callback;

    void DoSomething() { callback.Emit(); }

private:
    void Start() override;
};

/// Turns its node by `speed` degrees in every frame, however long the frame is.
class Rotator : public Component {
public:
    enum class SpaceEnum { Local, World };

    Vector3 speed{0, 0, -1};
    SpaceEnum rotateSpace = SpaceEnum::Local;

private:
    void Update() override;
    std::unique_ptr<Component> Copy() const override { return std::make_unique<Rotator>(*this); }
};

} // namespace Zor

/// Pops a row of nodes in, one after another.
class TransitionUI : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Node>> tfTransitions;
    /// Real time between two nodes, and the game time that each takes.
    float delayPerTime = 0.1f;
    float animTime = 0.3f;
    Engine::Ease ease = Engine::Ease::OutBack;

    void InvokeTransition();
    void TransitionPerObject(int index, float delayTime);
};

/// An image that shows, and catches taps, only outside the mask above it.
class InvertedMaskImage : public Engine::Ui::Image {
    bool InvertsMask() const override { return true; }
    std::unique_ptr<Component> Copy() const override { return std::make_unique<InvertedMaskImage>(*this); }
};

class DontDestroyOnLoad : public Engine::Component {
    void Awake() override { Owner().KeepAcrossScenes(); }
};

namespace Velmora {

/// Shows the smoothed frame rate. It destroys its node unless cheats are on.
class FPSCounter : public Engine::Component {
public:
    Engine::Ref<Engine::Ui::Label> displayFps;
    float maxFps = 240;
    std::string fpsText = "{0} FPS";

private:
    void Awake() override;
    void Update() override;

    float deltaTime = 0;
    float fps = 0;
};

} // namespace Velmora
