#pragma once
// The tuning keys a configuration document may set, in the order of their defaults, with the text
// each starts with and how its receivers read it.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Configuration {

enum class ValueKind { Boolean, Integer, Decimal };

struct TuningKey {
  std::string_view name;
  std::string_view defaultValue;
  ValueKind kind;
};

inline constexpr size_t kTuningKeyCount = 56;
const std::array<TuningKey, kTuningKeyCount>& TuningKeys();
const TuningKey* FindTuningKey(std::string_view name);

// Never read from a document: it keeps its built-in value.
inline constexpr std::string_view kNeverReadKey = "x2timeboost_bonus";
// Any text but true turns levels off, so a document's text for it is kept whatever its kind.
inline constexpr std::string_view kLevelsKey = "level_up";
// Read from the default values only, never from a test.
inline constexpr std::string_view kDefaultsOnlyKey = "ab_test_new_users";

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
// The one line for a value that is not of its key's kind, and what the game does instead.
void LogNotOfItsKind(std::string_view key, std::string_view text, ValueKind kind,
                     std::string_view outcome = "left unchanged");

}  // namespace Configuration
