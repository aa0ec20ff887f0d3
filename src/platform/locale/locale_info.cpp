/*
 * Turns POSIX locale names into a language and region and holds the one locale the run uses. Each
 * part is taken only if it is exactly two letters; otherwise its default stays. Current reads the
 * environment on first use unless Use has already set a value, and later calls return the same
 * stored object.
 */
#include "platform/locale/locale_info.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace platform {

namespace {
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}
bool IsLetters(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}
std::optional<LocaleInfo>& Chosen() {
  static std::optional<LocaleInfo> chosen;
  return chosen;
}
}  // namespace

LocaleInfo LocaleInfo::Parse(const std::string& posixLocale) {
  LocaleInfo info;
  const std::string name = posixLocale.substr(0, posixLocale.find_first_of(".@"));
  const size_t underscore = name.find('_');
  const std::string language = name.substr(0, underscore);
  if (language.size() == 2 && IsLetters(language)) info.language = Lower(language);
  if (underscore != std::string::npos) {
    // Everything after the first underscore counts as the region, so "zh_Hant_TW" gives "Hant_TW",
    // which is not two letters, and US stays.
    const std::string region = name.substr(underscore + 1);
    if (region.size() == 2 && IsLetters(region)) info.region = Upper(region);
  }
  return info;
}

LocaleInfo LocaleInfo::FromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first non-empty variable decides even if it parses to the defaults: LC_ALL=C gives en /
    // US whatever LANG says.
    if (value != nullptr && *value != '\0') return Parse(value);
  }
  return LocaleInfo{};
}

std::optional<std::string> LocaleInfo::ParseRegion(const std::string& code) {
  if (code.size() != 2 || !IsLetters(code)) return std::nullopt;
  return Upper(code);
}

const LocaleInfo& LocaleInfo::Current() {
  if (!Chosen()) Chosen() = FromEnvironment();
  return *Chosen();
}

void LocaleInfo::Use(const LocaleInfo& locale) { Chosen() = locale; }

}  // namespace platform
