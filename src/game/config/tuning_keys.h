#pragma once
// The tuning keys a configuration document may set, one row each in the order of their defaults:
// kind, default text, the least and greatest value accepted, the component that takes the value and
// how its current value is read back, and why the bounds are what they are.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "game/config/value_reading.h"

namespace Configuration {

class ConfigHandler;
struct TuningKey;

struct Reading {
  const TuningKey& key;
  std::string_view text;
  bool fromTest;
};

// Who takes a key's value and how.
struct Receiver {
  // The step of the application that sets it; 0 for a key no step applies.
  int step = 0;
  // The place among the rows of its step where the rules order them otherwise than the table.
  int place = 0;
  // Null for a key that is read where it is used rather than applied.
  void (*apply)(ConfigHandler&, const Reading&) = nullptr;
  std::string (*read)(const ConfigHandler&) = nullptr;
  // False for the keys an A/B test cannot change.
  bool fromTests = true;
};

struct TuningKey {
  std::string_view name;
  ValueKind kind;
  std::string_view defaultValue;
  // Both included; a switch has none.
  double least = 0, greatest = 0;
  Receiver receiver;
  std::string_view why;
};

inline constexpr size_t kTuningKeyCount = 56;
const std::array<TuningKey, kTuningKeyCount>& TuningKeys();
const TuningKey* FindTuningKey(std::string_view name);
// The rows in the order a document's values are applied: by step, then by place.
std::span<const TuningKey* const> InApplicationOrder();

// Whether `text` is a value the game plays for `key`: of its kind and within its bounds. A text that
// is not is logged in one line, with `outcome`.
bool Playable(const TuningKey& key, std::string_view text, std::string_view outcome = "left unchanged");
// "between 1 and 100" for a key with bounds, empty for a switch.
std::string BoundsName(const TuningKey& key);

// Never read from a document: it keeps its built-in value.
inline constexpr std::string_view kNeverReadKey = "x2timeboost_bonus";
// Any text but true turns levels off, so a document's text for it is kept whatever its kind.
inline constexpr std::string_view kLevelsKey = "level_up";
// Read by no part of the game.
inline constexpr std::string_view kFirstTimeDelayKey = "interstitials_first_time_delay";
// Read from the default values only, never from a test.
inline constexpr std::string_view kDefaultsOnlyKey = "ab_test_new_users";

}  // namespace Configuration
