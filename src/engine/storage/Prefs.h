#pragma once

#include <string>
#include <string_view>

/// The stored preferences: texts and numbers by key, kept in "prefs.json" in the data folder.
/// A change reaches the disk within a second, written by a thread of its own, and at once on
/// pause and quit. A key that is absent, or holds the other kind of value, reads as the fallback.
namespace Engine::Prefs {

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

/// Writes what has changed and waits for it. A failure is logged and tried again later.
void Save();

} // namespace Engine::Prefs
