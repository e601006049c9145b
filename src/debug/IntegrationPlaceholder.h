#pragma once

#include "core/Zor.h"

namespace Zor {

/// Holds the place of an outside integration that this game does not use.
class IntegrationPlaceholder : public Component {};

} // namespace Zor
