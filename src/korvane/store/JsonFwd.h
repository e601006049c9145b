#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Korvane {

/// Keeps members in the order in which they were added, which the wire formats fix.
using Json = nlohmann::ordered_json;

} // namespace Korvane
