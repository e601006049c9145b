#pragma once

#include "engine/base/Math.h"

#include <array>

/// Every colour of the game's look.
namespace Art::Palette {

using Engine::Color;
using Engine::Rgb;

// The nine colours of cars and passengers. They stay apart for red-green colour-blind players.
inline constexpr Color kRed = Rgb(0xd41e14);
inline constexpr Color kOrange = Rgb(0xfc7c16);
inline constexpr Color kYellow = Rgb(0xfdeb2b);
inline constexpr Color kGreen = Rgb(0x41cf6c);
inline constexpr Color kBlue = Rgb(0x2593fe);
inline constexpr Color kPurple = Rgb(0x8841b5);
inline constexpr Color kPink = Rgb(0xfd7ed4);
inline constexpr Color kBrown = Rgb(0x6f4331);
inline constexpr Color kAsh = Rgb(0xe3e7ec);
inline constexpr std::array kNine{kRed, kOrange, kYellow, kGreen, kBlue, kPurple, kPink, kBrown, kAsh};

/// Outlines, and text on a pale ground.
inline constexpr Color kNavy = Rgb(0x26305a);
inline constexpr Color kCream = Rgb(0xfff6dc);
inline constexpr Color kGold = Rgb(0xffe14d);
/// Text of lesser weight.
inline constexpr Color kMuted = Rgb(0x8d97bd);
/// What lies between a popup and the screen behind it.
inline constexpr Color kDim = Rgb(0x191d45, 0.86f);

/// The shades of a raised surface: its face runs from `top` to `bottom`, above a darker `lip`.
struct Tone {
    Color top;
    Color bottom;
    Color lip;
};

inline constexpr Tone kGreenTone{Rgb(0x7ee552), Rgb(0x3dbb35), Rgb(0x2a9230)};
inline constexpr Tone kBlueTone{Rgb(0x60beff), Rgb(0x2b8af0), Rgb(0x1f66c4)};
inline constexpr Tone kGoldTone{Rgb(0xffd84a), Rgb(0xffa01e), Rgb(0xd9780f)};
inline constexpr Tone kRedTone{Rgb(0xff7b70), Rgb(0xe93b32), Rgb(0xb32420)};
inline constexpr Tone kPurpleTone{Rgb(0xc383f5), Rgb(0x9147d6), Rgb(0x6a2fa8)};
inline constexpr Tone kGreyTone{Rgb(0xc3cadf), Rgb(0x949ebf), Rgb(0x6f799e)};
inline constexpr Tone kCreamTone{kCream, kCream, Rgb(0xe9d5a1)};

} // namespace Art::Palette
