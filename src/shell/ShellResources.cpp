/*
 * Pairs the resource path of each overlay with the function that builds it in code, so this has to
 * run before one of them is first requested.
 */
#include "shell/ShellResources.h"

#include "shell/RatePopup.h"
#include "shell/Transition.h"
#include "shell/tutorial/TutorialMasks.h"

namespace Zor {

void RegisterShellResources() {
    Resources::RegisterTemplate(ResourcePathOf<Transition>(), Transition::Build);
    Resources::RegisterTemplate(ResourcePathOf<RatePopup>(), RatePopup::Build);
    Resources::RegisterTemplate(ResourcePathOf<TutorialManager2D>(), TutorialManager2D::Build);
    Resources::RegisterTemplate(ResourcePathOf<TutorialManager3D>(), TutorialManager3D::Build);
}

} // namespace Zor
