/*
 * Stores input as queued actions and applies them in order in Dispatch, turning raw pointer events
 * into presses, drags, clicks and taps for listeners. Begin fixes the targets of a press, Move
 * follows it and decides whether it is a drag, and Release settles how it ends. Beside the
 * presses, a list of touches is kept for code that polls. Hooks may change the scene, so targets
 * are held as Refs and tested before use.
 */
#include "engine/input/Input.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"

#include <algorithm>
#include <map>

namespace Engine::Input {
namespace {

/// How far a press moves before it is a drag, as a share of the screen's width.
constexpr float kDragThreshold = 0.02f;

/// What a pointer that is down began on.
struct Press {
    Vector2 start;
    // Where the pointer was at its last event; deltas are measured from here, the drag threshold
    // from the start.
    Vector2 last;
    Ref<Node> pointerTarget;
    Ref<Node> dragTarget;
    Ref<Node> tapTarget;
    // Stays set until the press ends, so dragging back to the start does not make a click.
    bool dragging = false;
};

struct State {
    std::vector<Action> queue;
    // Unlike a press, a lifted touch stays here until the next Dispatch, so that polling code can
    // see it end.
    std::vector<Touch> touches;
    std::map<int, Press> presses;
    Vector2 pointerPosition{-1, -1};
    Ref<Component> textFocus;
    bool backReleased = false;
};

template <class Listener>
std::vector<Ref<Component>> ListenersOn(const Node& node) {
    // The result is a separate list, so a hook may add or remove components while Tell goes
    // through it.
    std::vector<Ref<Component>> listeners;
    for (const auto& component : node.Components())
        if (component->IsActiveAndEnabled() && dynamic_cast<Listener*>(component.get()))
            listeners.emplace_back(*component);
    std::ranges::reverse(listeners);
    return listeners;
}

template <class Listener>
Node* NearestWith(Node* node) {
    // The first loop goes all the way to the root: one group that is not interactable blocks the
    // node even if a listener sits below that group. Only then does the second loop climb to the
    // nearest listener.
    for (const Node* above = node; above; above = above->Parent())
        if (const auto* group = above->Get<Ui::CanvasGroup>(); group && !group->interactable) return nullptr;
    while (node && ListenersOn<Listener>(*node).empty())
        node = node->Parent();
    return node;
}

template <class Listener, class... Parameters, class... Arguments>
void Tell(const Ref<Node>& node, void (Listener::*hook)(Parameters...), const Arguments&... arguments) {
    if (!node) return;
    // Each Ref is tested just before its call, as an earlier listener's hook may have destroyed
    // the component.
    for (const Ref<Component>& component : ListenersOn<Listener>(*node))
        if (component) Log::Guard([&] { (dynamic_cast<Listener&>(*component).*hook)(arguments...); });
}

bool IsLifted(const Touch& touch) {
    return touch.phase == Phase::Ended || touch.phase == Phase::Cancelled;
}

void RecordTouch(const Touch& now) {
    std::vector<Touch>& touches = PerRun<State>().touches;
    const auto touch = std::ranges::find(touches, now.pointer, &Touch::pointer);
    if (touch == touches.end()) return touches.push_back(now);
    // A press that also moves within one frame still shows as Began, so polling code does not miss
    // it. A lift does replace Began, so a press and lift in one frame show only the lift.
    const bool stillNew = touch->phase == Phase::Began && now.phase == Phase::Moved;
    *touch = {now.pointer, now.position, stillNew ? Phase::Began : now.phase};
}

void Release(int pointer, Vector2 position, Phase phase) {
    // The press leaves the map before any hook runs, so it cannot be released twice. A pointer
    // that is not down ends here.
    auto entry = PerRun<State>().presses.extract(pointer);
    if (!entry) return;
    const Press& press = entry.mapped();
    RecordTouch({pointer, position, phase});

    const bool counts = phase == Phase::Ended && !press.dragging;
    // Click and tap are both decided before the first hook, which could move or remove what lies
    // under the pointer. The test for a target matters: without it, a press and release over
    // nothing would compare null with null and match.
    const bool clicked =
        counts && press.pointerTarget && press.pointerTarget.Get() == PointerTargetAt(position);
    const bool tapped = counts && press.tapTarget && press.tapTarget.Get() == TapTargetAt(position);
    const PointerEvent event{pointer, position, position - press.last};
    Tell(press.pointerTarget, &PointerListener::OnPointerUp, event);
    if (press.dragging) Tell(press.dragTarget, &DragListener::OnDragEnd);
    if (clicked) Tell(press.pointerTarget, &PointerListener::OnPointerClick, event);
    if (tapped) Tell(press.tapTarget, &TapListener::OnTap);
}

void Begin(int pointer, Vector2 position) {
    State& state = PerRun<State>();
    // If a pointer goes down again with no lift in between, its old press is cancelled first, so
    // that its target still gets OnPointerUp.
    Release(pointer, position, Phase::Cancelled);
    RecordTouch({pointer, position, Phase::Began});

    Node* hit = Ui::HitTest(position);
    const Press press{position, position, NearestWith<PointerListener>(hit), NearestWith<DragListener>(hit),
                      TapTargetAt(position)};
    state.presses[pointer] = press;
    // A press on the focused component's own node keeps the keyboard; one elsewhere, or on
    // nothing, takes it away. This comes before OnPointerDown, so a listener can claim the
    // keyboard in that hook and keep it.
    if (state.textFocus && &state.textFocus->Owner() != press.pointerTarget.Get()) SetTextFocus(nullptr);
    Tell(press.pointerTarget, &PointerListener::OnPointerDown, PointerEvent{pointer, position});
}

void Move(int pointer, Vector2 position) {
    State& state = PerRun<State>();
    const auto entry = state.presses.find(pointer);
    if (entry == state.presses.end() || entry->second.last == position) return;
    Press& press = entry->second;
    RecordTouch({pointer, position, Phase::Moved});

    const PointerEvent event{pointer, position, position - std::exchange(press.last, position)};
    // On a screen 1000 pixels wide a drag starts beyond about 20 pixels from the start. The first
    // OnDrag carries only the latest step, not the whole way.
    press.dragging |=
        press.dragTarget && glm::distance(position, press.start) > kDragThreshold * Screen::Size().x;
    if (press.dragging) Tell(press.dragTarget, &DragListener::OnDrag, event);
}

TextListener* FocusedText() {
    return dynamic_cast<TextListener*>(PerRun<State>().textFocus.Get());
}

void Queue(Action event) {
    PerRun<State>().queue.push_back(std::move(event));
}

} // namespace

void QueuePointer(Phase phase, Vector2 position, int pointer) {
    Queue([=] {
        PerRun<State>().pointerPosition = position;
        switch (phase) {
        case Phase::Began: return Begin(pointer, position);
        case Phase::Moved:
        case Phase::Stationary: return Move(pointer, position);
        case Phase::Ended:
        case Phase::Cancelled: return Release(pointer, position, phase);
        }
    });
}

void QueueCancelAll() {
    Queue([] {
        // Goes through a copy, because Release takes entries out of the map.
        for (const auto& [pointer, press] : std::map(PerRun<State>().presses))
            Release(pointer, press.last, Phase::Cancelled);
    });
}

void QueueWheel(Vector2 position, float notches) {
    Queue([=] { Tell(NearestWith<DragListener>(Ui::HitTest(position)), &DragListener::OnWheel, notches); });
}

void QueueText(std::string utf8) {
    Queue([utf8 = std::move(utf8)] {
        if (TextListener* listener = FocusedText()) listener->OnText(utf8);
    });
}

void QueueKey(Key key) {
    Queue([=] {
        // With a text listener, Back and Enter only end its focus, so that Back does not also
        // reach the game. Without one, Back alone counts, and not while paused.
        if (TextListener* listener = FocusedText())
            key == Key::Backspace ? listener->OnBackspace() : SetTextFocus(nullptr);
        else if (key == Key::Back && !Application::IsPaused())
            PerRun<State>().backReleased = true;
    });
}

void Dispatch() {
    State& state = PerRun<State>();
    state.backReleased = false;
    // Last frame's lifted touches go and the rest become Stationary before new events apply, so
    // each phase describes this frame alone.
    std::erase_if(state.touches, IsLifted);
    for (Touch& touch : state.touches)
        touch.phase = Phase::Stationary;
    // The queue is emptied before the actions run, so what a hook queues waits for the next
    // Dispatch instead of changing the list being read.
    for (const Action& event : std::exchange(state.queue, {}))
        Log::Guard(event);
}

const std::vector<Touch>& Touches() {
    return PerRun<State>().touches;
}

Vector2 PointerPosition() {
    return PerRun<State>().pointerPosition;
}

bool IsPointerOverUi() {
    if (Touches().empty()) return Ui::HitTest(PointerPosition());
    return std::ranges::any_of(Touches(), Ui::HitTest, &Touch::position);
}

bool WasBackReleased() {
    return PerRun<State>().backReleased;
}

void SetTextFocus(Component* listener) {
    State& state = PerRun<State>();
    if (state.textFocus.Get() == listener) return;
    TextListener* previous = FocusedText();
    // The focus changes before the old listener hears of it, so a hook that clears the focus again
    // finds it already changed and does not call itself endlessly.
    state.textFocus = listener;
    if (previous) previous->OnTextEnd();
}

Node* PointerTargetAt(Vector2 point) {
    return NearestWith<PointerListener>(Ui::HitTest(point));
}

Node* TapTargetAt(Vector2 point) {
    const Camera* camera = Camera::Main();
    if (!camera || Application::IsPaused()) return nullptr;
    const std::optional<Physics::Hit> hit = Physics::RayCast(camera->ScreenPointToRay(point));
    // Only the node that owns the hit collider is asked; unlike in the UI, no parent is searched
    // for a listener.
    Node* node = hit ? &hit->collider->Owner() : nullptr;
    const TapListener* listener = node ? node->Get<TapListener>() : nullptr;
    return listener && (listener->TakesTapsThroughUi() || !Ui::HitTest(point)) ? node : nullptr;
}

} // namespace Engine::Input
