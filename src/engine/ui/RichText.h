#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Ui {

inline constexpr char32_t kReplacementCharacter = 0xfffd;

struct RichCharacter {
    char32_t code = 0;
    std::optional<Color> color;
};

/// Decodes UTF-8 and applies colour tags. A bad byte becomes the replacement character, and a
/// tag that is not understood stays in the text.
std::vector<RichCharacter> ParseRichText(std::string_view text);

std::string ToUtf8(const std::vector<RichCharacter>& text);

} // namespace Engine::Ui
