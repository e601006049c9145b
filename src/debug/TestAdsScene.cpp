/*
 * Builds the ad test screen in code: five tabs of buttons, a frame for the medium rectangle, two
 * native cards, and a native board standing in the world. Tables of names, captions and actions
 * describe the buttons, and one grid is made from each table. The actions refer to the TestAds
 * component on the screen node, so that is added first and has to live as long as the buttons. Its
 * references to the frame and the native views are filled in after the tabs, which works because
 * the actions read them only when pressed.
 */
#include "debug/TestAdsScene.h"

#include "art/MeshBuilder.h"
#include "art/Models.h"
#include "debug/AdsDebuggerButton.h"
#include "debug/TestAds.h"
#include "debug/TestLook.h"
#include "engine/base/TypeName.h"
#include "engine/ui/Canvas.h"
#include "shell/SafeArea.h"
#include "shell/ads/AdWidgets.h"
#include "shell/ads/NativeAdViews.h"

namespace Zor::Test {
namespace {

using Ui::At;
using Buttons = std::vector<TestButton>;
namespace Anchor = Ui::Anchor;

constexpr float kGridWidth = 1020;
/// Between the buttons and the one at the bottom.
constexpr Ui::Placement kStage = At(Anchor::kTop, {0, -1270}, {620, 500});

// The medium rectangle handlers that show or hide its frame belong to an instance, hence the
// lambdas holding `panel`; the static handlers go in directly.
Buttons ManagerButtons(TestAds& panel) {
    return {
        {"ShowMRec", "Show MREC", [&panel] { panel.ShowMRec(); }, Palette::kGreenTone},
        {"HideMRec", "Hide MREC", TestAds::HideMRec},
        {"DestroyMRec", "Destroy MREC", [&panel] { panel.DestroyMRec(); }, Palette::kRedTone},
        {"ShowBanner", "Show banner", TestAds::ShowBanner, Palette::kGreenTone},
        {"HideBanner", "Hide banner", TestAds::HideBanner},
        {"DestroyBanner", "Destroy banner", TestAds::DestroyBanner, Palette::kRedTone},
        {"ShowInterstitial", "Interstitial", TestAds::ShowInterstitial},
        {"ShowRewardVideo", "Rewarded", TestAds::ShowRewardVideo},
        {"ShowRewardInterstitial", "Rewarded inter", TestAds::ShowRewardInterstitial},
        {"ShowAOA", "App open", TestAds::ShowAOA},
        {"TestSuite", "Test suite", TestAds::TestSuite},
        {"SetRemoveAds", "Remove ads", TestAds::SetRemoveAds, Palette::kRedTone},
    };
}

/// The six buttons that every network has, in the order of `actions`.
Buttons NetworkButtons(const std::string& suffix, const std::array<Action, 6>& actions) {
    // The suffix completes the node names, so "Admob" gives "ShowMRecAdmob". All six actions have
    // the same type, so a wrong order in the caller's array still compiles and merely puts the
    // wrong action behind a caption.
    return {{"ShowMRec" + suffix, "Show MREC", actions[0], Palette::kGreenTone},
            {"DestroyMRec" + suffix, "Destroy MREC", actions[1], Palette::kRedTone},
            {"ShowInterstitial" + suffix, "Interstitial", actions[2]},
            {"ShowBanner" + suffix, "Show banner", actions[3], Palette::kGreenTone},
            {"DestroyBanner" + suffix, "Destroy banner", actions[4], Palette::kRedTone},
            {"ShowRewardVideo" + suffix, "Rewarded", actions[5]}};
}

// The last two entries carry no action of their own: AddAdWidgets finds them by name and gives
// them a component. A name changed here must be changed there as well.
Buttons OtherButtons(TestAds& panel) {
    return {{"StartLevel", "Start level", TestAds::StartLevel},
            {"LevelWin", "Win level", TestAds::LevelWin, Palette::kGreenTone},
            {"LevelLose", "Lose level", TestAds::LevelLose, Palette::kRedTone},
            {"ShowNative_UI", "Native UI", [&panel] { panel.ShowNative_UI(); }},
            {"ShowNative_RawImage", "Native image", [&panel] { panel.ShowNative_RawImage(); }},
            {"ShowNative_3D", "Native 3D", [&panel] { panel.ShowNative_3D(); }},
            {"RewardAdButton", "Video if ready", TestAds::ShowRewardVideo, Palette::kGoldTone},
            {"AdsDebuggerButton", "Debugger"},
            {"AdsTestSuiteButton", "Test suite"}};
}

void AddAdWidgets(Node& grid) {
    grid.Find("AdsDebuggerButton")->Add<Api::Ads::AdsDebuggerButton>();
    grid.Find("AdsTestSuiteButton")->Add<Api::Ads::AdsTestSuiteButton>();
    Node& video = *grid.Find("RewardAdButton");
    // A half transparent sheet stretched over the whole button, handed to RewardAdButton as its
    // mask for the disabled state.
    Ui::Button& mask = Ui::AddButton(video, "disableMask", Ui::Stretch(), Skin::Rounded(44));
    mask.GetImage()->color = Rgb(0x26305a, 0.5f);
    video.Add<RewardAdButton>().disableMask = mask;
}

// The order of this table is the order of the tabs, and it also ties each tab to its page: both
// are made in one pass and share an index.
void AddTabs(TestAds& panel) {
    const std::pair<std::string, Buttons> tabs[] = {
        {"Manager", ManagerButtons(panel)},
        {"AdMob",
         NetworkButtons("Admob", {[&panel] { panel.ShowMRecAdmob(); }, [&panel] { panel.DestroyMRecAdmob(); },
                                  TestAds::ShowInterstitialAdmob, TestAds::ShowBannerAdmob,
                                  TestAds::DestroyBannerAdmob, TestAds::ShowRewardVideoAdmob})},
        {"IS", NetworkButtons("IS", {[&panel] { panel.ShowMRecIS(); }, [&panel] { panel.DestroyMRecIS(); },
                                     TestAds::ShowInterstitialIS, TestAds::ShowBannerIS,
                                     TestAds::DestroyBannerIS, TestAds::ShowRewardVideoIS})},
        {"MAX", NetworkButtons("Max", {TestAds::ShowMRecMax, TestAds::DestroyMRecMax,
                                       TestAds::ShowInterstitialMax, TestAds::ShowBannerMax,
                                       TestAds::DestroyBannerMax, TestAds::ShowRewardVideoMax})},
        {"More", OtherButtons(panel)}};

    Node& pages = Ui::AddRect(panel.Owner(), "Pages").Owner();
    Node& strip = Ui::AddRect(panel.Owner(), "Tabs").Owner();
    // A copy of this lives on in each tab button after the function has returned. That works
    // because the captures refer to the two nodes, not to anything on the stack.
    const auto select = [&pages, &strip](std::size_t chosen) {
        // Looked up at each call, since the strip is still empty when the lambda is made. The
        // strip may hold no buttons but the tabs, or the indices would no longer match the pages.
        const std::vector<Ui::Button*> buttons = strip.GetAllInChildren<Ui::Button>();
        for (std::size_t index = 0; index < buttons.size(); ++index) {
            pages.Children()[index]->SetActive(index == chosen);
            buttons[index]->GetImage()->greyScale = index != chosen;
        }
    };
    Buttons tabButtons;
    for (const auto& [name, buttons] : tabs) {
        AddButtonGrid(pages, 350, kGridWidth, 3, buttons);
        // The size before the push is the index of the tab being added: 0 for "Manager", 4 for
        // "More". bind_front stores that number, so later growth of the list does not change it.
        tabButtons.push_back(
            {"tab" + name, name, std::bind_front(select, tabButtons.size()), Palette::kPurpleTone});
    }
    // As many columns as tabs, which keeps them all in one row.
    AddButtonGrid(strip, 176, kGridWidth, int(tabButtons.size()), tabButtons);
    AddAdWidgets(pages);
    // Has to come after both the pages and the strip are filled, as it indexes into the two. Until
    // then no page has been switched off.
    select(0);
}

// Makes a hidden card with a native view of the given type, whose type name also names the node.
// The cards share their placement with the medium rectangle's frame, so they cover the same spot.
// TestAds::FlipOnly brings a card up later.
template <class View>
Node& AddNativeCard(Node& parent, const std::string& icon, std::string caption) {
    Node& card = Skin::AddPanel(parent, TypeName<View>(), kStage).Owner();
    auto& view = card.Add<View>();
    view.autoListener = true;
    view.mainImage = Ui::AddImage(card, "Picture", At({0, 50}, Vector2(280)), {});
    view.defaultMainSpr = Skin::Icon(icon);
    Skin::AddBodyText(card, "Caption", At({0, -155}, {540, 70}), std::move(caption));
    card.SetActive(false);
    return card;
}

// Hangs from the scene and not from the screen node, so it stands among the 3D objects with a
// small canvas of its own for the text. Like the cards, it starts hidden.
Node& AddNativeBillboard(Node& scene) {
    Node& board = scene.AddChild("NativeAdView_3D", {0, -1.7f, 0});
    board.SetLocalEuler({0, 20, 0});
    auto& view = board.Add<NativeAdView_3D>();
    view.autoListener = true;
    view.mainTexture =
        Art::AddModel(board, "Board", Art::MeshBuilder().Box({2.4f, 1.4f, 0.25f}, 0.1f).Build());
    view.defaultMainTex = Texture::Solid(Palette::kOrange);
    Art::AddModel(
        board, "Post",
        Art::MeshBuilder().Paint(Palette::kNavy).At({0, -0.7f, 0}).Box({0.2f, 0.75f, 0.2f}, 0.08f).Build());
    // Half of the board's depth of 0.25 is 0.125, so a z of -0.14 puts the text just in front of
    // the surface instead of inside it.
    Node& face = Ui::AddWorldCanvas(board, "Face", {0, 0.7f, -0.14f}, Ui::Canvas::Space::World).Owner();
    view.headText = Skin::AddLabel(face, "Head", At({0, 22}, {220, 56}), "Native ad", 40);
    view.bodyText = Skin::AddLabel(face, "Body", At({0, -28}, {220, 40}), "in the world", 26);
    board.SetActive(false);
    return board;
}

} // namespace

void BuildTestAdsScene(Node& scene) {
    Node& screen = AddSafeArea(AddTestCanvas(scene));
    auto& panel = screen.Add<TestAds>();
    AddHeading(screen, "Ad tests");
    AddTestButton(screen, At(Anchor::kTopRight, {-145, -90}, {230, Skin::kTouchSize}),
                  {"TestCore", "Core", TestAds::TestCore, Palette::kGoldTone});
    AddTabs(panel);

    Node& place = Skin::AddWell(screen, "MRecPlace", kStage).Owner();
    // The container must stay a direct child of the frame, because TestAds shows and hides the
    // frame as the container's parent. The networks that take a position and size get those of the
    // container, not of the frame around it.
    panel.mrecContainer = Ui::AddRect(place, "MRecContainer", Ui::Stretch(14));
    place.SetActive(false);
    panel.nativeUI = AddNativeCard<NativeAdView_UI>(screen, "car", "Native ad: UI view");
    panel.nativeRawImage = AddNativeCard<NativeAdView_RawImage>(screen, "map", "Native ad: plain image");
    panel.native3D = AddNativeBillboard(scene);

    // The height above the bottom is that of the button's centre: adding half its height to the
    // banner margin sets its lower edge right at the margin. A banner taller than the margin would
    // therefore reach the button.
    AddTestButton(screen,
                  At(Anchor::kBottom, {0, SafeArea::kBannerMargin + Skin::kTouchSize / 2},
                     {kGridWidth, Skin::kTouchSize}),
                  {"OnClickBottomButton", "The banner must not cover this", TestAds::OnClickBottomButton,
                   Palette::kGreyTone});
}

} // namespace Zor::Test
