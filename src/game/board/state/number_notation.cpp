#include "game/board/state/number_notation.h"

#include <cmath>

#include "engine/number_text.h"

namespace {

struct Mantissa {
  std::string digits;  // three: the first before the point
  int exponent;
};

// The mantissa is rounded as the game rounds a suffixed amount (the value divided by its power,
// two decimals), so "1.07e6" and "1.07 M" agree on their digits.
Mantissa ThreeDigits(double value) {
  int exponent = static_cast<int>(std::floor(std::log10(value)));
  // log10 may land one off next to a power of ten.
  if (value / std::pow(10.0, exponent) >= 10) ++exponent;
  if (value / std::pow(10.0, exponent) < 1) --exponent;
  std::string text = engine::FormatFixed(value / std::pow(10.0, exponent), 2, false);
  if (text == "10.00") {
    text = "1.00";
    ++exponent;
  }
  return {text.substr(0, 1) + text.substr(2, 2), exponent};
}

}  // namespace

std::string NumberNotation::Scientific(double value) {
  const Mantissa m = ThreeDigits(value);
  return m.digits.substr(0, 1) + "." + m.digits.substr(1) + "e" + std::to_string(m.exponent);
}

std::string NumberNotation::Engineering(double value) {
  const Mantissa m = ThreeDigits(value);
  const int shift = ((m.exponent % 3) + 3) % 3;  // digits that move before the point
  const size_t whole = static_cast<size_t>(shift) + 1;
  std::string text = m.digits.substr(0, whole);
  if (whole < m.digits.size()) text += "." + m.digits.substr(whole);
  return text + "e" + std::to_string(m.exponent - shift);
}
