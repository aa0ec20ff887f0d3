#pragma once
// Strict reads of stored values, one per kind. An absent key quietly gives the caller's default. A
// value the game cannot use is logged in one shape, with its key, its stored text and what is used
// instead:  Stored value "<key>" = "<text>" <why>; read as <used>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// The stored value as text, whatever its kind; "" when absent.
std::string StoredValueText(std::string_view key);
void LogStoredValueReplaced(std::string_view key, std::string_view why, std::string_view used);

// Quiet: the whole number stored under `key`; nothing when absent or of another kind.
std::optional<int32_t> StoredInt(std::string_view key);
std::optional<std::string> StoredString(std::string_view key);

// Any whole number; `fallback` when absent or unreadable.
int32_t ReadStoredInt(std::string_view key, int32_t fallback);
// A whole number from `low` to `high`; `fallback` when absent, unreadable or outside.
int32_t ReadStoredIntInRange(std::string_view key, int32_t low, int32_t high, int32_t fallback);
// The same for a caller that has no number to use instead: nothing when absent, unreadable or outside,
// logged as read as `instead`.
std::optional<int32_t> ReadStoredIntInRange(std::string_view key, int32_t low, int32_t high, std::string_view instead);
// A count: negative reads as 0, above `high` as `high`, unreadable as 0.
int32_t ReadStoredCount(std::string_view key, int32_t high = std::numeric_limits<int32_t>::max());
// A 0/1 mark; anything else reads as 0.
bool ReadStoredFlag(std::string_view key);
// A remaining time in seconds: unreadable, not finite or negative reads as 0, above `longest` as `longest`.
float ReadStoredSeconds(std::string_view key, float longest);
// A share from 0 to 1 (a volume); `fallback` when absent, unreadable or outside.
float ReadStoredFraction(std::string_view key, float fallback);
// A number kept as text in the fixed number format; `fallback` when absent or unreadable.
double ReadStoredNumberText(std::string_view key, double fallback);
// An amount kept as text in the fixed number format: absent, unreadable, not finite or negative reads as 0.
double ReadStoredAmount(std::string_view key);

// A count grown by `by`, held at its type's top instead of wrapping.
int32_t SaturatingAdd(int32_t count, int32_t by);
// A text; `fallback` when absent or of another kind.
std::string ReadStoredText(std::string_view key, std::string_view fallback);
