#include "engine/base/Object.h"

#include "engine/base/TypeName.h"

#include <vector>

namespace Engine {
namespace {

// Kept for the whole process, so that a handle left over from one run stays empty in the next.
// Generations start at 1; the default id therefore never matches.
constinit std::vector<std::uint32_t> generations;
constinit std::vector<std::uint32_t> freeSlots;

} // namespace

bool ObjectId::IsAlive() const {
    return generation != 0 && generations[slot] == generation;
}

Object::Object() {
    if (freeSlots.empty()) {
        freeSlots.push_back(std::uint32_t(generations.size()));
        generations.push_back(1);
    }
    id = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    if (!id.IsAlive()) return;
    // A slot whose generations are used up is retired.
    if (++generations[id.slot] != 0) freeSlots.push_back(id.slot);
}

EmptyReference::EmptyReference(const std::type_info& type)
    : std::logic_error("Followed an empty reference (" + TypeName(type) + ")") {}

} // namespace Engine
