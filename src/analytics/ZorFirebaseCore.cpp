/*
 * Holds module start-up back until the Firebase dependency check succeeds. InitModule collects
 * modules until then and schedules later ones on Excutor at once. If the check fails, an error is
 * logged and the collected modules are not run.
 */
#include "analytics/ZorFirebaseCore.h"

#include "core/Excutor.h"
#include "services/Firebase.h"

namespace Zor {

void ZorFirebaseCore::InitModule(Action module) {
    if (!module) return;
    if (available)
        Excutor::Schedule(std::move(module));
    else
        initOnAvailable.Connect(std::move(module));
}

void ZorFirebaseCore::OnAwake() {
    // The answer comes on a thread that cannot create the scheduler.
    Excutor::Instance();
    const Action open = WhileAlive([this] { OnFirebaseAvailable(); });
    // The answer comes on another thread, so it only posts the opening to Excutor.
    Services::Get<Services::FirebaseApp>().CheckAndFixDependencies(
        [open](const Services::DependencyStatus& status) {
            if (status.available)
                Excutor::Schedule(open);
            else
                Logs::LogError("[FIREBASE] Could not resolve all Firebase dependencies: " + status.name);
        });
}

void ZorFirebaseCore::OnFirebaseAvailable() {
    // The flag is set before Emit, so a module registered during it is scheduled and not lost to
    // Clear.
    if (std::exchange(available, true)) return;
    Services::Get<Services::FirebaseAnalytics>().SetAnalyticsCollectionEnabled(true);
    Logs::Log("[FIREBASE] OnFirebaseAvailable");
    initOnAvailable.Emit();
    initOnAvailable.Clear();
}

} // namespace Zor
