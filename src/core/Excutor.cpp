#include "core/Excutor.h"

#include "core/Networker.h"
#include "core/Yielder.h"

#include <deque>

namespace Zor {
namespace {

template <class Item>
class LockedQueue {
public:
    void Push(Item item) {
        std::scoped_lock lock(mutex);
        items.push_back(std::move(item));
    }

    /// The oldest item, or an empty one.
    Item Pop() {
        std::scoped_lock lock(mutex);
        if (items.empty()) return {};
        Item item = std::move(items.front());
        items.pop_front();
        return item;
    }

private:
    std::mutex mutex;
    std::deque<Item> items;
};

// Kept apart from the component, so that other threads never touch the scene.
struct Queues {
    LockedQueue<Action> tasks;
    LockedQueue<Routine> enumerators;
    std::atomic<bool> served = false;
};

template <class Item>
Routine AfterDelay(Item item, float delayTime, bool waitInternet) {
    co_await Yielder::WaitRealtime(delayTime);
    Excutor::Queue(std::move(item), 0, waitInternet);
}

template <class Item>
Routine WhenOnline(Item item) {
    if (!Networker::IsInternetAvaiable()) co_await Wait::Until(&Networker::IsInternetAvaiable);
    Excutor::Queue(std::move(item), 0, false);
}

template <class Item>
void Place(Item item, float delayTime, bool waitInternet, LockedQueue<Item>& whenDue) {
    if (!item) return;
    if (delayTime > 0)
        PerRun<Queues>().enumerators.Push(AfterDelay(std::move(item), delayTime, waitInternet));
    else if (waitInternet)
        PerRun<Queues>().enumerators.Push(WhenOnline(std::move(item)));
    else
        whenDue.Push(std::move(item));
}

void EnsureScheduler() {
    if (!PerRun<Queues>().served) Excutor::Instance();
}

} // namespace

void Excutor::Schedule(Action task, float delayTime, bool waitInternet) {
    if (task) EnsureScheduler();
    Queue(std::move(task), delayTime, waitInternet);
}

void Excutor::Schedule(Routine enumerator, float delayTime, bool waitInternet) {
    if (enumerator) EnsureScheduler();
    Queue(std::move(enumerator), delayTime, waitInternet);
}

void Excutor::Queue(Action task, float delayTime, bool waitInternet) {
    Place(std::move(task), delayTime, waitInternet, PerRun<Queues>().tasks);
}

void Excutor::Queue(Routine ie, float delayTime, bool waitInternet) {
    Place(std::move(ie), delayTime, waitInternet, PerRun<Queues>().enumerators);
}

void Excutor::ExcuteTasks() {
    Queues& queues = PerRun<Queues>();
    Call(queues.tasks.Pop());
    if (Routine routine = queues.enumerators.Pop()) StartRoutine(std::move(routine));
}

void Excutor::OnAwake() {
    PerRun<Queues>().served = true;
}

} // namespace Zor
