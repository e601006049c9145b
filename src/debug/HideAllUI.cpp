/*
 * Flips the listed nodes when enough fingers are down at once or enough quick clicks come in a
 * row. Both ways share one time stamp through TakePause.
 */
#include "debug/HideAllUI.h"

#include "debug/Debuger.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace Zor {

void HideAllUI::Awake() {
    if (KeepOnlyIf(ZorConfig::CheatEnable(), *this) && btnClickToHide)
        btnClickToHide->onClick.Connect(*this, [this] { ForceClickTrigger(); });
}

bool HideAllUI::TakePause() {
    // The stamp moves on even when the answer is false, so fingers held down renew it every frame
    // and flip only once.
    const double since = std::exchange(lastTouchedTime, Time::Now());
    return Time::Reached(Time::Now(), since + timeCapping);
}

void HideAllUI::Update() {
    if (forceTriggerCount == 0 && std::ssize(Input::Touches()) >= touchCountTrigger && TakePause()) Flip();
}

void HideAllUI::ForceClickTrigger() {
    // A long enough pause starts a new series. With the defaults, clicks at 5, 5.4 and 5.8 seconds
    // flip, but one at 7 counts as the first again.
    if (TakePause()) forceTriggerCount = 0;
    if (++forceTriggerCount < touchCountTrigger) return;
    forceTriggerCount = 0;
    Flip();
}

void HideAllUI::Flip() {
    for (const Ref<Node>& node : uiToHide)
        if (node) node->SetActive(!node->ActiveSelf());
}

} // namespace Zor
