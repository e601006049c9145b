/*
 * Polls the connection and freezes the game behind a mask while it is missing. The loop begins
 * when remote configuration answers that offline play is not allowed. From then on each check
 * arranges the next one, either directly or after the waiting routine has seen the network return,
 * so the checks follow one another in a single chain.
 */
#include "shell/InternetChecking.h"

#include "analytics/RemoteConfig.h"
#include "analytics/RemoteKey.h"
#include "core/Excutor.h"
#include "core/Networker.h"
#include "engine/time/Time.h"
#include "widgets/LoadingMask.h"

namespace Zor {

constexpr const char* kOfflineMessage = "NO INTERNET..";

void InternetChecking::OnAwake() {
    RemoteConfig& config = *RemoteConfig::Instance();
    const std::string& key = RemoteKey::Instance()->play_offline;
    config.AddDefault(key, canPlayOffline);
    config.GetBoolAsync(key, WhileAlive([this](bool allowed) {
                            canPlayOffline = allowed;
                            if (!allowed) Excutor::Schedule(WhileAlive([this] { LoopChecking(); }));
                        }));
}

void InternetChecking::LoopChecking() {
    if (Networker::IsInternetAvaiable())
        CheckAgainLater();
    else
        StartRoutine(WaitForNetwork());
}

Routine InternetChecking::WaitForNetwork() {
    // The ad layer shares the mask and the time scale, and may reset either at any moment.
    while (!Networker::IsInternetAvaiable()) {
        Time::SetScale(0);
        LoadingMask& mask = *LoadingMask::Instance();
        // Showing is skipped while our own message is up, so the mask is not shown afresh every
        // frame.
        if (!mask.mainUI->ActiveSelf() || (mask.contentText && mask.contentText->Text() != kOfflineMessage))
            mask.Show(kOfflineMessage);
        co_await Wait::NextFrame();
    }
    Time::SetScale(1);
    LoadingMask::Instance()->Hide();
    CheckAgainLater();
}

void InternetChecking::CheckAgainLater() {
    CallLater("LoopChecking", loopSeconds, [this] { LoopChecking(); });
}

} // namespace Zor
