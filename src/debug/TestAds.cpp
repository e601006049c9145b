/*
 * Turns presses on the ad test screen into calls on the ads manager or one of two network
 * adapters, and reports what comes back as a notice or a log line. Handlers that need a callback
 * take it from one shared set, reached through Done(), which lives for the run and not for the
 * scene. The level handlers also feed the tracking, which has to happen before the closing
 * interstitial is asked for. The medium rectangle handlers share a place on the screen, which they
 * show first and then measure for the networks that want a position.
 */
#include "debug/TestAds.h"

#include "ads/AdsManager.h"
#include "ads/admob/AdmobMediation.h"
#include "ads/ironsource/ISMediation.h"
#include "analytics/Tracking.h"
#include "engine/host/Screen.h"
#include "player/UserData.h"
#include "shell/Transition.h"
#include "widgets/NoticeText.h"

#include <fmt/format.h>

using namespace Zor;
using namespace Zor::Api::Ads;

namespace {

constexpr const char* kPlacement = "test";
constexpr const char* kEndPlacement = "test_end_level";

// The prefix is joined on when the action is made, so each call logs the same finished line. The
// text is moved into the closure, which therefore depends on nothing of the caller's.
Action Logging(std::string line) {
    return [line = "[Test Ad] " + std::move(line)] { Log::Info(line); };
}

void Toast(std::string message, bool error = false) {
    NoticeText::Instance()->ShowNotice(std::move(message), error);
}

/// What the handlers hand to the ads, made once for the run.
struct Callbacks {
    Action interstitialDone = Logging("Interstitial completed.");
    Action videoEarned = Logging("RewardVideoAd earned reward.");
    Action videoClosed = Logging("RewardVideoAd close.");
    Action rewardInterEarned = Logging("RewardInterstitialAd earned reward.");
    Action rewardInterClosed = Logging("RewardInterstitialAd close.");
    Action aoaClosed = Logging("AOA close.");
    // The notice is built before the level goes up: at stored level 3 it says "Win Level 3", and
    // the store then moves on to 4.
    Action levelWon = [] {
        Toast(fmt::format("Win Level {0}", UserData::CurrentLevel()));
        UserData::IncreaseCurrentLevel();
    };
    Action levelLost = [] { Toast(fmt::format("Lose Level {0}", UserData::CurrentLevel())); };
};

Callbacks& Done() {
    return PerRun<Callbacks>();
}

AdsManager& Manager() {
    return *AdsManager::Instance();
}

// Takes the tracking method as a member pointer, so that winning and losing share one path. At
// level 1 it sends the tutorial end with "1" and then the progress event with "Level" and "1";
// from level 2 on it sends nothing. It reads the stored level, so it must run before a win raises
// that.
void LogFirstLevelEnd(void (Tracking::*logProgress)(Tracking::Text, Tracking::Text, Tracking::Text)) {
    if (UserData::CurrentLevel() > 1) return;
    const std::string level = std::to_string(UserData::CurrentLevel());
    Tracking::Instance()->LogTutEnd(level);
    (*Tracking::Instance().*logProgress)("Level", level, {});
}

void NoMax() {
    Toast("Turn on MAX first!", true);
}

} // namespace

void TestAds::Start() {
    // Whoever loads this scene through the overlay leaves that up.
    Transition::Instance()->FadeOut();
}

void TestAds::StartLevel() {
    // Read once, so that the tracking events and the notice agree on the level.
    const int level = UserData::CurrentLevel();
    Tracking& tracking = *Tracking::Instance();
    if (level <= 1) {
        tracking.LogTutStart(std::to_string(level));
        tracking.LogProgressStart("Level", std::to_string(level));
    }
    tracking.LogLevelStart(level, false);
    Toast(fmt::format("Start Level {0}", level));
}

// Both tracking calls come before the interstitial, because its callback raises the level. After a
// rise from 1 to 2, LogFirstLevelEnd would return early and the tutorial would have no end logged.
void TestAds::LevelWin() {
    LogFirstLevelEnd(&Tracking::LogProgressComplete);
    Tracking::Instance()->LogLevelCompleted(true);
    Manager().ShowInterstitial(kEndPlacement, Done().levelWon, false);
}

void TestAds::LevelLose() {
    LogFirstLevelEnd(&Tracking::LogProgressFail);
    Tracking::Instance()->LogLevelCompleted(false);
    Manager().ShowInterstitial(kEndPlacement, Done().levelLost, false);
}

void TestAds::OnClickBottomButton() {
    Toast("Just use for checking whether banner ad overlap UI");
}

void TestAds::TestCore() {
    Transition::Instance()->LoadScene("TestCore", true, true, true);
}

void TestAds::TestSuite() {
    Manager().ShowDebugger();
}

void TestAds::ShowBanner() {
    Manager().ShowBanner(kPlacement);
}

void TestAds::HideBanner() {
    Manager().HideBanner();
}

void TestAds::DestroyBanner() {
    Manager().DestroyBanner();
}

void TestAds::ShowBannerAdmob() {
    AdmobMediation::Instance()->ShowBanner(kPlacement);
}

void TestAds::DestroyBannerAdmob() {
    AdmobMediation::Instance()->DestroyBanner();
}

void TestAds::ShowBannerIS() {
    ISMediation::Instance()->ShowBanner(kPlacement);
}

void TestAds::DestroyBannerIS() {
    ISMediation::Instance()->DestroyBanner();
}

// Switches the container's parent, not the container itself, so the frame around the rectangle
// comes and goes with it.
void TestAds::SetMRecPlaceShown(bool shown) {
    mrecContainer->Owner().Parent()->SetActive(shown);
}

Vector2 TestAds::MRecCentre() const {
    const Vector2 centre = mrecContainer->WorldBox().Center();
    // Flips y from counting upwards to counting downwards: on a screen 1920 high, a centre at y
    // 500 becomes 1420. x stays as it is.
    return {centre.x, float(Screen::Height()) - centre.y};
}

void TestAds::ShowMRec() {
    SetMRecPlaceShown(true);
    Manager().ShowMRec(kPlacement, MRecCentre(), MRecSize());
}

void TestAds::HideMRec() {
    Manager().HideMRec();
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
    // This adapter is given the placement alone, so moving or resizing the container has no
    // bearing on the call.
    ISMediation::Instance()->ShowMRec(kPlacement);
}

void TestAds::DestroyMRecIS() {
    SetMRecPlaceShown(false);
    ISMediation::Instance()->DestroyMRec();
}

void TestAds::SetRemoveAds() {
    Manager().SetRemovedAds();
}

void TestAds::ShowInterstitial() {
    Manager().ShowInterstitial(kPlacement, Done().interstitialDone, false);
}

void TestAds::ShowInterstitialAdmob() {
    AdmobMediation::Instance()->ShowInterstitial(kPlacement, Done().interstitialDone);
}

void TestAds::ShowInterstitialIS() {
    ISMediation::Instance()->ShowInterstitial(kPlacement, Done().interstitialDone);
}

void TestAds::ShowRewardInterstitial() {
    Manager().ShowRewardInterstitial(kPlacement, Done().rewardInterEarned, Done().rewardInterClosed, true);
}

void TestAds::ShowAOA() {
    Manager().ShowAOA("Test", Done().aoaClosed);
}

void TestAds::ShowRewardVideo() {
    Manager().ShowRewardVideo(kPlacement, Done().videoEarned, Done().videoClosed, true);
}

void TestAds::ShowRewardVideoAdmob() {
    AdmobMediation::Instance()->ShowRewardVideo(kPlacement, Done().videoEarned, Done().videoClosed);
}

void TestAds::ShowRewardVideoIS() {
    ISMediation::Instance()->ShowRewardVideo(kPlacement, Done().videoEarned, Done().videoClosed);
}

void TestAds::ShowBannerMax() {
    NoMax();
}

void TestAds::DestroyBannerMax() {
    NoMax();
}

void TestAds::ShowMRecMax() {
    NoMax();
}

void TestAds::DestroyMRecMax() {
    NoMax();
}

void TestAds::ShowInterstitialMax() {
    NoMax();
}

void TestAds::ShowRewardVideoMax() {
    NoMax();
}

void TestAds::FlipOnly(Node& view) {
    // `view` has to be one of these three, or all of them are just hidden. Its own state is read
    // before it is changed, which makes the flip work: with the UI view up, pressing the raw image
    // button hides the first and shows the second, and pressing it again leaves none.
    for (const Ref<Node>& other : {nativeUI, nativeRawImage, native3D})
        other->SetActive(other.Get() == &view && !view.ActiveSelf());
}
