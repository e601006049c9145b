/*
 * Builds a screen of two pages that take turns, along with a stage of exhibits that belongs to the
 * second. Each page is given a callback that leads to the other, and the stage is switched on and
 * off with them. The scene opens on the gallery.
 */
#include "debug/TestCommon.h"

#include "debug/DemoScreens.h"
#include "debug/ExtrasPage.h"
#include "debug/TestLook.h"
#include "debug/WidgetGallery.h"
#include "shell/SafeArea.h"
#include "shell/Transition.h"
#include "widgets/DisplayHelpers.h"
#include "widgets/Frame.h"
#include "widgets/NoticeText.h"

namespace Zor::Test {
namespace {

class DemoPage : public Page {};

// The frame is a child of the page's own node, and the contents go inside it.
DemoPage& AddPage(Node& canvas, std::string name) {
    auto& page = Ui::AddRect(canvas, std::move(name)).Owner().Add<DemoPage>();
    page.mainFrame = Ui::AddRect(page.Owner(), "MainFrame").Owner();
    page.showType = Ease::OutCubic;
    return page;
}

} // namespace

void TestCommon::GoSceneTestAd() {
    Transition::Instance()->LoadScene("TestAds", false);
}

void TestCommon::GoSceneTestCore() {
    Transition::Instance()->LoadScene("TestCommon", true);
}

void TestCommon::ReloadScene() {
    Transition::Instance()->LoadCurrentScene(true);
}

void TestCommon::ShowNotice() {
    NoticeText::Instance()->ShowNotice("This is a test notice");
}

void TestCommon::ShowNoticeError() {
    NoticeText::Instance()->ShowNotice("This is a test notice ERROR", true);
}

void BuildTestCommonScene(Node& scene) {
    Node& canvas = AddTestCanvas(scene);
    canvas.Add<TestCommon>();
    canvas.Add<MatchWidthOrHeight>();
    Node& stage = scene.AddChild("Exhibits");
    stage.SetActive(false);

    // Both pages exist before either is filled, since each callback uses both.
    DemoPage& gallery = AddPage(canvas, "Gallery");
    DemoPage& extras = AddPage(canvas, "Extras");
    extras.Owner().SetActive(false);
    AddWidgetGallery(AddSafeArea(gallery.MainFrame()), [&] {
        // The stage waits for the callback of Hide, while the second page is shown straight away.
        gallery.Hide(true, [&stage] { stage.SetActive(true); });
        extras.Show(false, {});
    });
    AddExtras(canvas, AddSafeArea(extras.MainFrame()), stage, [&] {
        // The way back switches the stage off first, before the gallery returns.
        stage.SetActive(false);
        extras.Hide(false, {});
        gallery.Show(true, {});
    });
    AddDemoHud(canvas);
}

} // namespace Zor::Test
