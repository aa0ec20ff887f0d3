#include "game/board/save/stored_moment.h"

#include <string>

#include "engine/store/prefs.h"

StoredMoment ReadStoredMoment(std::string_view key) {
  StoredMoment read;
  if (!engine::Prefs::HasKey(key)) return read;
  const std::string text = engine::Prefs::GetString(key);
  if (text.empty()) return read;
  read.present = true;
  read.value = engine::DateTime::ParseStoredText(text);
  return read;
}

void StoreMoment(std::string_view key, engine::DateTime moment) {
  engine::Prefs::SetString(key, moment.ToStoredText());
}
