/*
 * Builds the kit's settings from the settings file; a malformed id or base address is logged and
 * replaced by 0 or an empty text.
 */
#include "game/crosspromo/promo_settings.h"

#include <charconv>

#include "engine/log.h"

namespace {

int ReadId(const SettingsFile& settings, const char* key) {
  const std::string text = settings.Get(key).value_or("");
  if (text.empty()) return 0;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end test is what rejects "12a";
  // a number too large for int sets ec.
  if (ec != std::errc() || end != text.data() + text.size()) {
    engine::Log::Error(std::string("The setting ") + key + " is not a whole number; it is ignored");
    return 0;
  }
  return value;
}

}  // namespace

PromoSettings PromoSettings::From(const SettingsFile& settings) {
  PromoSettings s;
  // Trailing slashes are cut below, so a root ending in "/api/v2/" ends in "/api/v2".
  s.baseURL = settings.Get(kBaseURL).value_or("");
  while (!s.baseURL.empty() && s.baseURL.back() == '/') s.baseURL.pop_back();
  if (!s.baseURL.empty() && !s.baseURL.starts_with("https://") && !s.baseURL.starts_with("http://")) {
    engine::Log::Error(std::string("The setting ") + kBaseURL +
                       " is not an http or https address; promotions stay off");
    s.baseURL.clear();
  }
  s.androidAppID = ReadId(settings, kAndroidAppID);
  s.appleAppID = ReadId(settings, kAppleAppID);
  s.storePageURL = settings.Get(kStorePageURL).value_or("");
  // An empty setting keeps the struct's default prefix.
  if (std::string prefix = settings.Get(kUdidPrefix).value_or(""); !prefix.empty()) s.udidPrefix = prefix;
  return s;
}
