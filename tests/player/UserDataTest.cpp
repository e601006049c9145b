#include "player/UserData.h"
#include "core/EventDispatcher.h"
#include "engine/storage/Prefs.h"
#include "support/EngineFixture.h"

namespace {

using namespace Zor;

using PlayerRecord = Testing::EngineFixture;

TEST_F(PlayerRecord, StartsFreshAndSurvivesARestart) {
    EXPECT_EQ(UserData::CurrentCoin(), 200u);
    EXPECT_EQ(UserData::GetBoosterAmount(BoosterType::Shuffle), -1);
    EXPECT_TRUE(UserData::GDPRConsentStatus() && !UserData::GDPRConsentRequested());
    EXPECT_TRUE(UserData::FirstInstall() && UserData::FirstInstall());
    EXPECT_TRUE(UserData::FirstSession() && !UserData::FirstSession());
    UserData::IncreaseCurrentLevel();
    UserData::IncreaseCurrentKey(3);
    UserData::SetBoosterAmount(BoosterType::Auto_Assign, 4);

    Restart();
    EXPECT_FALSE(UserData::FirstInstall());
    EXPECT_EQ(UserData::GetInt("CurrentLevel"), 2);
    EXPECT_EQ(UserData::GetULong("CurrentKey"), 3u);
    EXPECT_EQ(UserData::GetInt("BoosterAmount_Auto_Assign"), 4);
}

TEST_F(PlayerRecord, AListenerSeesTheNewBalance) {
    std::vector<std::pair<std::uint64_t, bool>> seen;
    EventDispatcher::Instance()->AddListener<UserData::OnCoinChanged>([&](UserData::OnCoinChanged change) {
        seen.emplace_back(UserData::CurrentCoin(), change.showCounting);
    });
    UserData::SetCoin(300);
    UserData::SetGem(1);
    UserData::SetCoin(50, false);
    EXPECT_EQ(seen, (decltype(seen){{300, true}, {50, false}}));
}

TEST_F(PlayerRecord, ADamagedValueReadsAsItsDefaultAfterOneError) {
    UserData::SetLevel(9);
    Prefs::SetString(UserData::EncryptedKey("CurrentCoin"), "4not a cipher text");
    EXPECT_EQ(UserData::CurrentCoin(), 200u);
    EXPECT_EQ(UserData::CurrentCoin(), 200u);
    EXPECT_EQ(UserData::CurrentLevel(), 9);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("CurrentCoin")));
}

} // namespace
