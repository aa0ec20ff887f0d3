#pragma once
// Strict reads of stored values. A key that is absent gives nothing quietly; a value that is of the
// wrong kind, does not parse or lies outside its range is logged and gives nothing, so the caller
// skips it and loads the rest.
#include <cstdint>
#include <optional>
#include <string_view>

std::optional<int32_t> ReadStoredInt(std::string_view key);
std::optional<int32_t> ReadStoredIntInRange(std::string_view key, int32_t low, int32_t high);
// A number kept as text in the fixed number format.
std::optional<double> ReadStoredNumberText(std::string_view key);
