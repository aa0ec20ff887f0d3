#pragma once
// What a configuration document must be before any of it is read: a JSON object of at most 1 MiB,
// strict to its last byte, no key twice in one object, no text over 256 characters, at most 100
// A/B tests with distinct ids. Anything else is refused whole, with the reason.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Configuration {

inline constexpr std::size_t kMaxDocumentBytes = 1024 * 1024;
inline constexpr std::size_t kMaxTextChars = 256;
inline constexpr std::size_t kMaxTests = 100;

struct DocumentReading {
  nlohmann::json document;  // an object when accepted
  std::string refusal;      // empty when accepted
};

DocumentReading ReadDocument(std::string_view text);

// The one line that says a document was refused; `origin` names its file.
void LogRefusedDocument(std::string_view origin, std::string_view refusal);

// Numbers, booleans and texts are all stored as their plain text; anything else has no text.
std::optional<std::string> ValueText(const nlohmann::json& value);

}  // namespace Configuration
