/*
 * Checks the event bus: the order in which listeners are called, what happens when the list
 * changes during a dispatch, and when a subscription tied to a node ends. Listeners append to one
 * shared string, so its text records who was called and in which order. Slot order decides that
 * order, and a vacated slot is used again, which explains expected texts that look shuffled.
 */
#include "core/Events.h"
#include "engine/scene/Scenes.h"
#include "support/EngineFixture.h"

namespace Zor {

// Nested and kept out of the unnamed namespace, because the log prints the full type name as the
// key and the last test expects exactly Zor.Sample+OnPing.
struct Sample {
    struct OnPing {
        int value = 0;
    };
};

namespace {

using Ping = Sample::OnPing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Hearer : public Component {
public:
    // Holds a reference to the fixture's string, so the string has to outlive the component.
    explicit Hearer(std::string& heard) : heard(heard) {}

    void Hear() { heard += Owner().Name(); }
    void HearValue(Ping ping) { heard += std::to_string(ping.value); }

private:
    std::string& heard;
};

struct Events : Testing::EngineFixture {
    Hearer& Make(const char* name) { return Node::Create(name).Add<Hearer>(heard); }
    // Builds an equal callback each time from the same object and method, which lets
    // RemoveListener find a subscription without anyone keeping the original callback.
    EventCallback<Ping> Of(Hearer& hearer) { return {hearer, &Hearer::Hear}; }
    // Sends a Ping with value 0 and empties the record, so that each check sees one dispatch only.
    std::string Send() {
        Dispatch<Ping>();
        return std::exchange(heard, {});
    }

    std::string heard;
    Ref<EventDispatcher> bus = EventDispatcher::Instance();
};

TEST_F(Events, ANewListenerTakesTheLastVacatedSlotAndARepeatedOneKeepsItsOwn) {
    Hearer &a = Make("A"), &b = Make("B"), &c = Make("C");
    // The second A is a repeat: it is neither added again nor moved to the end.
    for (Hearer* hearer : {&a, &b, &c, &a})
        bus->AddListener(Of(*hearer));
    EXPECT_EQ(Send(), "ABC");

    // A leaves slot 0 and then C leaves slot 2. D takes slot 2, the last one vacated, and E takes
    // slot 0, which gives E, B, D.
    bus->RemoveListener(Of(a));
    bus->RemoveListener(Of(c));
    bus->AddListener(Of(Make("D")));
    bus->AddListener(Of(Make("E")));
    EXPECT_EQ(Send(), "EBD");

    // Without an argument all listeners of the event type go at once.
    bus->RemoveListener<Ping>();
    EXPECT_EQ(Send(), "");
}

TEST_F(Events, CallbacksWithEqualHashesAreStillTwoSubscriptions) {
    // The hash does not depend on the order of the two words, so {1, 2} and {2, 1} collide.
    // Identity has to be compared in full, or the second subscription would be taken for a repeat
    // of the first.
    const CallbackIdentity first{.function = {1, 2}}, second{.function = {2, 1}};
    ASSERT_EQ(first.Hash(), second.Hash());
    Observer::IntEventObserver observer;
    observer.AddByHashCode(7, first, [&](const std::any&) { heard += "1"; });
    observer.AddByHashCode(7, second, [&](const std::any&) { heard += "2"; });
    observer.Dispatch(7, {});
    EXPECT_EQ(heard, "12");
}

TEST_F(Events, ADispatchWorksOnASnapshotAndAThrowStopsIt) {
    Hearer &removed = Make("R"), &added = Make("N");
    // For any value but 1 this listener swaps R for N while the dispatch is running. R is still
    // called and N is not, because the calls follow the list as it was at the start.
    bus->AddListener<Ping>([&](Ping ping) {
        if (ping.value == 1) throw std::runtime_error("listener");
        bus->RemoveListener(Of(removed));
        bus->AddListener(Of(added));
    });
    bus->AddListener(Of(removed));
    bus->AddListener<Ping>({added, &Hearer::HearValue});

    // The throw comes from the first listener, so the others must stay silent; a call that still
    // got through would show up in the next Send. That one gives R and the value 0. The last
    // dispatch finds N in the slot R left, followed by the value 5.
    EXPECT_THROW(Dispatch(Ping{1}), std::runtime_error);
    EXPECT_EQ(Send(), "R0");
    Dispatch(Ping{5});
    EXPECT_EQ(heard, "N5");
}

TEST_F(Events, BoundSubscriptionsFollowTheirNode) {
    Hearer &a = Make("A"), &b = Make("B"), &c = Make("C");
    AddListener<Ping>(a, &Hearer::Hear);
    // The false keeps the subscription alive while the node is inactive. B is therefore still
    // heard below, whereas A drops out and D takes its slot. Disabling only the component, as with
    // C, changes nothing.
    AddListener<Ping>(b, &Hearer::Hear, false);
    AddListener<Ping>(c, &Hearer::Hear);

    a.Owner().SetActive(false);
    b.Owner().SetActive(false);
    c.SetEnabled(false);
    AddListener<Ping>(Make("D"), &Hearer::Hear);
    EXPECT_EQ(Send(), "DBC");

    // A returns at the end of the list, and adding it once more does not make it heard twice.
    // Destroying the nodes ends both kinds of subscription, including B's.
    a.Owner().SetActive(true);
    AddListener<Ping>(a, &Hearer::Hear);
    EXPECT_EQ(Send(), "DBCA");

    a.Owner().Destroy();
    b.Owner().Destroy();
    RunFrames();
    EXPECT_EQ(Send(), "DC");
}

TEST_F(Events, NoListenerOutlivesItsNode) {
    Scenes::Register("empty", [](Node&) {});
    // The node is switched off while it is being built and so is never active. Its subscription
    // still has to end when it is destroyed.
    Node& neverActive = Node::Build("never", nullptr, [](Node& node) { node.SetActive(false); });
    AddListener<Ping>(neverActive.Add<Hearer>(heard), [&] { heard += "closure"; });
    neverActive.Destroy();
    RunFrames();

    // The first listener loads another scene in the middle of the dispatch. The second is part of
    // the snapshot, but its node goes with the old scene, so it must not be called.
    AddListener<Ping>(Make("loader"), [] { Scenes::Load(0); });
    AddListener<Ping>(Make("unloaded"), &Hearer::Hear);
    EXPECT_EQ(Send(), "");
}

TEST_F(Events, LogsEmptyCallbacksAlwaysAndTrafficOnRequest) {
    // Misuse is logged as an error even with logging off. A plain integer key appears under the
    // name Int32.
    bus->AddListener<Ping>(Action());
    bus->RemoveListener(3, {});
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[EventDispatcher] Cannot AddListener for key OnPing with null eventCallback",
                            "[EventDispatcher] Cannot RemoveListener for key Int32 with null eventCallback"));

    // Both switches are turned on here, the general one and the bus's own, before traffic is
    // expected in the log.
    ZorConfig::SetLogEnable(true);
    bus->SetLogEnable(true);
    bus->AddListener(Of(Make("A")));
    Send();
    EXPECT_THAT(TakeLog(), ElementsAre(StartsWith("[EventDispatcher] Register Key: Zor.Sample+OnPing - "),
                                       "[EventDispatcher] Dispatch total_events=1, key=Zor.Sample+OnPing)",
                                       HasSubstr("Invoke callback: key=Zor.Sample+OnPing, action=")));
}

} // namespace
} // namespace Zor
