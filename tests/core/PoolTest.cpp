/*
 * Checks the object pool: in which order parked objects are handed out, what is reset on the way,
 * and which objects are kept or destroyed when recycled. Idle objects are children of the pool
 * manager's node, so the tests read the pool's content from there. Destroyed objects go away only
 * as frames run, so frames are run before such checks.
 */
#include "core/PoolManager.h"
#include "core/PoolRegister.h"
#include "support/EngineFixture.h"

namespace {

using namespace Zor;
using namespace Zor::PoolExtensions;

// Records for each callback whether the object was active and counted as spawned at that moment.
// Both callbacks must see a live object, so recycling has to call back before it parks or destroys
// anything.
struct Witness : Poolable {
    void OnSpawnCallback() override { sawLive.push_back(Owner().IsActive() && HasSpawned(Owner())); }
    void OnRecycleCallback() override { OnSpawnCallback(); }
    std::vector<bool> sawLive;
};

struct Pool : Testing::EngineFixture {
    const std::vector<Node*>& Parked() { return PoolManager::Instance()->Owner().Children(); }

    Template plain{"plain", [](Node& node) { node.SetLocalScale(3); }};
    Template poolable{"poolable", [](Node& node) { node.Add<Witness>(); }};
};

TEST_F(Pool, ReusesOldestFirstAndPlacesAnew) {
    Node::Create("register")
        .Add<PoolRegister>(PoolRegister::StartupPoolMode::Awake,
                           std::vector<PoolRegister::ObjectPool>{{plain, 3}, {plain, 2}});
    // The template is registered twice, for 3 and for 2 objects. The result is 3 and not 5, so the
    // second entry adds nothing to a pool that is already there.
    ASSERT_EQ(Parked().size(), 3u);
    Node *second = Parked()[1], *third = Parked()[2];
    // A parked object can be destroyed from outside. The pool must skip it, so the next spawn
    // returns the second one.
    Parked()[0]->Destroy();
    RunFrames();

    Node& parent = Node::Create("parent");
    parent.SetPosition({5, 0, 0});
    // The position is in world space: the parent stands at x = 5, yet the object ends up exactly
    // at kUp.
    EXPECT_EQ(Spawn(plain, {.parent = &parent, .position = kUp, .scale = Vector3(2)}), second);
    EXPECT_EQ(second->Position(), kUp);
    Recycle(second);
    EXPECT_FALSE(second->IsActive());

    // The recycled object went to the back of the queue, so the third comes first. When the second
    // returns, its parent, position and scale of 2 no longer count and it has the template's scale
    // of 3 again.
    EXPECT_EQ(Spawn(plain), third);
    EXPECT_EQ(Spawn(plain), second);
    EXPECT_TRUE(second->IsActive());
    EXPECT_EQ(second->Position(), Vector3());
    EXPECT_EQ(second->LocalScale(), Vector3(3));
}

TEST_F(Pool, KeepsOnlyWhatAskedToBePooled) {
    // The false asks for no pooling. The plain object is gone after recycling, while the one with
    // a Poolable component survives and can still be read.
    const Ref<Node> unpooled = Spawn(plain, {}, false);
    const Ref<Witness> witness = Spawn<Witness>(poolable, {}, false);
    Recycle(unpooled);
    Recycle(*witness);
    RunFrames();
    EXPECT_FALSE(unpooled || HasPooled(plain));
    EXPECT_THAT(witness->sawLive, testing::ElementsAre(true, true));

    Node& stray = PoolManager::Instance()->GetObject(nullptr, plain, {});
    UnRegisterPool(plain);
    EXPECT_TRUE(stray.IsActive() && HasSpawned(stray)) << "a template without a pool is left alone";

    // This object is already parked. Recycling it again must not park it twice, or two later
    // spawns could return the same object.
    Recycle(*witness);
    EXPECT_NE(Spawn<Witness>(poolable), witness.Get()) << "recycled twice, it is on its way out";
    UnRegisterPool(poolable);
    RunFrames();
    // Unregistering clears away the parked objects, yet HasPooled still answers true for this
    // template.
    EXPECT_TRUE(Parked().empty() && HasPooled(poolable));

    EXPECT_EQ(Spawn({}), nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("[PoolManager] Cannot spawn a null prefab!"));
}

} // namespace
