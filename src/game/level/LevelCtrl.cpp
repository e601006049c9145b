/*
 * Builds the stored level, runs its tutorial and decides when it is won or lost. OnGameStart
 * reaches OnInit, which draws the colours, sets up cars, passengers and obstacles, and schedules
 * the tutorial and the first accepted tap. Afterwards the check events drive it: departures are
 * counted towards a win, and full slots mean a loss. Both outcomes leave as OnGameEnd, which
 * GameCtrl turns into state.
 */
#include "game/level/LevelCtrl.h"

#include "game/cars/CarCtrl.h"
#include "game/cars/CarManager.h"
#include "game/data/GameData.h"
#include "game/effects/TutorialManager.h"
#include "game/level/GameCtrl.h"
#include "game/parking/SlotParkingManager.h"
#include "game/passengers/ClientManager.h"
#include "game/tunnels/ObstacleManager.h"
#include "player/UserData.h"

namespace Tovrin::Parkora {
namespace {

constexpr float kTutorialDelay = 0.2f;
constexpr float kFirstTapDelay = 2;

} // namespace

bool LevelCtrl::IsHardLevel() {
    return GameData::Instance()->LevelData.GetLevel(UserData::CurrentLevel()).isHardLevel;
}

bool LevelCtrl::IsLevelHasKey() {
    const int level = UserData::CurrentLevel();
    // A hard level within the table has a key regardless of the count below.
    if (level <= GameData::Instance()->LevelData.MaxLevel() && IsHardLevel()) return true;
    // Unsigned, so that the sum wraps at 32 bits rather than overflows.
    return std::uint32_t(level) ==
           std::uint32_t(UserData::LastLevelHasKey()) + std::uint32_t(UserData::CurrentKey() / 2) + 1;
}

const LevelInfo& LevelCtrl::Info() const {
    return GameData::Instance()->LevelData.GetLevel(currentLevelID);
}

void LevelCtrl::OnEnable() {
    AddListener<GameEvents::OnCheckWinEvent>(*this, &LevelCtrl::CheckWinLevelHandler);
    AddListener<GameEvents::OnCheckLoseEvent>(*this, &LevelCtrl::CheckLoseLevelHandler);
    AddListener<GameEvents::OnGameStart>(*this, &LevelCtrl::OnInit);
    AddListener<GameEvents::OnCollectKey>(*this, &LevelCtrl::CollectKeyHandler);
}

void LevelCtrl::Start() {
    // PlayLevel sends OnGameStart, which comes back to OnInit through the listener added in
    // OnEnable. In the editor nothing is started here.
    if (!ZorConfig::IsEditor()) GameCtrl::Instance()->PlayLevel();
}

void LevelCtrl::OnInit() {
    // Comes first, because Info() looks the level up by this id.
    currentLevelID = UserData::CurrentLevel();
    if (const auto fault = LevelFault(Info())) {
        Logs::LogError("Level " + std::to_string(currentLevelID) + " cannot be played: " + *fault);
        return;
    }

    countCarInLevel = int(Info().carModels.size());
    currentCarMoveOut = 0;
    countCollectKey = 0;
    useBooster = false;
    usesingBooster = false;
    countStepTutorial = 0;

    // Must precede the managers' set-up: until the draw is made, a colour lookup answers with the
    // previous draw, or with Red.
    LoadRandomColorInLevel();
    CarManager::Instance()->OnInit(IsLevelHasKey());
    ClientManager::Instance()->OnInit();
    ObstacleManager::Instance()->OnInit();
    CallLater("LoadTutorial", kTutorialDelay, [this] { LoadTutorial(); });
    CallLater("HasPlayLevel", kFirstTapDelay, [this] { HasPlayLevel(); });
}

void LevelCtrl::SetLevel(int testLevel) {
    UserData::SetLevel(testLevel);
}

void LevelCtrl::LoadRandomColorInLevel() {
    std::vector<ColorType> pool;
    for (int color = 0; color < kColorCount; ++color)
        pool.push_back(ColorType(color));

    colorTypeRandomInLevel.clear();
    // Drawing without replacement gives each group a different colour. If a level asks for more
    // groups than there are colours, the loop ends with the pool empty.
    while (std::ssize(colorTypeRandomInLevel) < Info().groupColorInLevel && !pool.empty()) {
        const auto drawn = pool.begin() + Random::Range(0, int(pool.size()));
        colorTypeRandomInLevel.push_back(*drawn);
        pool.erase(drawn);
    }
}

void LevelCtrl::LoadRandomColorInLevelForTool(int levelGen) {
    currentLevelID = levelGen;
    LoadRandomColorInLevel();
}

ColorType LevelCtrl::GetColorTypeRandomInLevel(int id) const {
    // Groups count from 1, so group 1 reads entry 0, while group 0 becomes -1 and falls back to
    // Red.
    return id >= 0 && id < std::ssize(colorTypeRandomInLevel) ? colorTypeRandomInLevel[id] : ColorType::Red;
}

void LevelCtrl::LoadTutorial() {
    const TutorialInfor tutorial = GameData::Instance()->GetTutorialInfor(currentLevelID);
    if (tutorial.IsNull()) return;

    // Waiting for a car that is not there would lock the level, so such a row only shows its texts.
    const Ref<CarCtrl> car = CarManager::Instance()->GetCar(tutorial.carTouch);
    isLevelTutorial = true;
    tutorialCar = car && car->Owner().IsActive() ? std::optional(tutorial.carTouch) : std::nullopt;
    Dispatch(GameEvents::OnGameTutorial{true, tutorial.decs[countStepTutorial]});

    auto* hand = Scenes::Find<TutorialManager>();
    if (!hand || !tutorialCar) return;
    hand->OnActive(Info().GetTutPosition(tutorial.carTouch));
    car->HighLight();
}

bool LevelCtrl::IsTouchInTutorialLevel(int index) {
    if (!isLevelTutorial) {
        // The tap after the last tutorial tap lands here, and the default event replaces the text
        // that was left showing.
        if (countStepTutorial > 0) Dispatch(GameEvents::OnGameTutorial{});
        return true;
    }
    // Without a tutorial car, a tap on any car is accepted.
    if (tutorialCar && index != *tutorialCar) return false;

    isLevelTutorial = false;
    const std::vector<std::string> steps = GameData::Instance()->GetTutorialInfor(currentLevelID).decs;
    // With two texts, the first accepted tap raises the count to 1 and shows steps[1]. With one
    // text, 1 < 1 fails and the event carries false and an empty string.
    const bool hasStep = ++countStepTutorial < std::ssize(steps);
    Dispatch(GameEvents::OnGameTutorial{hasStep, hasStep ? steps[countStepTutorial] : ""});
    if (auto* hand = Scenes::Find<TutorialManager>()) hand->OnDeActive();
    return true;
}

bool LevelCtrl::CanInput() const {
    return !SlotParkingManager::Instance()->FullUseSlotParking();
}

bool LevelCtrl::CanTouch() const {
    // With 4 usable slots, a tap is accepted while 0 to 3 cars are committed, and refused at 4.
    return currentIndexTouch < SlotParkingManager::Instance()->GetUseSlotParkingCount();
}

void LevelCtrl::CheckWinLevelHandler() {
    if (GameCtrl::Instance()->State() == GameState::EndGame) return;
    // One event stands for one car, so in a level of 20 cars the twentieth event wins. Events
    // after the end are not counted.
    if (++currentCarMoveOut >= countCarInLevel) WinLevel();
}

void LevelCtrl::CheckLoseLevelHandler() {
    const Ref<GameCtrl> game = GameCtrl::Instance();
    // The outcome is checked besides the state because a revive sets the state to Playing before
    // it clears Lose.
    if (game->State() == GameState::EndGame || game->EndGameState() == EndGameState::Lose) return;
    if (!usesingBooster && !CanInput()) LoseLevel();
}

void LevelCtrl::CollectKeyHandler(GameEvents::OnCollectKey collect) {
    if (collect.hasKey) ++countCollectKey;
}

void LevelCtrl::WinLevel() {
    Dispatch(GameEvents::OnGameEnd{true});
}

void LevelCtrl::LoseLevel() {
    Dispatch(GameEvents::OnGameEnd{false});
}

void LevelCtrl::PlayUsesingBooster(float timer) {
    CallLater("SetPlayBooster", timer, [this] { SetPlayBooster(); });
}

void LevelCtrl::StopUsesingBooster(float timer) {
    CallLater("SetStopBooster", timer, [this] { SetStopBooster(); });
}

void LevelCtrl::SetStopBooster() {
    // Boarding resumes only if a booster was really on, so a repeated stop has no effect.
    if (std::exchange(usesingBooster, false)) ClientManager::Instance()->ResumeBoarding();
}

} // namespace Tovrin::Parkora
