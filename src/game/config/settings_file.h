#pragma once
// The build's settings (service keys and identifiers): "settings.json" in the data folder, over the
// settings file the build ships with; each key can be overridden by an environment variable named
// IDLE_ARMORY_ and the key in capitals (ads_sdk_key -> IDLE_ARMORY_ADS_SDK_KEY).
#include <map>
#include <optional>
#include <string>
#include <string_view>

class SettingsFile {
 public:
  static constexpr std::string_view FileName = "settings.json";

  // The data folder's file over the build's file.
  static SettingsFile Load();
  // A JSON object of texts. Anything else is logged, naming `origin`, and gives no values;
  // members that are not texts are skipped.
  static SettingsFile Parse(std::string_view json, std::string_view origin);
  static std::string EnvironmentName(std::string_view key);

  // Keys of `over` replace the same keys here.
  void Overlay(const SettingsFile& over);
  void Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
  // The environment's value if it has one, else the files'.
  std::optional<std::string> Get(std::string_view key) const;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};
