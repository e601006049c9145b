/*
 * Tests whether one float is at least another, without any tolerance.
 */
#pragma once

namespace Tovrin::Parkora::Untilities {

constexpr bool CompareFloat(float indexA, float indexB) {
    return indexA >= indexB;
}

} // namespace Tovrin::Parkora::Untilities
