#pragma once

#include "generator/Patterns.h"

namespace Tovrin::Parkora::Levels {

/// Turns each bay's body the way that its car will drive, so that the lot can be cleared, nothing
/// grazes and no way out crosses a tunnel. A bay for which neither way will do is removed. `tangle`,
/// from 0 to 1, is how much cars prefer to face others. False when a tunnel's car can never leave.
bool ChooseHeadings(Layout& layout, float carScale, float tangle, Dice& dice);

} // namespace Tovrin::Parkora::Levels
