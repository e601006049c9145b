#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// The record of every call that reaches a stand-in: "services.jsonl" in the data folder, one JSON
/// object per line. A full file is moved aside, and one old file is kept.
namespace Services::Local::Journal {

inline constexpr const char* kFileName = "services.jsonl";
inline constexpr const char* kOldFileName = "services.jsonl.1";
inline constexpr std::uintmax_t kFullSize = 1 << 20;

using Value = std::variant<std::string, std::int64_t, double, bool>;
using Arguments = std::vector<std::pair<std::string, Value>>;

/// Adds one line; any thread. The first failure is logged, and ends the journal for this run.
void Write(std::string_view service, std::string_view call, std::string_view name = {},
           const Arguments& arguments = {});

} // namespace Services::Local::Journal
