/*
 * Checks the effect that sends copies of an icon flying to a target. The fixture builds a small
 * canvas holding the effect, its hidden template and the target, and the tests then step frames
 * while watching the copies, which are siblings of the template. Two counters filled by the
 * callbacks tell when landings are reported.
 */
#include "screens/win/ItemCollectEffect.h"

#include "engine/ui/Canvas.h"
#include "support/EngineFixture.h"

namespace {

using namespace Engine;
using Velmora::ItemCollectEffect;

class ItemCollectTest : public Testing::EngineFixture {
protected:
    ItemCollectTest() {
        Node& canvas = Ui::MakeCanvas(Node::Create("canvas")).Owner();
        Node::Build("effect", &canvas, [this](Node& node) {
            Ui::RectTransform::Of(node);
            // The template lies under the effect's own node, so the copies can be counted as
            // further children beside it.
            node.Add<ItemCollectEffect>().itemPrefab = icon = Ui::AddRect(node, "icon").Owner();
        });
        target = Ui::AddRect(canvas, "target", Ui::At({300, 400}, {})).Owner();
        // One frame lets the new nodes settle, after which the template is expected to be hidden.
        RunFrames();
    }

    /// The copies in flight.
    int Copies() const { return int(icon->Parent()->Children().size()) - 1; }

    Ref<Node> icon;
    Ref<Node> target;
    int starts = 0;
    int finishes = 0;
};

TEST_F(ItemCollectTest, OneToFiftyCopiesFlyAndOnlyTheFirstAndTheLastLandingsAreReported) {
    EXPECT_FALSE(icon->ActiveSelf()) << "the template is kept hidden";
    // The number asked for is held between 1 and 50: 0 still sends one copy, 10 stays 10, and 80
    // is cut to 50.
    for (const auto& [asked, made] : {std::pair{0, 1}, {10, 10}, {80, 50}}) {
        starts = finishes = 0;
        ItemCollectEffect::Collect(
            {}, target, [this] { ++starts; }, [this] { ++finishes; }, asked);
        int most = 0;
        // Records only the first frame with a finish. If none came it stays empty, and an empty
        // optional does not equal 0, so the check below fails as well.
        std::optional<int> flyingAtTheFinish;
        for (int frame = 0; frame < 180; ++frame) {
            RunFrames();
            most = std::max(most, Copies());
            if (finishes > 0 && !flyingAtTheFinish) flyingAtTheFinish = Copies();
        }
        EXPECT_EQ(flyingAtTheFinish, 0) << asked << " asked";
        EXPECT_EQ(most, made) << asked << " asked";
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(finishes, 1);
    }
}

TEST_F(ItemCollectTest, ALoneCopyRestsWhereItStartsAndThenReachesItsTarget) {
    const Vector3 from = target->Position() + Vector3(-500, -300, 0);
    ItemCollectEffect::Collect(
        icon, from, target, [this] { ++starts; }, {}, 1);
    RunFor(0.65);
    // The copy is the newest child. It must not be touched through this reference after it has
    // vanished, so the last checks use only the counters.
    const Node& copy = *icon->Parent()->Children().back();
    EXPECT_NEAR(glm::distance(copy.Position(), from), 0, 0.01f);
    // 1.23 seconds after the start the copy is at the target but still exists; by 1.38 it is gone
    // and the landing has been reported.
    RunFor(0.58);
    EXPECT_NEAR(glm::distance(copy.Position(), target->Position()), 0, 0.01f);
    EXPECT_EQ(starts, 0) << "it lands as it vanishes";
    RunFor(0.15);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Copies(), 0);
}

} // namespace
