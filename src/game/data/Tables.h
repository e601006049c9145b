#pragma once

#include "engine/ui/Sprite.h"
#include "game/data/AHardData.h"

/// The small tables.
namespace Tovrin::Parkora {

struct TutorialInfor {
    int level = 0;
    /// The id of the only car that the first tap may move.
    int carTouch = 0;
    /// The texts of the steps.
    std::vector<std::string> decs;

    void Read(const JsonField& json);
    bool IsNull() const { return level <= 0 || decs.empty(); }
};

class TutorialData : public AHardData<TutorialInfor> {
public:
    /// The last row of level `index`; a null one when there is none.
    TutorialInfor GetTutorialInfor(int index) const;
};

struct EmotionInfo {
    Ui::Sprite icon;

    void Read(const JsonField& json);
    bool IsNull() const { return !icon; }
};

class EmojiData : public AHardData<EmotionInfo> {
public:
    /// The nearest row; a null one when the table is empty.
    EmotionInfo GetEmoji(int id) const;
    int GetLength() const { return int(data.size()); }
};

struct LevelViewInfo {
    int coinReward = 0;

    void Read(const JsonField& json);
};

/// What winning each level pays.
class LevelDataView {
public:
    std::vector<LevelViewInfo> levelViewInfos;

    void Read(const JsonField& json) { json["levelViewInfos"].Require(levelViewInfos); }

    /// Levels past the table pay as its last row does, and levels below 1 nothing.
    LevelViewInfo GetLevelViewInfo(int valueLevel) const;
};

} // namespace Tovrin::Parkora
