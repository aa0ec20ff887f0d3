#pragma once
// The tuning values read from configuration documents, each as text, and the A/B tests of the most
// recent document that had any. Every key starts at its built-in default; a key remembers whether a
// document set it and which, so that only what a document says reaches the game.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Configuration {

// Where a value came from; Default means no document set it.
enum class ValueSource { Default, Cache, File, Test };
std::string_view ValueSourceName(ValueSource source);

struct ABTest {
  std::string id;
  float CohortWeight = 0;
  // Only the keys the test overrides.
  std::map<std::string, std::string, std::less<>> Paramethers;
};

class parseJSON {
 public:
  parseJSON();

  std::map<std::string, std::string, std::less<>> Paramethers;
  std::optional<std::vector<ABTest>> aBTests;

  // The current text of a known key; empty for an unknown one.
  std::string GetValue(std::string_view paramether) const;
  // Replaces a known key's text; an unknown key is ignored.
  void SetParamether(std::string_view paramether, std::string_view val, ValueSource source = ValueSource::File);
  ValueSource SourceOf(std::string_view paramether) const;
  bool SetByDocument(std::string_view paramether) const { return SourceOf(paramether) != ValueSource::Default; }

 private:
  std::map<std::string, ValueSource, std::less<>> sources_;
};

}  // namespace Configuration
