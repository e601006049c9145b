/*
 * Follows one player from the first launch over four levels and a restart, and then checks that
 * the first level can be finished when single services fail. The journey keeps a running
 * expectation of the coins, waits for each level before acting, and finally compares the whole
 * analytics story in order. Its steps build on each other, so changing one of them shifts the
 * coins and the story that follow.
 */
#include "ScreensFixture.h"
#include "widgets/SFX.h"

namespace Testing {
namespace {

using JourneyTest = ScreensFixture;

TEST_F(JourneyTest, FromTheFirstLaunchThroughWinsAndLossesAndBackAfterARestart) {
    // Turned off so that no rating popup gets in the way of the buttons between levels.
    WriteServices(R"({"remoteConfig": {"rating_popup": "false"}})");
    Launch();
    WaitForHome();
    // The opening balance is read rather than assumed, and each later check adds or takes the
    // expected amount as it compares.
    int coins = State()["coins"];
    TapWhenReady("bntPlay");

    WaitForLevel(1);
    EXPECT_TRUE(ShowsText("Tap this car"));
    TapCars({0});
    EXPECT_EQ(State()["committed"], 0) << "the tutorial asks for the other car";
    TapCars({1});
    EXPECT_TRUE(ShowsText("Now the other"));
    Win();
    ASSERT_TRUE(RunUntil([&] { return ShowsText("Claim x3"); }));
    // Tapped at once, since the 0.4 seconds of TapWhenReady would let the pointer move on from x3.
    // This claim is free: no ad has to be closed before the next level starts.
    Tap("btnAds");

    WaitForLevel(2);
    // Three times the 45 coins of a level.
    EXPECT_EQ(State()["coins"], coins += 135);
    Lose();
    TapWhenReady("btnUseCoin");
    // The price of the revive; the level then goes on with the remaining cars.
    EXPECT_EQ(State()["coins"], coins -= 100);
    Win();
    TapWhenReady("btnNext");

    WaitForLevel(3);
    EXPECT_EQ(State()["coins"], coins += 45);
    EXPECT_EQ(State()["keys"], 1);
    Lose();
    WatchVideo("btnUseAd");
    Win();
    TapWhenReady("btnNext");

    WaitForLevel(4);
    TapWhenReady("SettingsButton");
    // Switched off here to see below that the choice outlives a restart.
    TapWhenReady("btnMusic");
    TapWhenReady("bntClose");
    RunFor(0.5);
    Lose();
    TapWhenReady("btnClose");
    TapWhenReady("btnClose");
    WaitForHome();

    // A revive and a closed settings popup each show up as a new "screen Ingame" without a new
    // start, and lose_level_4 is reported only once the player quits, not when the spaces run out.
    const std::vector<std::string> expected{
        "screen Home", "click play",
        // Level 1
        "screen Ingame", "start_level_1", "popup tutorial_popup", "win_level_1", "screen Win",
        "click x2coin_free",
        // Level 2
        "screen Ingame", "start_level_2", "screen Lose", "popup out_of_space_popup",
        "click out_of_space_coin", "screen Ingame", "win_level_2", "screen Win", "click next_level",
        // Level 3
        "screen Ingame", "start_level_3", "screen Lose", "popup out_of_space_popup", "screen Ingame",
        "win_level_3", "screen Win", "click next_level",
        // Level 4
        "screen Ingame", "start_level_4", "popup setting_ingame_popup", "click setting_ingame",
        "screen Ingame", "screen Lose", "popup out_of_space_popup", "click out_of_space_quit", "lose_level_4",
        "screen Home"};
    EXPECT_EQ(Story(), expected);

    Restart();
    Launch();
    WaitForHome();
    // The lost level is still the current one, and the extra 45 coins are the reward for level 3,
    // which was not checked when it was paid. The comparison is exact, so home may report no
    // further fields.
    EXPECT_EQ(State(), Json({{"scene", 1}, {"level", 4}, {"coins", coins + 45}, {"keys", 2}}));
    EXPECT_FALSE(Zor::SFX::Instance()->MusicEnable());
    EXPECT_TRUE(Zor::SFX::Instance()->SoundEnable());
}

// The parameter is the text of the service settings, each one troubling a single service.
class TroubledServicesTest : public ScreensFixture, public testing::WithParamInterface<const char*> {};

TEST_P(TroubledServicesTest, TheFirstLevelCanStillBePlayed) {
    WriteServices(GetParam());
    Launch();
    // Waits at least 12 real seconds even if the play button is there sooner, so that slow
    // failures and the consent form have time to appear. The form is declined whenever it shows.
    ASSERT_TRUE(RunUntil([&] {
        if (HasButton("consentDecline")) Tap("consentDecline");
        return HasButton("bntPlay") && Engine::Time::Real() > 12;
    }));
    Tap("bntPlay");
    WaitForLevel(1);
    Win();
    TapWhenReady("btnNext");
    WaitForLevel(2);
}

INSTANTIATE_TEST_SUITE_P(, TroubledServicesTest,
                         testing::Values(R"({"firebase": {"available": false}})",
                                         R"({"ads": {"admob": "no-fill", "ironSource": "no-fill"}})",
                                         R"({"consent": "error"})", R"({"consent": "required"})"));

} // namespace
} // namespace Testing
