#include "debug/TestAds.h"

#include "ads/AdsManager.h"
#include "ads/admob/AdmobMediation.h"
#include "ads/ironsource/ISMediation.h"
#include "analytics/Tracking.h"
#include "art/MeshBuilder.h"
#include "art/Models.h"
#include "debug/TestLook.h"
#include "engine/host/Screen.h"
#include "engine/ui/Canvas.h"
#include "player/UserData.h"
#include "shell/SafeArea.h"
#include "shell/Transition.h"
#include "shell/ads/AdWidgets.h"
#include "shell/ads/NativeAdViews.h"
#include "widgets/NoticeText.h"

#include <fmt/format.h>

using namespace Zor;
using namespace Zor::Api::Ads;

namespace {

using Test::TestButton;
using Ui::At;
using Buttons = std::vector<TestButton>;
namespace Anchor = Ui::Anchor;

constexpr const char* kPlacement = "test";
constexpr const char* kEndPlacement = "test_end_level";
constexpr float kGridWidth = 1020;
/// Between the buttons and the one at the bottom.
constexpr Ui::Placement kStage = At(Anchor::kTop, {0, -1270}, {620, 500});

AdsManager& Manager() {
    return *AdsManager::Instance();
}

void Toast(std::string message, bool error = false) {
    NoticeText::Instance()->ShowNotice(std::move(message), error);
}

Action Logging(std::string line) {
    return [line] { Log::Info("[Test Ad] " + line); };
}

void LogFirstLevelEnd(void (Tracking::*logProgress)(Tracking::Text, Tracking::Text, Tracking::Text)) {
    if (UserData::CurrentLevel() > 1) return;
    const std::string level = std::to_string(UserData::CurrentLevel());
    Tracking::Instance()->LogTutEnd(level);
    (*Tracking::Instance().*logProgress)("Level", level, {});
}

void OpenTestSuiteOnClick(Component& tool) {
    tool.Owner().Get<Ui::Button>()->onClick.Connect(Manager(), [] { Manager().ShowDebugger(); });
}

const char* const kInterDone = "Interstitial completed.";
const char* const kVideoEarned = "RewardVideoAd earned reward.";
const char* const kVideoClosed = "RewardVideoAd close.";

Buttons ManagerButtons(TestAds& panel) {
    return {
        {"ShowMRec", "Show MREC", [&panel] { panel.ShowMRec(); }, Palette::kGreenTone},
        {"HideMRec", "Hide MREC", [] { Manager().HideMRec(); }},
        {"DestroyMRec", "Destroy MREC", [&panel] { panel.DestroyMRec(); }, Palette::kRedTone},
        {"ShowBanner", "Show banner", [] { Manager().ShowBanner(kPlacement); }, Palette::kGreenTone},
        {"HideBanner", "Hide banner", [] { Manager().HideBanner(); }},
        {"DestroyBanner", "Destroy banner", [] { Manager().DestroyBanner(); }, Palette::kRedTone},
        {"ShowInterstitial", "Interstitial",
         [] { Manager().ShowInterstitial(kPlacement, Logging(kInterDone)); }},
        {"ShowRewardVideo", "Rewarded",
         [] { Manager().ShowRewardVideo(kPlacement, Logging(kVideoEarned), Logging(kVideoClosed)); }},
        {"ShowRewardInterstitial", "Rewarded inter",
         [] {
             Manager().ShowRewardInterstitial(kPlacement, Logging("RewardInterstitialAd earned reward."),
                                              Logging("RewardInterstitialAd close."));
         }},
        {"ShowAOA", "App open", [] { Manager().ShowAOA("Test", Logging("AOA close.")); }},
        {"TestSuite", "Test suite", [] { Manager().ShowDebugger(); }},
        {"SetRemoveAds", "Remove ads", [] { Manager().SetRemovedAds(); }, Palette::kRedTone},
    };
}

/// The six buttons that every network has, in the order of `actions`.
Buttons NetworkButtons(const std::string& suffix, const std::array<Action, 6>& actions) {
    return {{"ShowMRec" + suffix, "Show MREC", actions[0], Palette::kGreenTone},
            {"DestroyMRec" + suffix, "Destroy MREC", actions[1], Palette::kRedTone},
            {"ShowInterstitial" + suffix, "Interstitial", actions[2]},
            {"ShowBanner" + suffix, "Show banner", actions[3], Palette::kGreenTone},
            {"DestroyBanner" + suffix, "Destroy banner", actions[4], Palette::kRedTone},
            {"ShowRewardVideo" + suffix, "Rewarded", actions[5]}};
}

template <class Adapter>
Buttons AdapterButtons(const std::string& suffix, Action showMRec, Action destroyMRec) {
    return NetworkButtons(
        suffix,
        {showMRec, destroyMRec,
         [] { Adapter::Instance()->ShowInterstitial(kPlacement, Logging(kInterDone)); },
         [] { Adapter::Instance()->ShowBanner(kPlacement); }, [] { Adapter::Instance()->DestroyBanner(); },
         [] {
             Adapter::Instance()->ShowRewardVideo(kPlacement, Logging(kVideoEarned), Logging(kVideoClosed));
         }});
}

Buttons MaxButtons() {
    std::array<Action, 6> actions;
    actions.fill([] { Toast("Turn on MAX first!", true); });
    return NetworkButtons("Max", actions);
}

Buttons OtherButtons(TestAds& panel) {
    return {{"StartLevel", "Start level", TestAds::StartLevel},
            {"LevelWin", "Win level", TestAds::LevelWin, Palette::kGreenTone},
            {"LevelLose", "Lose level", TestAds::LevelLose, Palette::kRedTone},
            {"ShowNative_UI", "Native UI", [&panel] { panel.ShowNative_UI(); }},
            {"ShowNative_RawImage", "Native image", [&panel] { panel.ShowNative_RawImage(); }},
            {"ShowNative_3D", "Native 3D", [&panel] { panel.ShowNative_3D(); }},
            {"RewardAdButton", "Video if ready",
             [] { Manager().ShowRewardVideo(kPlacement, Logging(kVideoEarned)); }, Palette::kGoldTone},
            {"AdsDebuggerButton", "Debugger"},
            {"AdsTestSuiteButton", "Test suite"}};
}

void AddAdWidgets(Node& grid) {
    grid.Find("AdsDebuggerButton")->Add<AdsDebuggerButton>();
    grid.Find("AdsTestSuiteButton")->Add<AdsTestSuiteButton>();
    Node& video = *grid.Find("RewardAdButton");
    Ui::Button& mask = Ui::AddButton(video, "disableMask", Ui::Stretch(), Skin::Rounded(44));
    mask.GetImage()->color = Rgb(0x26305a, 0.5f);
    video.Add<RewardAdButton>().disableMask = mask;
}

void AddTabs(TestAds& panel) {
    const std::pair<std::string, Buttons> tabs[] = {
        {"Manager", ManagerButtons(panel)},
        {"AdMob", AdapterButtons<AdmobMediation>(
                      "Admob", [&panel] { panel.ShowMRecAdmob(); }, [&panel] { panel.DestroyMRecAdmob(); })},
        {"IS", AdapterButtons<ISMediation>(
                   "IS", [&panel] { panel.ShowMRecIS(); }, [&panel] { panel.DestroyMRecIS(); })},
        {"MAX", MaxButtons()},
        {"More", OtherButtons(panel)}};

    Node& pages = Ui::AddRect(panel.Owner(), "Pages").Owner();
    Node& strip = Ui::AddRect(panel.Owner(), "Tabs").Owner();
    const auto select = [&pages, &strip](std::size_t chosen) {
        const std::vector<Ui::Button*> buttons = strip.GetAllInChildren<Ui::Button>();
        for (std::size_t index = 0; index < buttons.size(); ++index) {
            pages.Children()[index]->SetActive(index == chosen);
            buttons[index]->GetImage()->greyScale = index != chosen;
        }
    };
    Buttons tabButtons;
    for (const auto& [name, buttons] : tabs) {
        Test::AddButtonGrid(pages, 350, kGridWidth, 3, buttons);
        tabButtons.push_back(
            {"tab" + name, name, std::bind_front(select, tabButtons.size()), Palette::kPurpleTone});
    }
    Test::AddButtonGrid(strip, 176, kGridWidth, int(tabButtons.size()), tabButtons);
    AddAdWidgets(pages);
    select(0);
}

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
    Node& face = Ui::AddWorldCanvas(board, "Face", {0, 0.7f, -0.14f}, Ui::Canvas::Space::World).Owner();
    view.headText = Skin::AddLabel(face, "Head", At({0, 22}, {220, 56}), "Native ad", 40);
    view.bodyText = Skin::AddLabel(face, "Body", At({0, -28}, {220, 40}), "in the world", 26);
    board.SetActive(false);
    return board;
}

} // namespace

void TestAds::Start() {
    // Whoever loads this scene through the overlay leaves that up.
    Transition::Instance()->FadeOut();
}

void TestAds::StartLevel() {
    const int level = UserData::CurrentLevel();
    Tracking& tracking = *Tracking::Instance();
    if (level <= 1) {
        tracking.LogTutStart(std::to_string(level));
        tracking.LogProgressStart("Level", std::to_string(level));
    }
    tracking.LogLevelStart(level, false);
    Toast(fmt::format("Start Level {0}", level));
}

void TestAds::LevelWin() {
    LogFirstLevelEnd(&Tracking::LogProgressComplete);
    Tracking::Instance()->LogLevelCompleted(true);
    Manager().ShowInterstitial(kEndPlacement, [] {
        Toast(fmt::format("Win Level {0}", UserData::CurrentLevel()));
        UserData::IncreaseCurrentLevel();
    });
}

void TestAds::LevelLose() {
    LogFirstLevelEnd(&Tracking::LogProgressFail);
    Tracking::Instance()->LogLevelCompleted(false);
    Manager().ShowInterstitial(kEndPlacement,
                               [] { Toast(fmt::format("Lose Level {0}", UserData::CurrentLevel())); });
}

void TestAds::SetMRecPlaceShown(bool shown) {
    mrecContainer->Owner().Parent()->SetActive(shown);
}

Vector2 TestAds::MRecCentre() const {
    const Vector2 centre = mrecContainer->WorldBox().Center();
    return {centre.x, float(Screen::Height()) - centre.y};
}

void TestAds::ShowMRec() {
    SetMRecPlaceShown(true);
    Manager().ShowMRec(kPlacement, MRecCentre(), MRecSize());
}

void TestAds::DestroyMRec() {
    SetMRecPlaceShown(false);
    Manager().DestroyMRec();
}

void TestAds::ShowMRecAdmob() {
    SetMRecPlaceShown(true);
    AdmobMediation::Instance()->ShowMRec(kPlacement, MRecCentre(), MRecSize());
}

void TestAds::DestroyMRecAdmob() {
    SetMRecPlaceShown(false);
    AdmobMediation::Instance()->DestroyMRec();
}

void TestAds::ShowMRecIS() {
    SetMRecPlaceShown(true);
    ISMediation::Instance()->ShowMRec(kPlacement);
}

void TestAds::DestroyMRecIS() {
    SetMRecPlaceShown(false);
    ISMediation::Instance()->DestroyMRec();
}

void TestAds::FlipOnly(Node& view) {
    for (const Ref<Node>& other : {nativeUI, nativeRawImage, native3D})
        other->SetActive(other.Get() == &view && !view.ActiveSelf());
}

void AdsDebuggerButton::Awake() {
    KeepOnlyIf(ZorConfig::CheatEnable() || ZorConfig::LogEnable(), *this);
}

void AdsDebuggerButton::Start() {
    OpenTestSuiteOnClick(*this);
}

void AdsTestSuiteButton::OnStart() {
    OpenTestSuiteOnClick(*this);
}

void Zor::Test::BuildTestAdsScene(Node& scene) {
    Node& screen = AddSafeArea(AddTestCanvas(scene));
    auto& panel = screen.Add<TestAds>();
    AddHeading(screen, "Ad tests");
    AddTestButton(screen, At(Anchor::kTopRight, {-145, -90}, {230, Skin::kTouchSize}),
                  {"TestCore", "Core", [] { Transition::Instance()->LoadScene("TestCore", true); },
                   Palette::kGoldTone});
    AddTabs(panel);

    Node& place = Skin::AddWell(screen, "MRecPlace", kStage).Owner();
    panel.mrecContainer = Ui::AddRect(place, "MRecContainer", Ui::Stretch(14));
    place.SetActive(false);
    panel.nativeUI = AddNativeCard<NativeAdView_UI>(screen, "car", "Native ad: UI view");
    panel.nativeRawImage = AddNativeCard<NativeAdView_RawImage>(screen, "map", "Native ad: plain image");
    panel.native3D = AddNativeBillboard(scene);

    AddTestButton(screen,
                  At(Anchor::kBottom, {0, SafeArea::kBannerMargin + Skin::kTouchSize / 2},
                     {kGridWidth, Skin::kTouchSize}),
                  {"OnClickBottomButton", "The banner must not cover this",
                   [] { Toast("Just use for checking whether banner ad overlap UI"); }, Palette::kGreyTone});
}
