/*
 * Lets a tester jump to a typed level or end the running one. Start shows the stored level in the
 * field and binds both endings to the scene's level controller; without one, they stay empty.
 */
#include "debug/DebugSetLevel.h"

#include "analytics/Tracking.h"
#include "debug/Debuger.h"
#include "game/level/LevelCtrl.h"
#include "player/UserData.h"
#include "shell/Transition.h"
#include "widgets/NoticeText.h"

#include <sstream>

namespace Zor::Cheat {
namespace {

std::optional<int> ParseLevel(const std::string& text) {
    std::istringstream in(text);
    int value = 0;
    char trailing = 0;
    // The first read fails on empty text, letters or a number too large for an int. The second
    // succeeds only if more than white space is left, so "12 " gives 12, while "12a" and "1.5"
    // give nothing.
    if (!(in >> value) || in >> trailing) return std::nullopt;
    return value;
}

} // namespace

void DebugSetLevel::Awake() {
    KeepOnlyIf(ZorConfig::CheatEnable(), *this);
}

void DebugSetLevel::Start() {
    using Tovrin::Parkora::LevelCtrl;
    levelInput->SetText(std::to_string(UserData::CurrentLevel()));
    // The level cannot reach up to this layer, so the binding is made from here.
    if (!LevelCtrl::Initialized()) return;
    LevelCtrl& level = *LevelCtrl::Instance();
    forceWin = level.WhileAlive([&level] { level.WinLevel(); });
    forceLose = level.WhileAlive([&level] { level.LoseLevel(); });
}

void DebugSetLevel::ForceSetLevel() {
    const std::optional<int> level = ParseLevel(levelInput->Text());
    if (!level) return;
    if (*level <= 0) return NoticeText::Instance()->ShowNotice("Enter level > 0");
    Tracking::Instance()->LogLevelCompleted(false);
    UserData::SetLevel(*level);
    Transition::Instance()->LoadCurrentScene(true, false, false, {}, false);
}

} // namespace Zor::Cheat
