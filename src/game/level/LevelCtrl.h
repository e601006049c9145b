#pragma once

#include "core/Singleton.h"
#include "game/GameEvents.h"
#include "game/data/Vocabulary.h"

namespace Tovrin::Parkora {

struct LevelInfo;

/// Builds the level when the game starts, says when taps are accepted, and ends it as won or lost.
class LevelCtrl : public SingletonBehaviour<LevelCtrl> {
public:
    /// Both concern the stored level.
    static bool IsHardLevel();
    static bool IsLevelHasKey();

    int GetLevel() const { return currentLevelID; }
    const LevelInfo& Info() const;

    /// Builds the stored level. One whose data is faulty is reported and stays empty.
    void OnInit();
    void WinLevel();
    void LoseLevel();
    /// Stores `testLevel` as the level to play next.
    static void SetLevel(int testLevel);

    // The colours, drawn anew at every start: group g shows entry g - 1.

    const std::vector<ColorType>& ColorTypeRandomInLevel() const { return colorTypeRandomInLevel; }
    void LoadRandomColorInLevel();
    /// Makes `levelGen` the level, without starting it, and draws its colours.
    void LoadRandomColorInLevelForTool(int levelGen);
    /// Red for an index outside the draw.
    ColorType GetColorTypeRandomInLevel(int id) const;
    ColorType GetColorTypeFromCar(int groupColor) const { return GetColorTypeRandomInLevel(groupColor - 1); }

    // The gates of a tap.

    /// False in the first two seconds.
    bool IsPlayLevel() const { return isPlayLevel; }
    /// Not every usable slot is taken.
    bool CanInput() const;
    /// Fewer cars are committed than there are usable slots.
    bool CanTouch() const;
    /// Whether the tutorial lets car `index` be tapped. An accepted tap moves the tutorial on.
    bool IsTouchInTutorialLevel(int index);
    bool IsEndTutorial() const { return !isLevelTutorial; }

    /// The cars that have set off, and have neither bounced nor departed.
    int CurrentIndexTouch() const { return currentIndexTouch; }
    void SetCurrentIndexTouch(int count) { currentIndexTouch = count; }

    std::uint64_t CountCollectKey() const { return countCollectKey; }
    /// Takes back the arrival of a key whose car has been returned to the car park.
    void UncountCollectKey() { --countCollectKey; }

    // Boosters.

    /// While a booster or a revive is busy, taps and booster buttons are refused and no loss is declared.
    bool UsesingBooster() const { return usesingBooster; }
    /// These two take effect after `timer` seconds of game time.
    void PlayUsesingBooster(float timer);
    void StopUsesingBooster(float timer);
    void SetPlayBooster() { usesingBooster = true; }
    void SetStopBooster();

    /// Whether Auto_Assign is under way.
    bool UseBooster() const { return useBooster; }
    void SetUseBooster(bool useBooster) { this->useBooster = useBooster; }

private:
    void OnEnable() override;
    void Start() override;

    void LoadTutorial();
    void HasPlayLevel() { isPlayLevel = true; }
    void CheckWinLevelHandler();
    void CheckLoseLevelHandler();
    void CollectKeyHandler(GameEvents::OnCollectKey collect);

    std::vector<ColorType> colorTypeRandomInLevel;
    int countCarInLevel = 0;
    int currentCarMoveOut = 0;
    int currentIndexTouch = 0;
    int currentLevelID = 0;
    int countStepTutorial = 0;
    std::optional<int> tutorialCar;
    std::uint64_t countCollectKey = 0;
    bool isPlayLevel = false;
    bool isLevelTutorial = false;
    bool useBooster = false;
    bool usesingBooster = false;
};

} // namespace Tovrin::Parkora
