/*
 * Appends numbers to a string with std::to_chars, which ignores the locale, so the decimal sign is
 * always a point.
 */
#include "app/simulator/csv_text.h"

#include <charconv>
#include <cmath>

namespace {

void AppendChars(std::string& out, double value, std::chars_format format, int precision) {
  char buffer[64];
  // Infinity and NaN are written as 0, which keeps words like "inf" out of a column.
  if (!std::isfinite(value)) value = 0;
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
  // Text that does not fit the buffer, such as 1e70 in fixed form, adds nothing.
  out.append(buffer, ec == std::errc() ? end : buffer);
}

}  // namespace

void AppendCsvNumber(std::string& out, double value) { AppendChars(out, value, std::chars_format::general, 9); }

void AppendCsvFixed(std::string& out, double value, int decimals) {
  AppendChars(out, value, std::chars_format::fixed, decimals);
}

void AppendCsvInt(std::string& out, int64_t value) {
  // The longest int64_t takes 20 characters with its sign, so this cannot fail.
  char buffer[24];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}
