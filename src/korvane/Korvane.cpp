/*
 * Enters the SDK's popup, initialisers, services and start-up hooks with the engine. The hooks are
 * tied to stages, so player data is set up before the first scene, while update, play-time and
 * retention checks wait until after it.
 */
#include "korvane/Korvane.h"

#include "engine/assets/Resources.h"
#include "engine/host/Runtime.h"
#include "korvane/actions/MainThreadAction.h"
#include "korvane/base/KGenerics.h"
#include "korvane/store/KDataPool.h"
#include "korvane/store/KDeviceInfoRepo.h"
#include "korvane/store/KPlayerInfoRepo.h"
#include "korvane/update/ForceUpdate.h"
#include "korvane/warehouse/SessionServices.h"

namespace Korvane {

void RegisterSdk() {
    using Engine::Runtime;
    using enum Engine::StartupStage;

    Engine::Resources::RegisterTemplate(KorvanePopupForceUpdate::kPath, KorvanePopupForceUpdate::Build);

    // All three share one interface, so they are steps registered side by side.
    KGenerics::Register<IKInit, KorvaneAdvertisingId>();
    KGenerics::Register<IKInit, KorvaneSDKInit>();
    KGenerics::Register<IKInit, KorvaneConfig::KConfigInit>();
    KGenerics::Register<IPioneerService, KThreadService>();
    // Lends out the existing pool instead of having another made, and the lambda puts off the call
    // to Instance() until it is run.
    KGenerics::Register<ITerminalService>([] { return KGenerics::Borrow(KDataPool::Instance()); });

    Runtime::AddStartupHook(BeforeSplashScreen, KFile::OnStart);
    Runtime::AddStartupHook(BeforeSplashScreen, KDeviceInfoRepo::Init);
    // Ahead of the first scene, which may build messages as it wakes; they carry the install day.
    Runtime::AddStartupHook(BeforeFirstScene, KPlayerInfoRepo::Init);
    Runtime::AddStartupHook(BeforeFirstScene, KorvaneMain::Init);
    for (const auto hook :
         {CorePopupForceUpdate::Init, KThreadService::Init, KAction::InitKAction, PlayTimeCheckService::Init,
          RetentionCheckService::Init, AnalyticConfigs::AssignEvent})
        Runtime::AddStartupHook(AfterFirstScene, hook);
}

} // namespace Korvane
