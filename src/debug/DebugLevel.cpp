/*
 * Changes the stored coins and level from cheat buttons. A level step is saved first and followed
 * by a load of the chosen scene, whose callback shows the home banner.
 */
#include "debug/DebugLevel.h"

#include "ads/AdsManager.h"
#include "debug/Debuger.h"
#include "player/UserData.h"
#include "shell/Transition.h"

#include <algorithm>

using namespace Zor;

namespace {

constexpr std::uint64_t kSmallBonus = 1000;

void AddCoins(std::uint64_t amount) {
    UserData::SetCoin(UserData::CurrentCoin() + amount, true);
}

} // namespace

void DebugAddCoin::Awake() {
    KeepOnlyIf(ZorConfig::CheatEnable(), *this);
}

void DebugAddCoin::AddCoin() {
    AddCoins(bonus);
}

void DebugLevel::Start() {
    bntIncreaseIndexLevel->onClick.Connect(*this, [this] { StepLevel(1); });
    bntDecreaseIndexLevel->onClick.Connect(*this, [this] { StepLevel(-1); });
    bntIncreaseCoin->onClick.Connect(*this, [] { AddCoins(kSmallBonus); });
}

void DebugLevel::StepLevel(int by) {
    // The sum is made in 64 bits, so a step up from the largest int cannot overflow before the
    // clamp. A step down from level 1 gives 0, which is stored as 1.
    const std::int64_t level = std::int64_t(UserData::CurrentLevel()) + by;
    UserData::SetLevel(int(std::clamp<std::int64_t>(level, 1, std::numeric_limits<int>::max())));
    // The capitalised name, where the game's own screens pass the lower-case one.
    Transition::Instance()->LoadScene(loadSceneIdx, true, true, true,
                                      [] { AdsManager::Instance()->ShowBanner(ToString(ScreenName::Home)); });
}
