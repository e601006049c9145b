#pragma once

#include <string>

namespace Zor {

enum class ScreenName { None, Home, Ingame, Win, Lose, Shop };

/// The name as analytics reports it: "Ingame".
std::string ToString(ScreenName screen);
/// The name as a banner placement: "ingame".
std::string LowerName(ScreenName screen);

/// The build indices of the game's scenes.
namespace SceneIndex {
inline constexpr int kFirstLoading = 0;
inline constexpr int kHome = 1;
inline constexpr int kGame = 2;
} // namespace SceneIndex

} // namespace Zor
