/*
 * Setters that carry one configuration value into the game and readers that give the current state
 * back as text, for keys that need more than a plain field write. A reader gives an empty text
 * when its component does not exist. The two parsers at the top serve these setters and the
 * templates in the header; both ask Playable before converting, so a refused text never reaches a
 * component through them.
 */
#include "game/config/config_receivers.h"

#include "engine/store/prefs.h"
#include "game/boosters/double_production/double_coins_production.h"
#include "game/boosters/pinata/pinata.h"
#include "game/monetisation/ads_manager.h"
#include "game/progression/levels/levels_manager.h"

namespace Configuration::Receivers {

std::optional<bool> ParseSwitch(const Reading& r) {
  if (!Playable(r.key, r.text)) return std::nullopt;
  return ReadTrueOrFalse(r.text);
}

std::optional<double> ParseNumber(const Reading& r) {
  if (!Playable(r.key, r.text)) return std::nullopt;
  // Whole numbers travel as double too, so that Parse can check them against the field's type:
  // "120" becomes 120.0 here and an int32_t of 120 there.
  if (r.key.kind == ValueKind::Integer) return ReadInteger(r.text);
  return ReadDecimal(r.text);
}

// A document's true chooses the simplified game for good, unless the first step already found it
// chosen; a test's true chooses it whatever is stored.
void SetSimpleVersion(H& h, const Reading& r) {
  if (!r.fromTest && SimpleVersion::Stored()) return;
  // A false never takes back an earlier choice; it only leaves without storing one.
  if (!ReadBoolean(r.text)) return;
  engine::Prefs::SetInt(SimpleVersion::kStoredKey, 1);
  h.SwitchToSimpleScene(false);
}
std::string ReadSimpleVersion(const H& h) { return h.simpleVersion ? Text(h.simpleVersion->Enabled) : std::string(); }

void SetBanner(H&, const Reading& r) {
  AdsManager* ads = AdsManager::Existing();
  // Parsed before the manager is checked, so a wrong text is logged even when there is no manager.
  const std::optional<bool> enabled = ParseSwitch(r);
  if (!ads || !enabled) return;
  if (r.fromTest)
    ads->BannerEnabledInConfig = *enabled;
  else
    ads->OnLoadedBannerSettingsFromConfig(*enabled);
}
std::string ReadBanner(const H&) {
  return AdsManager::Existing() ? Text(AdsManager::Existing()->BannerEnabledInConfig) : std::string();
}

// A document's "level_up" turns levels off for any text but "true"; a test's only for "false".
void SetLevels(H&, const Reading& r) {
  Levels::LevelsManager* levels = Levels::LevelsManager::Instance();
  const std::optional<bool> on = ReadTrueOrFalse(r.text);
  if (!on) LogNotOfItsKind(r.key.name, r.text, ValueKind::Boolean, r.fromTest ? "left unchanged" : "levels are off");
  if (!levels) return;
  // An empty optional equals neither true nor false, so with an unreadable text a document falls
  // through to DisableLevels and a test changes nothing.
  if (on == true)
    levels->EnableLevels();
  else if (!r.fromTest || on == false)
    levels->DisableLevels();
}
std::string ReadLevels(const H&) {
  const auto* levels = Levels::LevelsManager::Instance();
  return levels ? Text(levels->levelsEnabled) : std::string();
}

void SetExpFactor(H& h, const Reading& r) {
  // Leaves before parsing, so without a levels manager a wrong text is not logged.
  if (!h.levelsManager) return;
  if (const std::optional<double> factor = Parse<double>(r)) h.levelsManager->InitExpPoints(*factor);
}
std::string ReadExpFactor(const H& h) { return h.levelsManager ? Text(h.levelsManager->multiplier) : std::string(); }

void SetX2Length(H& h, const Reading& r) {
  if (!h.doubleCoinsProduction) return;
  if (const std::optional<int32_t> length = Parse<int32_t>(r)) h.doubleCoinsProduction->SetX2BoostLength(*length);
}
std::string ReadX2Length(const H& h) {
  return h.doubleCoinsProduction ? Text(h.doubleCoinsProduction->boostDurationForOneVideoMin) : std::string();
}

void SetPinataButton(H& h, const Reading& r) {
  const std::optional<bool> larger = ParseSwitch(r);
  if (h.pinata && larger) h.pinata->SetRVButtonSize(*larger);
}
std::string ReadPinataButton(const H& h) {
  if (!h.pinata || !h.pinata->rewardedVideoButtonRT) return {};
  return Text(h.pinata->rewardedVideoButtonRT->transform().localScale.x > 1.f);
}

}  // namespace Configuration::Receivers
