#pragma once
// The player's language and region, read once from the environment (LC_ALL, LC_MESSAGES, LANG, as
// the C library orders them) or given on the command line. Consent and the promotion kit's device
// facts read the same answer.
#include <optional>
#include <string>

namespace platform {

struct LocaleInfo {
  std::string language = "en";  // ISO 639-1, lower case
  std::string region = "US";    // ISO 3166-1 alpha-2, upper case

  // "de_DE.UTF-8" -> de / DE; "fr" -> fr / US; "C" or empty -> en / US.
  static LocaleInfo Parse(const std::string& posixLocale);
  static LocaleInfo FromEnvironment();
  // A two-letter region code in upper case ("de" -> "DE"); nullopt for anything else.
  static std::optional<std::string> ParseRegion(const std::string& code);

  // The locale of this run: the environment's until the program (a --region option) or a test sets it.
  static const LocaleInfo& Current();
  static void Use(const LocaleInfo& locale);
};

}  // namespace platform
