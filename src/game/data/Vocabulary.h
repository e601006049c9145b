#pragma once

#include "game/Parkora.h"

#include <array>

namespace Tovrin::Parkora {

enum class ColorType { Red, Orange, Yeallow, Green, Blue, Purple, Pink, Brown, Ash, Total };
enum class CarType { Slot4, Slot6, Slot10, Total };

/// The way that a car's forward axis points. It drives the opposite way.
enum class DirectionType {
    North,
    Northeast,
    East,
    Southeast,
    South,
    Southwest,
    West,
    Northwest,
    AnyDirection,
    Total
};

/// Which directions the level tool draws from.
enum class AlgorithmsDirection { Random, Straight, Diagonal };

inline constexpr int kColorCount = int(ColorType::Total);
inline constexpr std::array kCarTypes{CarType::Slot4, CarType::Slot6, CarType::Slot10};

/// The names under which the values are stored.
inline constexpr std::array<std::string_view, 9> kColorTypeNames{
    "Red", "Orange", "Yeallow", "Green", "Blue", "Purple", "Pink", "Brown", "Ash"};
inline constexpr std::array<std::string_view, 3> kCarTypeNames{"Slot4", "Slot6", "Slot10"};
inline constexpr std::array<std::string_view, 9> kDirectionTypeNames{
    "North", "Northeast", "East", "Southeast", "South", "Southwest", "West", "Northwest", "AnyDirection"};

constexpr int SeatsOf(CarType type) {
    return type == CarType::Slot4 ? 4 : type == CarType::Slot6 ? 6 : type == CarType::Slot10 ? 10 : 0;
}

} // namespace Tovrin::Parkora
