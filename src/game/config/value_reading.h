#pragma once
// How every tuning value is read from its text, and the one line that refuses a text.
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace Configuration {

enum class ValueKind { Boolean, Integer, Decimal };

// The readings every receiver uses: true exactly for "true" in any letter case; a decimal integer;
// a number with "." as separator whatever the machine's language. nullopt when the text is not one.
bool ReadBoolean(std::string_view text);
std::optional<int> ReadInteger(std::string_view text);
std::optional<double> ReadDecimal(std::string_view text);
// "true" or "false" in any letter case; nullopt for any other text.
std::optional<bool> ReadTrueOrFalse(std::string_view text);

// Whether `text` is a value of `kind`: a boolean is "true" or "false" in any letter case, an integer
// fits 32 bits, a decimal the float its receivers hold.
bool OfItsKind(ValueKind kind, std::string_view text);
// What a value of `kind` is, as the line refusing another text names it ("a whole number").
std::string_view KindName(ValueKind kind);

// The one line for a value the game does not play: `key` = `text` is not `what`; `outcome`.
void LogRefusedValue(std::string_view key, std::string_view text, std::string_view what,
                     std::string_view outcome = "left unchanged");
// That line for a value that is not of its key's kind.
void LogNotOfItsKind(std::string_view key, std::string_view text, ValueKind kind,
                     std::string_view outcome = "left unchanged");

// The shortest text that reads back as `value` (2 for 2.0, 0.5 for 0.5f).
template <class Number>
std::string ShortestText(Number value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace Configuration
