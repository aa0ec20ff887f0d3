/*
 * Converts numbers to text and back without depending on the locale. General formatting splits a
 * double into 15 significant digits and an exponent, then picks plain or exponent notation. Fixed
 * formatting rounds exact ties away from zero and can group thousands. The parsers accept only a
 * complete match and return nullopt for anything else.
 */
#include "engine/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace engine {
namespace {

constexpr std::string_view NaNText = "NaN";
constexpr std::string_view InfinityText = "Infinity";
constexpr std::string_view NegativeInfinityText = "-Infinity";

std::optional<std::string> SpecialText(double value) {
  if (std::isnan(value)) return std::string(NaNText);
  if (std::isinf(value)) return std::string(value > 0 ? InfinityText : NegativeInfinityText);
  return std::nullopt;
}

struct Scientific {
  bool negative;
  std::string digits;  // significant digits, no trailing zeros, at least one
  int exponent;        // decimal exponent of the first digit
};

// One digit before the point and 14 after give 15 significant digits. 1234.5 becomes
// "1.23450000000000e+03", which yields digits "12345" and exponent 3.
Scientific ToScientific15(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
  const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
  Scientific out{text.front() == '-', {}, 0};
  const size_t ePos = text.find('e');
  for (char c : text.substr(0, ePos)) {
    if (c >= '0' && c <= '9') out.digits.push_back(c);
  }
  std::string_view exponentText = text.substr(ePos + 1);
  // from_chars does not accept a leading plus sign.
  if (exponentText.front() == '+') exponentText.remove_prefix(1);
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), out.exponent);
  while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
  return out;
}

// Ignores the sign, which the caller adds. Digits "12345" with exponent 3 give "1234.5", "12" with
// exponent 3 is padded to "1200", and "5" with exponent -3 gives "0.005".
std::string PlainNotation(const Scientific& s) {
  std::string text;
  if (s.exponent >= 0) {
    const size_t integerDigits = static_cast<size_t>(s.exponent) + 1;
    text = s.digits.substr(0, std::min(integerDigits, s.digits.size()));
    if (s.digits.size() < integerDigits) text.append(integerDigits - s.digits.size(), '0');
    if (s.digits.size() > integerDigits) text.append(".").append(s.digits.substr(integerDigits));
  } else {
    text = "0.";
    text.append(static_cast<size_t>(-s.exponent - 1), '0').append(s.digits);
  }
  return text;
}

// The exponent has a sign and at least two digits: 1e-7 gives "1E-07" and 1.5e20 gives "1.5E+20".
std::string ExponentNotation(const Scientific& s) {
  std::string text(1, s.digits.front());
  if (s.digits.size() > 1) text.append(".").append(s.digits.substr(1));
  text.append(s.exponent < 0 ? "E-" : "E+");
  const std::string exponentDigits = std::to_string(std::abs(s.exponent));
  if (exponentDigits.size() < 2) text.push_back('0');
  return text.append(exponentDigits);
}

template <typename Int>
std::optional<Int> ParseInteger(std::string_view text) {
  if (text.empty() || text.front() == '+') return std::nullopt;
  Int value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Fails on overflow as well as on leftover characters, so "12x" is not read as 12.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Count of binary digits after the point in the exact value of a finite double.
int FractionalBits(double value) {
  if (value == 0) return 0;
  int exponent = 0;
  double mantissa = std::frexp(std::fabs(value), &exponent);  // value = mantissa * 2^exponent
  // A double has at most 53 significant bits, so this scaling yields an exact integer. For 0.375
  // the mantissa is 0.75 and the exponent -1, so counting starts at 54; dropping 51 trailing zero
  // bits leaves 3, as 0.375 is 3/8.
  auto bits = static_cast<uint64_t>(std::ldexp(mantissa, 53));
  int fractional = 53 - exponent;
  while (fractional > 0 && (bits & 1) == 0) {
    bits >>= 1;
    --fractional;
  }
  return std::max(fractional, 0);
}

std::string ToFixedDigits(double magnitude, int decimals) {
  // The largest double has 309 digits before the point, so 340 characters beyond the decimals
  // always suffice.
  std::string buffer(static_cast<size_t>(decimals) + 340, '\0');
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::fixed, decimals);
  buffer.resize(static_cast<size_t>(result.ptr - buffer.data()));
  return buffer;
}

// Adds one unit in the last place of a digit text such as "12.99".
void IncrementLastDigit(std::string& text) {
  for (size_t i = text.size(); i-- > 0;) {
    if (text[i] == '.') continue;
    if (text[i] != '9') {
      ++text[i];
      return;
    }
    text[i] = '0';
  }
  // Reached only when every digit was 9: "9.99" has become "0.00" and now becomes "10.00".
  text.insert(text.begin(), '1');
}

// Fixed text of a non-negative finite value, ties away from zero. A tie needs an exact
// value with at most decimals+1 binary fraction digits; only then are the digits at
// decimals+1 exact and the rounding is done here, otherwise to_chars rounds to nearest.
std::string RoundedFixed(double magnitude, int decimals) {
  // A value with k binary fraction digits needs exactly k decimal ones. 0.125 at 2 decimals has 3,
  // so "0.125" is exact and rounds to "0.13", where to_chars alone would give "0.12". The double
  // nearest 2.675 has far more bits, lies just below the tie and gives "2.67".
  if (FractionalBits(magnitude) > decimals + 1) return ToFixedDigits(magnitude, decimals);
  std::string text = ToFixedDigits(magnitude, decimals + 1);
  const char dropped = text.back();
  text.pop_back();
  if (decimals == 0) text.pop_back();  // the point
  if (dropped >= '5') IncrementLastDigit(text);
  return text;
}

std::string WithGroups(std::string_view integerDigits) {
  std::string text;
  for (size_t i = 0; i < integerDigits.size(); ++i) {
    // A comma goes wherever a multiple of three digits remains: "1234567" becomes "1,234,567". The
    // i > 0 test stops "123456" from starting with one.
    if (i > 0 && (integerDigits.size() - i) % 3 == 0) text.push_back(',');
    text.push_back(integerDigits[i]);
  }
  return text;
}

}  // namespace

std::string FormatGeneral15(double value) {
  if (auto special = SpecialText(value)) return *special;
  // Also catches negative zero, which would otherwise print as "-0".
  if (value == 0) return "0";
  const Scientific s = ToScientific15(value);
  std::string text = s.negative ? "-" : "";
  // 0.0001 stays plain while 0.00001 becomes "1E-05", and 1e15 becomes "1E+15". The exponent is
  // taken after rounding to 15 digits, so a value just under 1e15 can switch notation too.
  const bool plain = s.exponent > -5 && s.exponent < 15;
  return text + (plain ? PlainNotation(s) : ExponentNotation(s));
}

std::optional<double> ParseDouble(std::string_view text) {
  if (text == NaNText) return std::nan("");
  if (text == InfinityText) return HUGE_VAL;
  if (text == NegativeInfinityText) return -HUGE_VAL;
  // Only one minus is skipped, so "--5" fails the next test, as do "+5" and " 5".
  const std::string_view unsignedPart = text.substr(!text.empty() && text.front() == '-' ? 1 : 0);
  // from_chars would also take "inf" and "nan" spellings; only digits or a point may start a number.
  if (unsignedPart.empty() ||
      !(std::isdigit(static_cast<unsigned char>(unsignedPart.front())) || unsignedPart.front() == '.')) {
    return std::nullopt;
  }
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
  // Values out of range, such as "1e999", give nullopt rather than infinity.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// "2147483648" is one too large here and gives nullopt, but parses as 64-bit.
std::optional<int32_t> ParseInt32(std::string_view text) { return ParseInteger<int32_t>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseInteger<int64_t>(text); }

std::string FormatFixed(double value, int decimals, bool groups) {
  if (auto special = SpecialText(value)) return *special;
  decimals = std::clamp(decimals, 0, 100);
  const std::string digits = RoundedFixed(std::fabs(value), decimals);
  // Checked on the rounded digits, so -0.001 at 2 decimals prints "0.00" without a minus.
  const bool isZero = digits.find_first_not_of("0.") == std::string::npos;
  // With no point, this is the full length and the last append adds nothing. For -1234.5 with 2
  // decimals and groups, the digits "1234.50" split at 4 and give "-1,234.50".
  const size_t point = std::min(digits.find('.'), digits.size());
  std::string text = (value < 0 && !isZero) ? "-" : "";
  const std::string_view integerPart = std::string_view(digits).substr(0, point);
  text += groups ? WithGroups(integerPart) : std::string(integerPart);
  return text.append(digits, point, std::string::npos);
}

}  // namespace engine
