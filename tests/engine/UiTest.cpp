/*
 * Drives the UI through queued input and rendered pixels: layout, clicks, scrolling, text, masks,
 * batching and damaged assets. Input is only queued until a frame runs, so a test queues events,
 * advances frames and then looks at the clicks list, which the buttons' and the text field's
 * callbacks fill in order. The canvas is laid out at half scale in the starting window of 540 by
 * 960, so 100 canvas units cover 50 pixels; pointer positions and pixels are in screen units with
 * y upwards.
 */
#include "engine/ui/Ui.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "support/Fingers.h"

namespace {

using namespace Engine;
using namespace Engine::Ui;
using namespace Testing;
using Input::Phase;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The centre of the 540 by 960 window, where a placement without an offset puts its rectangle.
constexpr Vector2 kMiddle{270, 480};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

struct TapCounter : Component, TapListener {
    void OnTap() override { ++taps; }
    int taps = 0;
};

class UiTest : public EngineFixture {
protected:
    Button& Counting(Node& parent, const std::string& name, const Placement& placement) {
        Button& button = AddButton(parent, name, placement);
        // The name is captured by copy, because the click comes long after the argument has gone.
        button.onClick.Connect([this, name] { clicks.push_back(name); });
        return button;
    }

    // The three events are queued together and handled within one frame. Passing Cancelled as the
    // end makes a gesture that must not count as a release.
    void Swipe(Vector2 from, Vector2 to, Phase end = Phase::Ended) {
        Input::QueuePointer(Phase::Began, from);
        Input::QueuePointer(Phase::Moved, to);
        Input::QueuePointer(end, to);
        RunFrames();
    }

    static Pixel PixelAt(Vector2 point) {
        // Screenshot rows run from the top down: in a window 960 high, y = 480 is row 479.
        return Renderer::Screenshot().At(int(point.x), Screen::Height() - 1 - int(point.y));
    }

    Node& canvas = MakeCanvas(Node::Create("canvas")).Owner();
    std::vector<std::string> clicks;
};

TEST_F(UiTest, RectanglesFollowTheirAnchorsThroughAResizeAndACopy) {
    RectTransform& inset = AddRect(canvas, "inset", Stretch(100, 200, 0, 0));
    RectTransform& corner = AddRect(inset.Owner(), "corner", At(Anchor::kTopRight, {-50, -50}, {100, 100}));
    // The margins of 100 and 200 units become 50 and 100 pixels at half scale.
    EXPECT_EQ(inset.WorldBox(), (Box{{50, 100}, {540, 960}}));

    corner.Owner().SetPosition({495, 935, 0});
    // The new centre is 45 pixels left of the right edge, which is 90 units at half scale; y stays
    // 25 pixels, or 50 units, below the top.
    EXPECT_EQ(corner.AnchoredPosition(), Vector2(-90, -50));
    Screen::SetWindowSize(1080, 2400);
    RunFrames();
    // At a width of 1080 one unit is one pixel, so the centre lies at 1080 - 90 = 990 and 2400 -
    // 50 = 2350.
    EXPECT_EQ(corner.WorldBox(), (Box{{940, 2300}, {1040, 2400}}));

    EXPECT_EQ(inset.Owner().Copy(&canvas).Find("corner")->Position(), corner.Owner().Position());
    corner.Owner().SetParent(&canvas);
    HitTest({});
    // Both parents share their top right corner, so changing the parent must leave the box where
    // it was.
    EXPECT_EQ(corner.WorldBox(), (Box{{940, 2300}, {1040, 2400}}));
}

TEST_F(UiTest, AClickNeedsPressAndReleaseOnTheSameTopmostButton) {
    Button& lower = Counting(canvas, "lower", At({}, {400, 400}));
    Button& upper = Counting(canvas, "upper", At({}, {200, 200}));
    Tap(*this, kMiddle);
    // The upper button reaches 50 pixels from the middle and the lower one 100, so this presses
    // one and releases over the other, and neither may click.
    Swipe(kMiddle, kMiddle + 80.f);
    Swipe(kMiddle, kMiddle, Phase::Cancelled);
    EXPECT_THAT(ButtonNames(), ElementsAre("lower", "upper"));

    upper.interactable = false;
    // A disabled button still covers the one below, so this tap adds nothing.
    Tap(*this, kMiddle);
    // A nested canvas of higher order lifts the lower button above its sibling, so the next tap
    // reaches it.
    MakeCanvas(lower.Owner(), 1);
    Tap(*this, kMiddle);
    EXPECT_THAT(clicks, ElementsAre("upper", "lower"));

    lower.Owner().SetLocalScale(0);
    // The upper button is missing as it is disabled, the lower one because it has no size.
    EXPECT_THAT(ButtonNames(), IsEmpty());
}

TEST_F(UiTest, TwoFingersPressTwoButtonsAndOneMayVanishUnderItsFinger) {
    Counting(canvas, "left", At({-300, 0}, {200, 200}));
    Button& right = Counting(canvas, "right", At({300, 0}, {200, 200}));
    Input::QueuePointer(Phase::Began, {120, 480}, 1);
    Input::QueuePointer(Phase::Began, {420, 480}, 2);
    // Destroyed before the frame that handles the press, so the second finger comes down where its
    // button was.
    right.Owner().Destroy();
    RunFrames();
    EXPECT_EQ(Input::Touches().size(), 2u);

    Input::QueuePointer(Phase::Ended, {420, 480}, 2);
    Input::QueuePointer(Phase::Ended, {120, 480}, 1);
    RunFrames(2);
    EXPECT_THAT(clicks, ElementsAre("left"));
    EXPECT_THAT(Input::Touches(), IsEmpty());
}

TEST_F(UiTest, TheUiAndAPauseKeepInputFromTheWorld) {
    Node::Create("camera").Add<Camera>().Owner().SetPosition({0, 0, -10});
    Node& box = Node::Create("box");
    box.Add<BoxCollider>();
    // A reference, so later checks read the live count.
    const int& taps = box.Add<TapCounter>().taps;
    Tap(*this, kMiddle);
    // The press and the release are each on the box once, but a swipe is not a tap in either
    // direction.
    Swipe(kMiddle, {10, 10});
    Swipe({10, 10}, kMiddle);
    EXPECT_EQ(taps, 1);

    Button& cover = Counting(canvas, "cover", Stretch());
    Tap(*this, kMiddle);
    Application::SetPaused(Application::PausedBy::Overlay, true);
    // The pause holds back the world only: the cover still gets its second click.
    Tap(*this, kMiddle);
    // With the cover gone nothing in the UI is in the way, so only the pause keeps the next tap
    // from the box.
    cover.Owner().SetActive(false);
    Tap(*this, kMiddle);
    PressBack(*this);
    EXPECT_FALSE(Input::WasBackReleased());
    EXPECT_EQ(taps, 1);
    EXPECT_THAT(clicks, ElementsAre("cover", "cover"));
}

TEST_F(UiTest, AScrollViewClipsTapsAndADragIsNoClick) {
    ScrollView& view = AddScrollView(canvas, "view", At({}, {400, 400}));
    view.SetContentHeight(1000);
    Counting(view.content->Owner(), "first", At(Anchor::kTop, {0, -200}, {400, 400}));
    Counting(view.content->Owner(), "last", At(Anchor::kBottom, {0, 200}, {400, 400}));
    // The content is 1000 high and the view 400, so at the top the first button fills the view and
    // the last, from 600 down, is clipped away.
    EXPECT_THAT(ButtonNames(), ElementsAre("first"));

    // Fifty pixels are 100 units of scrolling. Press and release both fall on the first button, so
    // only the drag rules out a click.
    Swipe(kMiddle, kMiddle + Vector2(0, 50));
    EXPECT_FLOAT_EQ(view.Offset(), 100);
    EXPECT_THAT(clicks, IsEmpty());
    // Far more than the remaining way, so the offset has to stop at the end, where the vertical
    // position is 0.
    Input::QueueWheel(kMiddle, -99);
    RunFrames();
    EXPECT_EQ(view.VerticalPosition(), 0);
    EXPECT_THAT(ButtonNames(), ElementsAre("last"));
}

TEST_F(UiTest, ATextFieldTakesTheKeyboardUntilTheEditEnds) {
    Node& node = AddBlocker(canvas, "field", kWhite).Owner();
    auto& field = node.Add<TextField>();
    field.onEndEdit.Connect([this](std::string text) { clicks.push_back(text); });
    // Typed before the field has the focus, so it must be dropped and not turn up in the result.
    Input::QueueText("lost");
    Tap(*this, kMiddle);
    Input::QueueText("12é");
    // Removes the whole é, which is two bytes in UTF-8; removing one byte would leave broken text.
    Input::QueueKey(Input::Key::Backspace);
    PressBack(*this);
    // The back press ended the edit and is used up by that, so the game must not see it as well.
    EXPECT_FALSE(Input::WasBackReleased());
    EXPECT_THAT(clicks, ElementsAre("12"));
}

TEST_F(UiTest, TextSurvivesTagsAndBadBytes) {
    Label& label = AddLabel(canvas, "label", Stretch(), "");
    // Known tags vanish, an unknown colour or a lone bracket stays as text, and malformed UTF-8
    // turns into replacement marks.
    for (const auto& [text, plain] : {std::pair{"<color=red>a</color>é€😀", "aé€😀"},
                                      {"<color=nope>1 < 2", "<color=nope>1 < 2"},
                                      {"a\xff\xc0\x80\xe2\x82", "a���"}}) {
        label.SetText(text);
        EXPECT_THAT(VisibleTexts(), ElementsAre(plain));
    }
    label.SetText("<color=#00ff00>\U0010fffd</color>\xff");
    ASSERT_EQ(label.Characters().size(), 2u);
    EXPECT_EQ(label.Characters()[0].glyph, label.Characters()[1].glyph);
    EXPECT_EQ(label.Characters()[0].color, kGreen);

    canvas.Add<CanvasGroup>().alpha = 0;
    EXPECT_THAT(VisibleTexts(), IsEmpty());
}

TEST_F(UiTest, TextWrapsOrShrinksToStayInItsRectangle) {
    for (const bool wrap : {false, true}) {
        Label& label = AddLabel(canvas, "label", At({}, {300, 200}), "Fill every parked car and play on",
                                {.wrap = wrap});
        for (const Character& character : label.Characters())
            EXPECT_TRUE(label.Rect().Rect().Contains(character.corners[2]));
        // Without wrapping the text shrinks onto one line and the baselines are equal; with
        // wrapping the last line lies lower than the first.
        EXPECT_EQ(label.Characters().front().baseline > label.Characters().back().baseline, wrap);
    }
}

TEST_F(UiTest, MasksFillsAndGreyScaleReachThePixels) {
    AddBlocker(canvas, "ground", kGreen);
    const Sprite disc =
        Sprite::FromSvg(R"(<svg width="2" height="2"><circle cx="1" cy="1" r="1" fill="#f00"/></svg>)");
    Image& shape = AddImage(canvas, "mask", At({}, {400, 400}), disc);
    // False hides the disc's own picture while its shape goes on clipping the children.
    shape.Owner().Add<Mask>(false);
    Image& inside = AddImage(shape.Owner(), "inside", Stretch(), {}, kWhite);
    inside.fillAmount = 0.5f;
    EXPECT_EQ(PixelAt(kMiddle - 50.f), Pixel::From(kWhite));
    // This point is inside the 200 pixel square but about 127 from its centre, outside the disc's
    // radius of 100. The point at +50 is inside the disc but in the unfilled half.
    EXPECT_EQ(PixelAt(kMiddle - 90.f), Pixel::From(kGreen));
    EXPECT_EQ(PixelAt(kMiddle + 50.f), Pixel::From(kGreen));

    shape.Owner().Get<Mask>()->showGraphic = true;
    EXPECT_EQ(PixelAt(kMiddle + 50.f), Pixel::From(kRed));
    shape.greyScale = true;
    const Pixel grey = PixelAt(kMiddle + 50.f);
    EXPECT_TRUE(grey.r > 0 && grey.r == grey.g && grey.g == grey.b);
}

TEST_F(UiTest, ManyLabelsShareADrawCallAndAFullAtlasStartsOver) {
    for (int i = 0; i < 30; ++i)
        AddLabel(canvas, "label", At({0, 20 * i}, {400, 80}), std::to_string(i), {.outline = 4});
    // Neighbouring labels overlap, being 80 high and 20 apart, and must still go out in one batch.
    EXPECT_EQ(Renderer::DrawFrame().drawCalls, 1);

    const Sprite red =
        Sprite::FromSvg(R"(<svg width="1" height="1"><rect width="1" height="1" fill="#f00"/></svg>)");
    // At half scale these need 1100 and 1105 pixels a side; the picture must still be right after
    // both have been drawn.
    for (const int side : {2200, 2210})
        AddImage(canvas, "large", At({}, Vector2(side)), red);
    EXPECT_EQ(PixelAt(kMiddle), Pixel::From(kRed));
}

TEST_F(UiTest, ACanvasInTheWorldFacesATiltedCamera) {
    Camera& camera = Node::Create("camera").Add<Camera>();
    camera.Owner().SetPosition({0, 10, -2});
    camera.Owner().LookAt({});
    Node& sign = AddWorldCanvas(Node::Create("post"), "sign", {1, 0, 0}).Owner();
    AddImage(sign, "plate", At({}, {100, 100}), {}, kRed).raycastTarget = true;
    const Vector2 center = camera.WorldToScreenPoint(sign.Position());
    // Adding to x and y alike tests near a corner of the plate, which reaches 50 pixels each way.
    // A plate not turned to the camera would look squashed and miss it.
    EXPECT_EQ(PixelAt(center + 45.f), Pixel::From(kRed));
    EXPECT_NE(PixelAt(center + 51.f), Pixel::From(kRed));
    // Even with raycastTarget set, a canvas in the world takes no hits.
    EXPECT_EQ(HitTest(center), nullptr);
}

TEST_F(UiTest, AMissingOrDamagedPictureIsNamedAndLeftEmpty) {
    const std::string sound = R"(<svg width="2" height="2"><rect width="2" height="2" fill="#f00"/></svg>)";
    std::string flipped = sound;
    // Flipping the lowest bit turns the h into an i, so the file is whole but its height attribute
    // is gone.
    flipped[sound.find("height")] ^= 1;
    const struct {
        const char* name;
        std::optional<std::string> content;
        const char* error;
    } cases[]{
        {"missing", std::nullopt, "missing.svg is missing"},
        {"half", sound.substr(0, sound.size() / 2), "half.svg is cut short"},
        {"head", sound.substr(0, sound.find('>') + 1), "head.svg is cut short"},
        {"flipped", flipped, "flipped.svg has no size"},
        {"json", R"({"width": 2, "height": 2})", "json.svg is cut short"},
        {"empty", "", "empty.svg is cut short"},
    };
    for (const auto& [name, content, error] : cases) {
        if (content) WriteAsset(std::string("Icons/") + name + ".svg", *content);
        const Sprite sprite = Sprite::Load(std::string("Icons/") + name);
        EXPECT_FALSE(sprite) << name;
        AddImage(canvas, name, At({}, {100, 100}), sprite, kRed);
        // Without a sprite the image is drawn as a plain rectangle in its colour, and the failure
        // is reported once.
        EXPECT_EQ(PixelAt(kMiddle), Pixel::From(kRed)) << name;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
    }
    // A line break after the closing tag must not be taken for a file cut short.
    WriteAsset("Icons/sound.svg", sound + "\n");
    EXPECT_TRUE(Sprite::Load("Icons/sound"));
}

TEST_F(UiTest, AFontThatIsCutShortOrNoFontIsNamedAndAFlippedBitStillSpeaks) {
    const std::string sound = *Files::Read(Application::ProgramFolder() / "Mplus2-Black.otf");
    const std::filesystem::path file = folder / "font.otf";
    for (const std::string& content : {sound.substr(0, sound.size() / 2), sound.substr(0, 2000),
                                       std::string(R"({"a": 1})"), std::string()}) {
        Files::WriteAtomically(file, content);
        // The message has to name the file, since the damage alone would not tell which font
        // failed.
        EXPECT_THAT([&] { Font{file}; }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("font.otf")));
    }
    // One changed bit near the start, in the middle and near the end must still leave a font that
    // loads and can measure a letter.
    for (const std::size_t at : {std::size_t(100), sound.size() / 2, sound.size() - 100}) {
        std::string flipped = sound;
        flipped[at] ^= 0x10;
        Files::WriteAtomically(file, flipped);
        Font font(file);
        EXPECT_GT(font.Metrics(U'A').advance, 0) << at;
    }
}

} // namespace
