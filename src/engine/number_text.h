// The one number text format for display and storage: "." decimal separator, ","
// group separator, whatever the machine's locale, so a save moves between machines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// General format with up to 15 significant digits: plain notation when the decimal
// exponent lies strictly between -5 and 15 (0.0001 but 1E-05, 100000000000000 but 1E+15),
// else a mantissa, "E+" or "E-" and at least two exponent digits ("1.5E+20", "1E-07"). Trailing zeros are dropped.
// Special values are "NaN", "Infinity" and "-Infinity"; negative zero is written "0".
std::string FormatGeneral15(double value);

// Strict: the whole text must be a decimal number (optional leading '-', optional
// fraction, optional exponent with sign) or one of the special texts above. Empty text,
// spaces, a leading '+', trailing characters and values beyond the double range give nullopt.
std::optional<double> ParseDouble(std::string_view text);

// Strict: optional leading '-', digits only, within range.
std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);

// `decimals` digits after the point (negative counts as 0), ties rounded away from zero,
// "," between every 3 integer digits when `groups`. A value that rounds to zero has no sign.
std::string FormatFixed(double value, int decimals, bool groups);

}  // namespace engine
