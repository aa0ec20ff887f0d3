#pragma once
// Wall-clock moments kept in the store as date-time text.
#include <optional>
#include <string_view>

#include "engine/date_time.h"

struct StoredMoment {
  bool present = false;                   // the key exists and is not empty
  std::optional<engine::DateTime> value;  // empty when present but unreadable
};

StoredMoment ReadStoredMoment(std::string_view key);
void StoreMoment(std::string_view key, engine::DateTime moment);
