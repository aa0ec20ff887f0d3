#include "game/config/tuning_keys.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/log.h"

namespace Configuration {
namespace {

bool EqualsInAnyCase(std::string_view text, std::string_view lower) {
  return text.size() == lower.size() && std::equal(text.begin(), text.end(), lower.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

}  // namespace

const std::array<TuningKey, kTuningKeyCount>& TuningKeys() {
  using K = ValueKind;
  static const std::array<TuningKey, kTuningKeyCount> keys{{
      {"interstitials_level_up", "true", K::Boolean},
      {"interstitials_upgrade", "true", K::Boolean},
      {"interstitials_new_weapon_discovery", "true", K::Boolean},
      {"banner_enabled", "true", K::Boolean},
      {"interstitials_frequency", "300", K::Integer},
      {"interstitials_first_time_delay", "120", K::Integer},
      {"interstitials_first_level_up", "3", K::Integer},
      {"bonus_frequency_pinata_first", "180", K::Integer},
      {"bonus_frequency_pinata_second", "240", K::Integer},
      {"bonus_frequency_pinata_third", "300", K::Integer},
      {"weapons_delivery_weapons_count", "18", K::Integer},
      {"instant_bonus_magnet", "true", K::Boolean},
      {"instant_bonus_fast_spawn", "true", K::Boolean},
      {"instant_bonus_coins", "true", K::Boolean},
      {"x2timeboost_bonus", "false", K::Boolean},
      {"level_up", "true", K::Boolean},
      {"BoosterBoxTimeMin", "100", K::Integer},
      {"BoosterBoxTimeMax", "120", K::Integer},
      {"not_enough_money_upgrade_for_rv", "false", K::Boolean},
      {"not_enough_money_upgrade_for_rv_frequency", "60", K::Integer},
      {"x2_boost_length", "120", K::Integer},
      {"fast_forward_tickets_cost", "5", K::Integer},
      {"weapon_box_tickets_cost", "1", K::Integer},
      {"magnet_tickets_cost", "1", K::Integer},
      {"faster_weapon_drop_tickets_cost", "1", K::Integer},
      {"pinata_more_visible_rv_button", "true", K::Boolean},
      {"extend_bonus_for_rv", "true", K::Boolean},
      {"extend_bonus_frequency", "60", K::Integer},
      {"extend_bonus_seconds_left_to_display_offer", "30", K::Integer},
      {"instant_bonus_boogiebomb", "true", K::Boolean},
      {"boogiebomb_multiplyspeed_factor", "2", K::Decimal},
      {"boogiebomb_multiplyprofit_factor", "2", K::Decimal},
      {"boogiebomb_frequency", "45", K::Decimal},
      {"boogiebomb_duration", "15", K::Decimal},
      {"weapons_delivery_first_spawn_time", "30", K::Decimal},
      {"weapons_delivery_frequency", "60", K::Decimal},
      {"super_upgrade_frequency", "3", K::Integer},
      {"super_upgrade_chance", "50", K::Integer},
      {"super_upgrade_power", "10", K::Integer},
      {"golden_weapons_box", "true", K::Boolean},
      {"golden_weapons_box_frequency", "3", K::Integer},
      {"simple_version_enabled", "true", K::Boolean},
      {"round_boosters_frequency", "40", K::Integer},
      {"round_booster_duration", "45", K::Integer},
      {"speed_round_booster_enable", "true", K::Boolean},
      {"coins_round_booster_enable", "true", K::Boolean},
      {"magnet_round_booster_enable", "true", K::Boolean},
      {"speed_upgrade_cost_factor", "2", K::Decimal},
      {"weapons_upgrade_cost_factor", "3.6", K::Decimal},
      {"profit_upgrade_cost_factor", "3", K::Decimal},
      {"flying_item_enabled", "true", K::Boolean},
      {"flying_item_frequency", "40", K::Decimal},
      {"flying_item_speed", "0.5", K::Decimal},
      {"xp_to_level_up_factor", "4.5", K::Decimal},
      {"upgrades_prestige_enabled", "false", K::Boolean},
      {"ab_test_new_users", "100", K::Integer},
  }};
  return keys;
}

const TuningKey* FindTuningKey(std::string_view name) {
  const auto& keys = TuningKeys();
  const auto found = std::find_if(keys.begin(), keys.end(), [name](const TuningKey& k) { return k.name == name; });
  return found == keys.end() ? nullptr : &*found;
}

bool ReadBoolean(std::string_view text) { return EqualsInAnyCase(text, "true"); }

std::optional<int> ReadInteger(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<double> ReadDecimal(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<bool> ReadTrueOrFalse(std::string_view text) {
  if (EqualsInAnyCase(text, "true")) return true;
  if (EqualsInAnyCase(text, "false")) return false;
  return std::nullopt;
}

bool OfItsKind(ValueKind kind, std::string_view text) {
  switch (kind) {
    case ValueKind::Boolean:
      return ReadTrueOrFalse(text).has_value();
    case ValueKind::Integer:
      return ReadInteger(text).has_value();
    case ValueKind::Decimal: {
      const std::optional<double> value = ReadDecimal(text);
      return value && std::abs(*value) <= static_cast<double>(std::numeric_limits<float>::max());
    }
  }
  return false;
}

std::string_view KindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::Boolean:
      return "true or false";
    case ValueKind::Integer:
      return "a whole number";
    case ValueKind::Decimal:
      return "a number";
  }
  return "a number";
}

void LogNotOfItsKind(std::string_view key, std::string_view text, ValueKind kind, std::string_view outcome) {
  engine::Log::Warning("Configuration: " + engine::Quoted(key) + " = " + engine::Quoted(text) + " is not " +
                       std::string(KindName(kind)) + "; " + std::string(outcome));
}

}  // namespace Configuration
