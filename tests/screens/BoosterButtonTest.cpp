#include "ScreensFixture.h"
#include "game/Parkora.h"
#include "player/UserData.h"
#include "support/Fingers.h"
#include "support/Levels.h"

namespace Testing {
namespace {

using namespace Tovrin::Parkora;

class BoosterButtonTest : public ScreensFixture {
protected:
    static int Uses() {
        return int(std::ranges::count_if(Story(), [](auto& line) { return line.starts_with("use "); }));
    }
};

class EachBoosterTest : public BoosterButtonTest, public testing::WithParamInterface<BoosterType> {
protected:
    /// Sees the booster through, and checks that it was the `count`th.
    void ExpectUse(int count) {
        RunFor(0.5);
        EXPECT_EQ(Uses(), count);
        EXPECT_EQ(State()["state"], "Playing");
        EXPECT_EQ(State()["busy"], true);
        if (GetParam() == BoosterType::Priority_Slot) {
            EXPECT_TRUE(ShowsText("Choose a vehicle to fill!"));
            TapCar(*this, FreeCars().at(0));
        }
        SettleLevel(*this);
        RunFor(2);
        EXPECT_FALSE(ShowsText("Choose a vehicle to fill!"));
    }

    const std::string name{ToString(GetParam())};
};

TEST_P(EachBoosterTest, IsUsedFreeThenFromTheStockThenForCoinsThenForAVideo) {
    std::vector<TestCar> cars;
    for (int id = 0; id < 15; ++id)
        cars.push_back({.group = 1 + id % 3, .x = float(id % 5) * 2 - 4, .z = 5 - float(id / 5) * 4});
    WriteLevels(*this, std::vector<Json>(kPlainLevel, LevelOf(cars)));
    UserData::SetCoin(700);
    Play();

    TapWhenReady(name);
    EXPECT_EQ(State()["state"], "Pause");
    RunFor(3);
    EXPECT_THAT(ButtonNames(), testing::UnorderedElementsAre("bntFirstFree", "bntExit"));
    Hammer("bntFirstFree");
    ExpectUse(1);
    EXPECT_EQ(UserData::GetBoosterAmount(GetParam()), 1);

    Hammer(name);
    ExpectUse(2);
    EXPECT_EQ(UserData::GetBoosterAmount(GetParam()), 0);

    TapWhenReady(name);
    Hammer("bntBuyBooster");
    ExpectUse(3);

    TapWhenReady(name);
    WatchVideo("bntBuyForAds");
    ExpectUse(4);
    EXPECT_EQ(UserData::GetBoosterAmount(GetParam()), 0);
    EXPECT_EQ(State()["coins"], 400);
}

TEST_P(EachBoosterTest, LeavesALevelOfTunnelCarsWithAKeyWinnable) {
    std::vector<TestCar> cars;
    for (int order = 1; order <= 4; ++order)
        cars.push_back({.group = 1 + order % 2, .z = 3, .tunnel = 1, .order = order});
    Json level = LevelOf(cars);
    level["isHardLevel"] = true;
    WriteLevels(*this, std::vector<Json>(kPlainLevel, level));
    UserData::SetBoosterAmount(GetParam(), 1);
    Play();

    TapWhenReady(name);
    ExpectUse(1);
    while (!FreeCars().empty() && !HasFailure()) {
        const int car = FreeCars().front();
        TapCar(*this, car);
        RunFor(2);
        EXPECT_NE(State()["cars"][car]["where"], "lot");
    }
    WaitFor("btnNext");
    EXPECT_EQ(State()["keys"], 1);
}

INSTANTIATE_TEST_SUITE_P(, EachBoosterTest,
                         testing::Values(BoosterType::Shuffle, BoosterType::Auto_Assign,
                                         BoosterType::Priority_Slot),
                         [](const auto& info) { return std::string(ToString(info.param)); });

TEST_F(BoosterButtonTest, TooFewCoinsOrAVideoClosedEarlyBuyNothingAndTheExactPriceDoes) {
    UserData::SetBoosterAmount(BoosterType::Auto_Assign, 0);
    UserData::SetCoin(299);
    Play();
    TapWhenReady("Auto_Assign");
    TapWhenReady("bntBuyBooster");
    EXPECT_TRUE(ShowsText("Coin not enough!"));
    WatchVideo("bntBuyForAds", 1);
    EXPECT_EQ(Uses(), 0);
    EXPECT_EQ(State()["coins"], 299);

    UserData::SetCoin(300);
    TapWhenReady("bntBuyBooster");
    EXPECT_EQ(State()["coins"], 0);
    EXPECT_THAT(Story(), testing::IsSupersetOf({"click auto_assign", "click auto_assign_buy_coin",
                                                "click auto_assign_buy_ad", "use Auto_Assign"}));
}

TEST_F(BoosterButtonTest, WithoutAVideoThePopupStaysAndCanBeLeft) {
    WriteServices(R"({"ads": {"admob": "no-fill", "ironSource": "no-fill"}})");
    UserData::SetBoosterAmount(BoosterType::Shuffle, 0);
    Play();
    TapWhenReady("Shuffle");
    TapWhenReady("bntBuyForAds");
    EXPECT_TRUE(ShowsText("AD NOT AVAILABLE!"));
    TapWhenReady("bntExit");
    WaitFor("Shuffle");
    EXPECT_EQ(Uses(), 0);
    EXPECT_EQ(State()["state"], "Playing");
}

TEST_F(BoosterButtonTest, AnOfferClosedEarlyLeavesNoButtonOnTheFreeOneThatFollows) {
    UserData::SetBoosterAmount(BoosterType::Shuffle, 0);
    Play();
    TapWhenReady("Shuffle");
    Do("back");
    WaitFor("Auto_Assign");
    Tap("Auto_Assign");
    RunFor(3);
    EXPECT_THAT(ButtonNames(), testing::UnorderedElementsAre("bntFirstFree", "bntExit"));
}

TEST_F(BoosterButtonTest, RefusesBeforeTapsAreAcceptedAndWhileACarMoves) {
    UserData::SetBoosterAmount(BoosterType::Shuffle, 2);
    UserData::SetLevel(kPlainLevel);
    Launch("Game");
    RunFor(1.8);
    Tap("Shuffle");
    WaitForLevel(kPlainLevel);
    TapCar(*this, 0);
    Tap("Shuffle");
    EXPECT_EQ(UserData::GetBoosterAmount(BoosterType::Shuffle), 2);
    EXPECT_EQ(Uses(), 0);
}

TEST_F(BoosterButtonTest, IsHiddenUntilItsLevel) {
    Play(1);
    EXPECT_FALSE(HasButton("Shuffle"));
    EXPECT_TRUE(HasButton("SettingsButton"));
}

} // namespace
} // namespace Testing
