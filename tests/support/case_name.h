#pragma once
// Names for the cases of parameterised suites, so that every test reads as words and keeps its name
// from build to build. Test names take letters, digits and '_' only.
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

// Letters and digits are kept; signs, points, commas and spaces are spelt out; anything else is '_'.
inline std::string CaseName(std::string_view text) {
  if (text.empty()) return "empty";
  std::string out;
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      out += c;
      continue;
    }
    switch (c) {
      case '-':
        out += "minus";
        break;
      case '+':
        out += "plus";
        break;
      case '.':
        out += "point";
        break;
      case ',':
        out += "comma";
        break;
      case ' ':
        out += "space";
        break;
      default:
        out += '_';
        break;
    }
  }
  return out;
}

// The shortest text that reads back as the same double.
inline std::string CaseName(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "minusinf" : "inf";
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return CaseName(std::string_view(buffer, static_cast<size_t>(end - buffer)));
}
