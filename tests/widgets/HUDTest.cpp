/*
 * Drives a small HUD with two frames and a page through taps, the back key and direct calls, and
 * compares which nodes show once time has run on. The fixture builds the frames, binds them and
 * hides them all, so each test starts with nothing on show. Settled both advances time and reports
 * the visible children; calls counts the callbacks that were made through count.
 */
#include "widgets/HUD.h"
#include "engine/host/Screen.h"
#include "support/Fingers.h"
#include "widgets/Controls.h"

namespace {

using namespace Zor;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Near the corner of the screen, clear of the 400 by 400 close buttons, so a tap here falls on the
// background.
constexpr Vector2 kOutside{10, 10};
constexpr double kSettled = 0.4;

struct Home : Frame {};
struct Popup : Frame {};
struct Side : Page {};
// Never added to the HUD, so that showing it has to fail.
struct Unbound : Frame {};
struct TestHUD : HUD<TestHUD> {
    void OnStart() override {}
};

class HUDTest : public EngineFixture {
protected:
    HUDTest() {
        Node::Build("hud", nullptr, [this](Node& node) {
            Ui::MakeCanvas(node);
            hud = node.Add<TestHUD>();
            hud->backgroundButton = AddBackgroundButton(node);
            AddFrame<Home>(node);
            AddFrame<Popup>(node).hideOnTapBg = true;
            AddFrame<Side>(node);
            // Binding comes after the frames are added, as it has to find them.
            hud->BindAllFrame();
            hud->HideAll(false);
        });
        RunFrames();
    }

    template <class T>
    T& AddFrame(Node& parent) {
        Node& node = Ui::AddRect(parent, TypeName<T>()).Owner();
        // The button hides whichever frame is current, not its own T in particular.
        Ui::AddButton(node, "close" + TypeName<T>(), Ui::At({}, {400, 400})).onClick.Connect([this] {
            hud->HideCurrent();
        });
        return node.Add<T>();
    }

    /// The names of the nodes that show once all movement has ended.
    std::vector<std::string> Settled() {
        RunFor(kSettled);
        std::vector<std::string> names;
        for (const Node* child : hud->Owner().Children())
            if (child->IsActive()) names.push_back(child->Name());
        return names;
    }

    Ref<TestHUD> hud;
    int calls = 0;
    Action count = [this] { ++calls; };
};

TEST_F(HUDTest, AFrameReplacesTheCurrentOneByDefault) {
    hud->Show<Home>(true, count);
    // Opening starts at half size, and the callback waits for its end.
    EXPECT_EQ(hud->Get<Home>()->MainFrame().LocalScale(), Vector3(0.5f));
    EXPECT_EQ(calls, 0);
    Settled();
    // Home is already showing, so this callback comes at once and brings the count to 2.
    hud->Show<Home>(true, count);
    EXPECT_EQ(calls, 2);

    hud->Show<Popup>();
    EXPECT_THAT(Settled(), ElementsAre("backgroundButton", "Popup"));
    Tap(*this, kOutside);
    EXPECT_THAT(Settled(), IsEmpty());
    EXPECT_FALSE(hud->HasActiving() || hud->IsBusy());
}

TEST_F(HUDTest, TheBackKeyClosesTheTopFrameButNotTheLastNorWhileBusy) {
    hud->Show<Home>(false);
    // With these last two arguments Home goes out of sight but returns when Popup closes.
    hud->Show<Popup>(true, {}, true, false);
    // Popup is still opening, so this press is ignored.
    PressBack(*this);
    EXPECT_THAT(Settled(), ElementsAre("backgroundButton", "Popup"));
    // The first press closes Popup; the second finds only Home, which keepLastFrame holds open.
    for (int press = 0; press < 2; ++press) {
        PressBack(*this);
        EXPECT_THAT(Settled(), ElementsAre("backgroundButton", "Home"));
    }
    hud->keepLastFrame = false;
    PressBack(*this);
    EXPECT_THAT(Settled(), IsEmpty());
}

TEST_F(HUDTest, TheBackgroundNeverClosesAFrameThatDidNotAskForIt) {
    hud->Show<Home>(false);
    hud->Show<Popup>(false, {}, false, false);
    Tap(*this, kOutside);
    // The first tap closed Popup, so this one meets Home, which did not set hideOnTapBg.
    Tap(*this, kOutside);
    EXPECT_THAT(Settled(), ElementsAre("backgroundButton", "Home"));

    hud->Show<Popup>(false);
    hud->Show<Home>();
    Tap(*this, kOutside);
    EXPECT_THAT(Settled(), ElementsAre("backgroundButton", "Home"));
}

TEST_F(HUDTest, AClearBackgroundLeavesTheHudReadyAtOnceAndStillTakesTaps) {
    hud->backgroundButton->GetImage()->color.a = 0;
    hud->Show<Popup>();
    EXPECT_FALSE(hud->IsBusy());
    RunFrames();
    Tap(*this, kOutside);
    EXPECT_THAT(Settled(), IsEmpty());
}

TEST_F(HUDTest, ADoubleTapOnACloseButtonClosesOneFrame) {
    hud->ShowPage<Side>(true);
    hud->Show<Popup>(true, {}, false, false);
    // Side was added later and would lie on top; moving Popup to the end lets its close button
    // take the tap.
    hud->Get<Popup>()->Owner().SetSiblingIndex(int(hud->Owner().Children().size()));
    Settled();
    TapButton(*this, "closePopup");
    // Popup is still closing. If this tap got through to a close button, HideCurrent would take
    // Side away as well.
    Tap(*this, Screen::Size() / 2.f);
    EXPECT_THAT(Settled(), ElementsAre("backgroundButton", "Side"));
    EXPECT_FALSE(hud->IsBusy());
}

TEST_F(HUDTest, AFrameShownWhileItClosesOpensAgain) {
    for (const bool animate : {true, false}) {
        hud->Show<Popup>();
        Settled();
        hud->HideCurrent();
        RunFrames(2);
        hud->Show<Popup>(animate);
        EXPECT_THAT(Settled(), ElementsAre("backgroundButton", "Popup"));
        // Full size and full dimming show that the interrupted closing did not run on underneath.
        EXPECT_EQ(hud->Get<Popup>()->MainFrame().LocalScale(), Vector3(1));
        EXPECT_FLOAT_EQ(hud->backgroundButton->GetImage()->color.a, Palette::kDim.a);
    }
}

TEST_F(HUDTest, FramesOpenAndCloseByTheirOwnButtonsWhileTimeStandsStill) {
    Time::SetScale(0);
    hud->Show<Popup>(true, count);
    Settled();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(hud->IsBusy()) << "the background fades in game time";
    // The frame's own button works even while the HUD is busy, unlike the back key.
    TapButton(*this, "closePopup");
    EXPECT_THAT(Settled(), IsEmpty());
    EXPECT_FALSE(hud->IsBusy());
}

TEST_F(HUDTest, APageSlidesInFromItsSideAndAnswersOnlyWhenItMoves) {
    const auto& rect = Ui::RectTransform::Of(hud->Get<Side>()->MainFrame());
    // The page is already hidden, so this callback is dropped; the two calls counted at the end
    // come from ShowPage and HidePage.
    hud->Get<Side>()->Hide(true, count);
    hud->ShowPage<Side>(false, count);
    EXPECT_EQ(rect.AnchoredPosition().x, 1080);
    Settled();
    EXPECT_EQ(rect.AnchoredPosition().x, 0);
    hud->HidePage<Side>(true, count);
    EXPECT_THAT(Settled(), IsEmpty());
    EXPECT_EQ(rect.AnchoredPosition().x, -1080);
    EXPECT_EQ(calls, 2);
}

TEST_F(HUDTest, NothingToShowOrHideStillCallsBack) {
    hud->Show<Unbound>(true, count);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unbound was not assign!")));
    hud->HideCurrent(true, count);
    hud->Hide<Home>(true, count);
    // No time has run, so all three callbacks were made within the calls themselves.
    EXPECT_EQ(calls, 3);
}

} // namespace
