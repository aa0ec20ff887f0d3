#pragma once
// Wall-clock moments kept in the store as date-time text. Every reader logs what it cannot use in
// the one shape of stored values (see stored_value.h).
#include <optional>
#include <string_view>

#include "engine/date_time.h"

struct StoredMoment {
  bool present = false;                   // the key exists and is not empty
  std::optional<engine::DateTime> value;  // empty when present but unreadable
};

// Quiet: the caller logs what it makes of an unreadable text.
StoredMoment ReadStoredMoment(std::string_view key);
void StoreMoment(std::string_view key, engine::DateTime moment);

// A moment; nothing when absent, and nothing with a line (read as `used`) when unreadable.
std::optional<engine::DateTime> ReadStoredMomentOr(std::string_view key, std::string_view used);
// The end of a wait that lasts at most `longest`. An unreadable text is no wait; an end further
// than `longest` from now (a clock moved back, a hand-edited store) is cut to it and written back.
std::optional<engine::DateTime> ReadStoredWaitEnd(std::string_view key, engine::TimeSpan longest);
// Stores now + `period` and returns it.
engine::DateTime StoreWaitEnd(std::string_view key, engine::TimeSpan period);
