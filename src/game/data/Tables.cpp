/*
 * Reads the rows of the small tables and looks them up, returning copies. A lookup that finds
 * nothing gives a default row, which callers can recognise with IsNull where the row has it.
 */
#include "game/data/Tables.h"

#include <algorithm>

namespace Tovrin::Parkora {

void TutorialInfor::Read(const JsonField& json) {
    json["level"].Require(level);
    json["carTouch"].Require(carTouch);
    json["decs"].Require(decs);
}

TutorialInfor TutorialData::GetTutorialInfor(int index) const {
    // Searching from the back makes the last of several rows for one level win.
    const auto row = std::ranges::find(data.rbegin(), data.rend(), index, &TutorialInfor::level);
    return index <= 0 || row == data.rend() ? TutorialInfor{} : *row;
}

void EmotionInfo::Read(const JsonField& json) {
    if (json["icon"].Exists()) icon = Ui::Sprite::Load(json["icon"].As<std::string>());
}

EmotionInfo EmojiData::GetEmoji(int id) const {
    // The empty test must come first, since clamp needs an upper bound that is not below 0.
    return data.empty() ? EmotionInfo{} : data[std::clamp(id, 0, GetLength() - 1)];
}

void LevelViewInfo::Read(const JsonField& json) {
    json["coinReward"].Require(coinReward);
    if (coinReward < 0) json["coinReward"].Fail("must not be negative");
}

LevelViewInfo LevelDataView::GetLevelViewInfo(int valueLevel) const {
    if (valueLevel < 1 || levelViewInfos.empty()) return {};
    // With 5 rows, level 9 is cut to 5 and reads index 4.
    return levelViewInfos[std::min(valueLevel, int(levelViewInfos.size())) - 1];
}

} // namespace Tovrin::Parkora
