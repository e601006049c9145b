/*
 * Checks the life of the singleton kinds: a scene component made on demand, a component and a
 * settings object loaded from resources, and a plain service. They differ in what happens after a
 * failure or a loss. A component that was destroyed is not made again on demand, a missing
 * resource is looked for again at each call, and a disposed service stays away until a restart.
 */
#include "core/Singleton.h"
#include "core/Service.h"
#include "support/EngineFixture.h"

namespace {

using namespace Zor;
using testing::ElementsAre;
using testing::HasSubstr;

struct Local : SingletonBehaviour<Local> {
    // Counts the set-ups, so a duplicate that is never set up can be told from the real instance.
    void OnAwake() override { ++setUps; }
    int setUps = 0;
};

struct Kept : SingletonBehaviourResourcesDontDestroy<Kept> {};

struct Tuning : SingletonResourcesScriptable<Tuning> {
    // Require reports a value of the wrong type as an error, which makes the whole object
    // unavailable.
    void Read(const JsonField& json) { json["price"].Require(price); }
    int price = 0;
};

struct Plain : Service<Plain> {};

using Singleton = Testing::EngineFixture;

TEST_F(Singleton, IsMadeOnDemandOnlyUntilTheFirstOneIsDestroyed) {
    Scenes::Register("empty", [](Node&) {});
    Scenes::Register("two", [](Node& root) {
        root.AddChild("first").Add<Local>();
        root.AddChild("second").Add<Local>();
    });
    // Asking whether it is initialized must not create it; the call to Instance below does, on a
    // node named after the type.
    EXPECT_FALSE(Local::Initialized());
    EXPECT_EQ(Local::Instance()->Owner().Name(), "Local");
    EXPECT_EQ(Local::Instance()->setUps, 1);

    // Loading a scene destroys the instance made above. From then on Instance gives null and makes
    // no replacement.
    Scenes::Load("empty");
    EXPECT_FALSE(Local::Instance());

    Scenes::Load("two");
    // The second of two is never set up, but it stays in the scene until frames have run. The
    // first remains the instance.
    EXPECT_EQ(Scenes::FindAll<Local>(true).at(1)->setUps, 0);
    RunFrames();
    EXPECT_EQ(Scenes::FindAll<Local>(true).size(), 1u);
    EXPECT_EQ(Local::Instance()->Owner().Name(), "first");
}

TEST_F(Singleton, ReportsAMissingResourceAndTriesAgain) {
    EXPECT_FALSE(Kept::Instance());
    EXPECT_FALSE(Tuning::Instance());
    EXPECT_THAT(TakeErrors(), ElementsAre("[Kept] Wrong resources path: Kept/Kept",
                                          "[Tuning] Wrong resources path: Tuning/Tuning!"));

    // A file that exists but cannot be read gives null again, with the path and field in the
    // error. The failure is not remembered, so the corrected file below loads without a restart.
    WriteAsset("Tuning/Tuning.json", R"({"price": "high"})");
    EXPECT_FALSE(Tuning::Instance());
    EXPECT_THAT(TakeErrors().at(0), HasSubstr("Tuning/Tuning.json: price must be a whole number"));

    WriteAsset("Tuning/Tuning.json", R"({"price": 7})");
    EXPECT_EQ(Tuning::Instance()->price, 7);

    Resources::RegisterTemplate("Kept/Kept", [](Node& node) { node.Add<Kept>(); });
    const Ref<Kept> kept = Kept::Instance();
    Scenes::Register("empty", [](Node&) {});
    // The component has to survive this scene change, unlike Local in the test above.
    Scenes::Load(0);
    EXPECT_TRUE(kept);
}

TEST_F(Singleton, AServiceIsAnnouncedOnceAndStaysDisposedUntilTheNextRun) {
    ZorConfig::SetLogEnable(true);
    Plain::Instance()->Preload();
    // After Dispose neither Instance nor Initialized may bring the service back, and the log holds
    // one announcement for all the calls.
    Plain::Instance()->Dispose();
    EXPECT_FALSE(Plain::Instance() || Plain::Initialized());
    EXPECT_THAT(TakeLog(), ElementsAre("[Service][Plain] Initialized"));

    // The new run makes the service again. Logging was not switched on in this run, so nothing is
    // announced.
    Restart();
    EXPECT_TRUE(Plain::Instance());
    EXPECT_THAT(TakeLog(), testing::IsEmpty());
}

} // namespace
