/*
 * Taps through the widget gallery as a player would, then checks that the icon files draw
 * something. The first test builds the scene, moves forward page by page and returns with Back;
 * the second needs no scene, since it rasterizes the icons directly.
 */
#include "debug/TestCommon.h"
#include "engine/host/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"
#include "support/Fingers.h"
#include "widgets/Controls.h"

#include <algorithm>

namespace {

using namespace Engine;
using namespace Testing;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

using WidgetGalleryTest = EngineFixture;

TEST_F(WidgetGalleryTest, TheDemoLeadsThroughItsFramesAndBack) {
    Zor::RegisterWidgetResources();
    Node::Build("gallery", nullptr, Zor::Test::BuildTestCommonScene);
    RunFrames();
    EXPECT_THAT(Ui::VisibleTexts(), Contains("2")) << "the pulsing badge";
    // The order matters: each tap starts from the page the last one left, so the same btnNext
    // leads to three different texts.
    for (const auto& [button, text] : {std::pair{"btnCoins", "720"},
                                       {"btnNotice", "This is a test notice"},
                                       {"btnDemo", "Home"},
                                       {"btnNext", "In game"},
                                       {"btnNext", "Well done!"},
                                       {"btnNext", "Tow truck"}}) {
        TapButton(*this, button);
        RunFor(0.4);
        EXPECT_THAT(Ui::VisibleTexts(), Contains(text));
        EXPECT_LE(Renderer::DrawFrame().drawCalls, 20);
    }
    EXPECT_THAT(ButtonNames(), Not(Contains("btnDemo")));
    PressBack(*this);
    RunFor(0.4);
    EXPECT_THAT(ButtonNames(), Contains("btnDemo"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(WidgetGalleryTest, EveryIconDrawsSomething) {
    for (const auto& file : std::filesystem::directory_iterator(options.assetFolder / "Icons")) {
        const Ui::Sprite icon = Art::Skin::Icon(file.path().stem());
        ASSERT_TRUE(icon) << file;
        // Of the 1024 pixels, more than 100 must have a nonzero alpha, so an almost blank icon
        // fails too.
        EXPECT_GT(std::ranges::count_if(ImageFile::DrawSvg(icon.SvgAt(32, 32)).pixels, &Pixel::a), 100)
            << file;
    }
}

} // namespace
