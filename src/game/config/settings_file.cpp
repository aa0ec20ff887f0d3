/*
 * Builds the settings by laying the data folder's file over the shipped one, key by key, and
 * answers lookups from the result. The environment is not merged in: Get asks it afresh on each
 * call, before the merged values. A missing or malformed file contributes no values and does not
 * stop the load.
 */
#include "game/config/settings_file.h"

#include <cctype>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/shipped_data.h"

namespace {

SettingsFile ReadIfPresent(const std::filesystem::path& file) {
  if (file.empty()) return {};
  std::optional<std::string> text = engine::ReadFile(file);
  if (!text) return {};
  return SettingsFile::Parse(*text, file.string());
}

}  // namespace

SettingsFile SettingsFile::Load() { return LoadForRun(false, {}); }

SettingsFile SettingsFile::LoadForRun(bool headless, std::initializer_list<const char*> fetchedAddresses) {
  SettingsFile settings = ReadIfPresent(engine::ShippedDataFile(FileName));
  const SettingsFile local = ReadIfPresent(engine::DataFolder::File(FileName));
  // A headless run blanks the listed keys unless the local file supplies them; a variable in the
  // environment still wins in Get.
  if (headless)
    for (const char* key : fetchedAddresses)
      if (settings.Has(key) && !local.Has(key)) settings.Set(key, "");
  settings.Overlay(local);
  return settings;
}

SettingsFile SettingsFile::Parse(std::string_view json, std::string_view origin) {
  SettingsFile settings;
  // Parsing with exceptions off turns a syntax error into a discarded value, tested next.
  const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    engine::Log::Error("The settings file " + std::string(origin) + " is not a JSON object; it is ignored");
    return settings;
  }
  for (const auto& [key, value] : doc.items())
    if (value.is_string()) settings.values_[key] = value.get<std::string>();
  return settings;
}

std::string SettingsFile::EnvironmentName(std::string_view key) {
  std::string name = "IDLE_ARMORY_";
  // std::toupper is undefined for negative values, which a plain char can hold, hence the cast.
  for (char c : key) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

void SettingsFile::Overlay(const SettingsFile& over) {
  for (const auto& [key, value] : over.values_) values_[key] = value;
}

std::optional<std::string> SettingsFile::Get(std::string_view key) const {
  // A variable that is set but empty still counts as a value and hides the files' one.
  if (const char* value = std::getenv(EnvironmentName(key).c_str())) return std::string(value);
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}
