/*
 * Exercises the small widgets one at a time: button effects, toggles, overlays, counters, text
 * warping and timed helpers. Each test builds its nodes by hand, mostly on the fixture's canvas,
 * and advances time with RunFrames or RunFor before it looks at scale, position, colour or text.
 * Tests that set the time scale to 0 show which effects run in real time.
 */
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Ui.h"
#include "support/Fingers.h"
#include "widgets/AnchorTool.h"
#include "widgets/Button3D.h"
#include "widgets/Controls.h"
#include "widgets/CurrencyListener.h"
#include "widgets/DisplayHelpers.h"
#include "widgets/LoadingMask.h"
#include "widgets/NoticeText.h"
#include "widgets/StringUtils.h"

namespace {

using namespace Zor;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// The middle of the 540 by 960 screen, which a widget placed at kPlace covers.
constexpr Vector2 kMiddle{270, 480};
constexpr Ui::Placement kPlace = Ui::At({}, {400, 160});

struct CountingButton : ButtonEffect {
    void OnClickButton() override { ++clicks; }
    int clicks = 0;
};

struct Always : BageCondition {
    bool CanShowBage() const override { return true; }
};

class WidgetsTest : public EngineFixture {
protected:
    // The overlays find their templates through these resources. The canvas is a member with an
    // initialiser, so it exists before this body runs.
    WidgetsTest() { RegisterWidgetResources(); }

    Node& canvas = Ui::MakeCanvas(Node::Create("canvas")).Owner();
    Ui::Button& AddButton() {
        return Skin::AddButton(canvas, "button", kPlace, Palette::kGreenTone, "", "video");
    }
};

TEST_F(WidgetsTest, AButtonSwellsClicksAndDropsItsBadgeOnlyWhileInteractable) {
    Ui::Button& button = AddButton();
    Node& badge = Node::Build("badge", &button.Owner(), [](Node& node) {
        node.Add<BageIcon>().condition = std::make_shared<Always>();
    });
    const auto& effect = button.Owner().Add<CountingButton>();
    RunFrames();
    Time::SetScale(0);
    // The locked button goes first: its press must leave the badge in place for the second round
    // to remove.
    for (const bool interactable : {false, true}) {
        button.interactable = interactable;
        Input::QueuePointer(Input::Phase::Began, kMiddle);
        RunFor(0.25);
        EXPECT_FLOAT_EQ(button.Owner().LocalScale().x, interactable ? 1.1f : 1);
        Input::QueuePointer(Input::Phase::Ended, kMiddle);
        RunFor(0.15);
        EXPECT_FLOAT_EQ(button.Owner().LocalScale().x, 1);
        // The bool compares as 0 or 1, so a locked button has no clicks and an open one exactly
        // one.
        EXPECT_EQ(effect.clicks, interactable);
        EXPECT_EQ(badge.IsActive(), !interactable);
    }
}

TEST_F(WidgetsTest, AStoppedPulseReturnsAfterAPressAndEndsWithTheButton) {
    Ui::Button& button = AddButton();
    auto& effect = button.Owner().Add<ButtonEffect>();
    effect.isAttention = true;
    RunFor(0.2);
    // Stopping lets the button come to rest at its normal size, where the pulse would otherwise
    // swing on.
    effect.StopAttention();
    RunFor(0.2);
    EXPECT_EQ(button.Owner().LocalScale(), Vector3(1));

    Tap(*this, kMiddle);
    RunFor(0.6);
    // The press has started the pulse again, and it is now near its low point of 0.97.
    EXPECT_NEAR(button.Owner().LocalScale().x, 0.97f, 0.006f);
    button.interactable = false;
    RunFor(3);
    // Once the button is locked the pulse stops, and the scale stays at 1.03.
    EXPECT_FLOAT_EQ(button.Owner().LocalScale().x, 1.03f);
}

TEST_F(WidgetsTest, ACopiedButtonLooksTheSameAndDoesNotActForItsOriginal) {
    Ui::Button& button = AddButton();
    Skin::CaptionOf(button).SetText("Revive");
    const auto& effect = button.Owner().Add<CountingButton>();
    RunFrames();
    bool clicked = false;
    // The copy lies over the original and takes the tap. It has its own click signal, so the
    // original's effect must not count.
    button.Owner().Copy(&canvas).Get<Ui::Button>()->onClick.Connect([&] { clicked = true; });
    Tap(*this, kMiddle);
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("Revive", "Revive"));
    EXPECT_TRUE(clicked);
    EXPECT_EQ(effect.clicks, 0);
}

TEST_F(WidgetsTest, OnlyItsOwnerMovesAToggle) {
    ToggleEffect& toggle = AddToggle(canvas, "toggle", Ui::At({}, Skin::kToggleSize));
    toggle.dotIcon->SetSizeDelta({40, 40});
    TapButton(*this, "toggle");
    // A tap does not change the state by itself; that is left to whoever owns the toggle, through
    // SetState.
    EXPECT_TRUE(toggle.State());
    toggle.SetState(false);
    RunFor(0.15);
    EXPECT_FLOAT_EQ(toggle.dotIcon->AnchoredPosition().x, -24);
    EXPECT_EQ(toggle.Button()->GetImage()->overrideSprite, toggle.offSprite);
}

TEST_F(WidgetsTest, TheLoadingMaskCoversAButtonInTheWorldUnlessThatClicksThrough) {
    // The camera looks from z -10 at the origin, where the button stands, so the button appears at
    // kMiddle.
    Node::Create("camera").Add<Camera>().Owner().SetPosition({0, 0, -10});
    auto& button = Node::Create("lockButton").Add<BoxCollider>().Owner().Add<Button3D>();
    int clicks = 0;
    button.onClick.Connect([&] { ++clicks; });
    TapButton(*this, "lockButton");

    LoadingMask::Instance()->Show("ADS");
    Tap(*this, kMiddle);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("ADS"));
    // Two steps of 8 degrees make -16, which reads as 344 in the range from 0 to 360.
    EXPECT_NEAR(LoadingMask::Instance()->loadingIcon->LocalEuler().z, 360 - 2 * 8, 0.01f);

    // Clicking through reaches the button despite the mask and makes the count 2. SetState(false)
    // then shuts it off, so the third tap adds nothing.
    button.canClickThroughUI = true;
    Tap(*this, kMiddle);
    button.SetState(false);
    Tap(*this, kMiddle);
    EXPECT_EQ(clicks, 2);
    EXPECT_THAT(ButtonNames(), IsEmpty());
}

TEST_F(WidgetsTest, ASecondToastGetsItsOwnFullTime) {
    Time::SetScale(0);
    NoticeText::Instance()->ShowNotice("first");
    RunFor(0.5);
    NoticeText::Instance()->ShowNotice("second", true);
    const Ui::Label& label = *NoticeText::Instance()->noticeText;
    // The second notice starts again from the bottom instead of going on from where the first had
    // risen to.
    EXPECT_EQ(label.Rect().AnchoredPosition().y, 0);
    // This is 1.18 s after the first notice. The second is gone 1.03 s after its own start, so an
    // end still counted from the first would already have hidden the label.
    RunFor(0.68);
    EXPECT_EQ(label.color.a, 1);
    EXPECT_EQ(label.Rect().AnchoredPosition().y, 100);
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("second"));
    RunFor(0.35);
    EXPECT_FALSE(label.Owner().IsActive());
}

TEST_F(WidgetsTest, AMissingOverlayTemplateIsNamed) {
    Restart();
    // The first instance is null, so the second is asked for as well, which gives the two errors
    // in this order.
    EXPECT_FALSE(NoticeText::Instance() || LoadingMask::Instance());
    EXPECT_THAT(TakeErrors(), ElementsAre("File not exist in path: Resources/NoticeText/NoticeText",
                                          "Find not found at Resources/LoadingMask/LoadingMask"));
}

TEST(StringUtilsTest, AmountsKeepTheirMagnitude) {
    // Amounts are shortened by cutting, not rounding: 1999.5 becomes 1K and 999999 becomes 999K. Q
    // stands for 10^15 and is the largest unit here, so the highest 64-bit value reads 18446Q.
    // Passing text keeps digits that a double would lose.
    for (const auto& [value, dotted, big] :
         {std::tuple{"0", "0", "0"},
          {"999", "999", "999"},
          {"1999.5", "1,999.5", "1K"},
          {"999999", "999,999", "999K"},
          {"1000000", "1,000,000", "1M"},
          {"123456789012345678", "123,456,789,012,345,678", "123Q"},
          {"18446744073709551615", "18,446,744,073,709,551,615", "18446Q"}}) {
        EXPECT_EQ(StringUtils::ToDotCurrency(value), dotted);
        EXPECT_EQ(StringUtils::ToBigNumber(value), big);
    }
}

TEST_F(WidgetsTest, ACounterCountsUpDropsAtOnceAndCatchesUpWhenShownAgain) {
    const auto& counter = AddCounter<CoinListener>(canvas, kPlace, "coin");
    // A reference to the label's own text, so it shows each later change.
    const std::string& text = counter.currencyText->Text();
    EXPECT_EQ(text, "200");
    UserData::SetCoin(300);
    RunFor(0.15);
    // On the way from 200 to 300 the counter is a little past half.
    EXPECT_NEAR(std::stoi(text), 255, 10);
    UserData::SetCoin(150);
    EXPECT_EQ(text, "150");
    // Time runs on to show that the abandoned count towards 300 does not overwrite the 150.
    RunFor(0.4);
    EXPECT_EQ(text, "150");

    counter.Owner().SetActive(false);
    UserData::SetCoin(9999);
    counter.Owner().SetActive(true);
    // The amount changed while the counter was hidden; it catches up on activation, without
    // counting.
    EXPECT_EQ(text, "9,999");
    UserData::SetCoin(UINT64_MAX, false);
    RunFor(0.4);
    EXPECT_EQ(text, "18446Q");
}

TEST_F(WidgetsTest, WarpedTextFollowsItsCurveOnceHoweverOftenItIsShown) {
    Ui::Label& label = Ui::AddLabel(canvas, "label", kPlace, "HHH");
    // Copied before the warp is added, as the baseline for both rounds.
    const Vector2 straight = label.Characters()[1].corners[0];
    label.Owner().Add<WarpText>().VertexCurve = {{0, 0}, {0.5f, 1}, {1, 0}};
    for (int shown = 0; shown < 2; ++shown) {
        label.Owner().SetActive(true);
        RunFor(0.15);
        // The middle letter sits at the top of the curve, where a value of 1 lifts it by 100.
        // Warping the already warped text would lift it by 200 in the second round.
        EXPECT_NEAR(label.Characters()[1].corners[0].y, straight.y + 100, 1);
        EXPECT_GT(label.Characters()[0].corners[3].y, label.Characters()[0].corners[0].y);
        label.Owner().SetActive(false);
    }
}

TEST_F(WidgetsTest, TimedHelpersKeepTheirTimes) {
    Node& node = Node::Create("helpers");
    node.Add<MeshRenderer>();
    auto& fill = node.Add<FillAmount3D>();
    auto& timer = node.Add<Callback>();
    timer.delayFirst = 2;
    std::vector<long> fired;
    timer.callback.Connect([&] { fired.push_back(std::lround(Time::Now())); });
    auto& row = node.Add<TransitionUI>();
    row.delayPerTime = 1;
    row.tfTransitions = {node.AddChild("first"), node.AddChild("gone"), node.AddChild("last")};
    RunFrames();

    // The target is limited to 1: after one of the two seconds the fill is at 0.5, where a target
    // of 1.5 would give 0.75.
    fill.DoFillAmount(1.5f, 2);
    row.InvokeTransition();
    // Destroyed before its turn; the row has to skip it and still reach the last one.
    row.tfTransitions[1]->Destroy();
    RunFor(1);
    EXPECT_NEAR(fill.CurrentAmount(), 0.5f, 0.02f);
    EXPECT_EQ(row.tfTransitions[0]->LocalScale().x, 1);
    EXPECT_EQ(row.tfTransitions[2]->LocalScale().x, 0);
    RunFor(12);
    EXPECT_EQ(fill.CurrentAmount(), 1);
    EXPECT_EQ(row.tfTransitions[2]->LocalScale().x, 1);
    // The first call waits for delayFirst, 2 s, and the others follow 5 s apart. The run ends at
    // about 13 s, before a fourth at 17.
    EXPECT_THAT(fired, ElementsAre(2, 7, 12));
}

TEST_F(WidgetsTest, AnInstantFillLeavesARunningFillToFinishAndAnInactiveOneOnlyKeepsItsTarget) {
    Node& node = Node::Create("fill");
    node.Add<MeshRenderer>();
    auto& fill = node.Add<FillAmount3D>();
    RunFrames();
    fill.DoFillAmount(1, 2);
    RunFor(1);
    fill.DoFillAmount(0.2f, 0);
    EXPECT_EQ(fill.CurrentAmount(), 0.2f);
    RunFrames();
    // Half of the two seconds is over, so the fill continues at half of the new target: 0.2 * 0.5
    // = 0.1.
    EXPECT_NEAR(fill.CurrentAmount(), 0.1f, 0.02f) << "the running fill goes on, towards the new target";
    RunFor(1.1);
    EXPECT_EQ(fill.CurrentAmount(), 0.2f);

    node.SetActive(false);
    // The node is inactive, so no fill starts, and activating it later does not make up for that.
    fill.DoFillAmount(0.9f, 1);
    node.SetActive(true);
    RunFor(1.1);
    EXPECT_EQ(fill.CurrentAmount(), 0.2f);
}

TEST_F(WidgetsTest, AnInvertedMaskLeavesAHoleForTaps) {
    Node& hole = Ui::AddImage(canvas, "hole", kPlace, {}).Owner();
    hole.Add<Ui::Mask>(false);
    // Reaches 2000 beyond the hole on each side, so it covers the screen around it.
    Node& dim = Ui::AddRect(hole, "dim", Ui::Stretch(-2000)).Owner();
    dim.Add<InvertedMaskImage>().raycastTarget = true;
    // Neither the hole nor the dimmed area takes a tap in the middle, so it would go on to
    // whatever lies below.
    EXPECT_EQ(Ui::HitTest(kMiddle), nullptr);
    EXPECT_EQ(Ui::HitTest({10, 10}), &dim);
}

TEST_F(WidgetsTest, TheAnchorToolKeepsAScaledRectangleInItsPlace) {
    Ui::RectTransform& rect = Ui::AddRect(canvas, "rect", Ui::At({160, -200}, {400, 160}));
    rect.Owner().SetLocalScale(0.5f);
    const Ui::Box before = rect.WorldBox();
    auto& tool = rect.Owner().Add<AnchorTool>();
    // The size is the unscaled one, although the rectangle shows at half of it.
    EXPECT_EQ(tool.anchorRect.size, Vector2(400, 160)) << "adding the tool fetches the rectangle";
    tool.manualRefresh = true;
    tool.FetchAnchor();
    EXPECT_LT(glm::distance(rect.WorldBox().min, before.min) + glm::distance(rect.WorldBox().max, before.max),
              0.01f);
    // The anchor is now a fraction of the screen's width, 540, while the box stays where it was.
    EXPECT_NEAR(rect.AnchorMin().x, before.min.x / 540, 1e-5f);
    RunFor(0.15);
    // The tool removes itself after its work, so the reference to it must not be used from here
    // on.
    EXPECT_EQ(rect.Owner().Get<AnchorTool>(), nullptr);
}

TEST_F(WidgetsTest, TheFrameCounterNeedsCheats) {
    // Held through a Ref, which turns false once the node is gone: without cheats the counter
    // removes its own node.
    const Ref<Node> refused = Node::Create("fps").Add<Velmora::FPSCounter>().Owner();
    ZorConfig::SetCheatEnable(true);
    auto& counter = Node::Create("fps").Add<Velmora::FPSCounter>();
    counter.displayFps = Ui::AddLabel(canvas, "label", kPlace, "");
    counter.maxFps = 50;
    RunFor(1);
    EXPECT_FALSE(refused);
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("50 FPS"));
}

} // namespace
