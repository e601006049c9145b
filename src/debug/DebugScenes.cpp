/*
 * Ties names to builder functions, so that IngameLogcat::Available finds its template by path and
 * the test scenes load by name.
 */
#include "debug/DebugScenes.h"

#include "debug/IngameLogcat.h"
#include "debug/TestAdsScene.h"
#include "debug/TestCommon.h"
#include "debug/TestCoreScene.h"

namespace Zor::Test {

void RegisterDebugTools() {
    Resources::RegisterTemplate(Logcat::IngameLogcat::ResourcePath(), Logcat::IngameLogcat::Build);
    Scenes::Register("TestCore", BuildTestCoreScene);
    Scenes::Register("TestCommon", BuildTestCommonScene);
    Scenes::Register("TestAds", BuildTestAdsScene);
}

} // namespace Zor::Test
