#include "core/EventCallback.h"

#include "engine/base/PerRun.h"

namespace Zor {
namespace {

struct Closures {
    std::uintptr_t count = 0;
};

} // namespace

std::int32_t CallbackIdentity::Hash() const {
    const std::uint64_t mixed = function[0] ^ function[1] ^ std::bit_cast<std::uintptr_t>(object);
    return std::int32_t(mixed ^ (mixed >> 32));
}

CallbackIdentity CallbackIdentity::Unique() {
    // No function lies at address 0, so this cannot meet the identity of one.
    return {.function = {0, ++PerRun<Closures>().count}};
}

} // namespace Zor
