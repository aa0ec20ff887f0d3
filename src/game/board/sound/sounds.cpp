/*
 * Translates between sound effects and their names. The name table and the enumeration are
 * generated from the same list, so a value's number is also its index in the table, and both
 * lookups rely on that.
 */
#include "game/board/sound/sounds.h"

#include <array>

namespace {

constexpr std::array<std::string_view, kSoundsCount> kNames = {
#define IA_SOUND_NAME(name) #name,
    IA_SOUNDS(IA_SOUND_NAME)
#undef IA_SOUND_NAME
};

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Folds only A to Z, so the comparison does not depend on the locale.
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

}  // namespace

std::string_view SoundName(Sounds sound) {
  const auto index = static_cast<int32_t>(sound);
  if (index < 0 || index >= kSoundsCount) return {};
  return kNames[static_cast<size_t>(index)];
}

std::optional<Sounds> SoundFromName(std::string_view name) {
  for (int32_t i = 0; i < kSoundsCount; ++i)
    if (EqualIgnoringCase(kNames[static_cast<size_t>(i)], name)) return static_cast<Sounds>(i);
  return std::nullopt;
}
