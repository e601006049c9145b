#include "shell/ShellResources.h"

#include "shell/RatePopup.h"
#include "shell/Transition.h"

namespace Zor {

void RegisterShellResources() {
    Resources::RegisterTemplate(ResourcePathOf<Transition>(), Transition::Build);
    Resources::RegisterTemplate(ResourcePathOf<RatePopup>(), RatePopup::Build);
}

} // namespace Zor
