#include "game/config/config_receivers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

#include "game/boosters/double_production/double_coins_production.h"
#include "game/boosters/event_boxes/boxes_spawner.h"
#include "game/boosters/freebies/flying_item_move.h"
#include "game/boosters/freebies/flying_item_timer.h"
#include "game/boosters/pinata/pinata.h"
#include "game/boosters/ticket_boosters/extend_bonus_for_video.h"
#include "game/boosters/ticket_boosters/faster_weapon_drop.h"
#include "game/boosters/ticket_boosters/instant_boosters.h"
#include "game/boosters/ticket_boosters/magnet_merge.h"
#include "game/boosters/timed_boosts/disco_bomb_manager.h"
#include "game/boosters/timed_boosts/disco_bomb_spawner.h"
#include "game/boosters/weapon_boxes/golden_box_manager.h"
#include "game/boosters/weapon_boxes/weapon_box_manager.h"
#include "game/boosters/weapon_boxes/weapons_box_spawner.h"
#include "game/config/config_handler.h"
#include "game/config/simple_version.h"
#include "game/config/tuning_keys.h"
#include "game/monetisation/ads_manager.h"
#include "game/monetisation/interstitials_manager.h"
#include "game/progression/levels/levels_manager.h"
#include "game/progression/prestige/upgrade_prestige.h"
#include "game/progression/upgrades/gem_upgrades.h"
#include "game/progression/upgrades/super_upgrade.h"
#include "game/progression/upgrades/upgrade_base.h"
#include "game/progression/upgrades/upgrade_for_video_if_not_enough_coins.h"
#include "game/progression/upgrades/upgrades_manager.h"

namespace Configuration {
namespace {

using H = ConfigHandler;
using GameEvents::EventType;

ValueKind KindOf(std::string_view key) {
  const TuningKey* found = FindTuningKey(key);
  return found ? found->kind : ValueKind::Decimal;
}

void LogUnreadable(const Reading& r, ValueKind kind) { LogNotOfItsKind(r.key, r.text, kind); }

std::optional<bool> ParseBoolean(const Reading& r) {
  const std::optional<bool> value = ReadTrueOrFalse(r.text);
  if (!value) LogUnreadable(r, ValueKind::Boolean);
  return value;
}

// A value read for a field of type F, by the key's kind; nullopt (logged) when the text is not one.
template <class F>
std::optional<F> Parse(const Reading& r) {
  if constexpr (std::is_same_v<F, bool>) {
    return ParseBoolean(r);
  } else {
    std::optional<double> value;
    if (KindOf(r.key) == ValueKind::Integer) {
      const std::optional<int> whole = ReadInteger(r.text);
      if (!whole) {
        LogUnreadable(r, ValueKind::Integer);
        return std::nullopt;
      }
      value = *whole;
    } else {
      value = ReadDecimal(r.text);
    }
    const ValueKind fieldKind = std::is_integral_v<F> ? ValueKind::Integer : ValueKind::Decimal;
    if (!value || std::abs(*value) > static_cast<double>(std::numeric_limits<F>::max())) {
      LogUnreadable(r, fieldKind);
      return std::nullopt;
    }
    if (std::is_integral_v<F> && *value != std::floor(*value)) {
      LogUnreadable(r, fieldKind);
      return std::nullopt;
    }
    return static_cast<F>(*value);
  }
}

std::string Text(bool value) { return value ? "true" : "false"; }
template <class F>
std::string Text(F value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

template <auto Member>
auto* Of(const H& h) {
  return (h.*Member).get();
}
template <class T>
T* Single(const H&) {
  return T::Existing();
}

template <auto Get, auto Field>
void SetField(H& h, const Reading& r) {
  auto* component = Get(h);
  if (!component) return;
  using F = std::remove_reference_t<decltype(component->*Field)>;
  if (const std::optional<F> value = Parse<F>(r)) component->*Field = *value;
}

template <auto Get, auto Field>
std::string ReadField(const H& h) {
  const auto* component = Get(h);
  return component ? Text(component->*Field) : std::string();
}

template <auto Get, auto Field>
constexpr Receiver Plain(std::string_view key, int step, bool fromTests = true) {
  return {key, step, &SetField<Get, Field>, &ReadField<Get, Field>, fromTests};
}

// The two box-time bounds and the three round-booster switches act only through a spawner.
template <auto Field>
constexpr Receiver Spawner(std::string_view key, int step, bool fromTests = true) {
  return Plain<&Of<&H::boxesSpawner>, Field>(key, step, fromTests);
}

// "false" removes the kind, "true" adds it when missing, any other text is logged and leaves it.
template <EventType Kind>
void SetBoxKind(H& h, const Reading& r) {
  const std::optional<bool> on = ParseBoolean(r);
  if (!h.boxesSpawner || !on) return;
  if (!*on)
    h.boxesSpawner->RemoveBox(Kind);
  else if (!h.boxesSpawner->Contains(Kind))
    h.boxesSpawner->AddBox(Kind);
}
template <EventType Kind>
std::string ReadBoxKind(const H& h) {
  return h.boxesSpawner ? Text(h.boxesSpawner->Contains(Kind)) : std::string();
}
template <EventType Kind>
constexpr Receiver BoxKind(std::string_view key) {
  return {key, 8, &SetBoxKind<Kind>, &ReadBoxKind<Kind>};
}

template <class T>
void SetTicketsCost(T* booster, const Reading& r) {
  if (!booster) return;
  if (const std::optional<int32_t> cost = Parse<int32_t>(r)) booster->SetTicketsCost(*cost);
}
template <auto Member>
constexpr Receiver TicketsCost(std::string_view key) {
  return {key, 12, [](H& h, const Reading& r) { SetTicketsCost(Of<Member>(h), r); },
          [](const H& h) { return Of<Member>(h) ? Text(Of<Member>(h)->TicketsCost()) : std::string(); }};
}

// Upgrade positions whose price factor a document sets; the profit one exists in the simplified game only.
template <UpgradeSlot Slot>
Upgrades::UpgradeBase* UpgradeAt(const H& h) {
  if (!h.upgradesManager || h.upgradesManager->Upgrades.size() <= Index(Slot)) return nullptr;
  if (Slot == UpgradeSlot::Profit && !(h.simpleVersion && h.simpleVersion->Enabled)) return nullptr;
  return h.upgradesManager->Upgrades[Index(Slot)].get();
}

// The flying item's keys count only in the simplified game.
template <auto Member>
auto* FlyingItemPart(const H& h) {
  return h.simpleVersion && h.simpleVersion->Enabled ? Of<Member>(h) : nullptr;
}

void SetBanner(H&, const Reading& r) {
  AdsManager* ads = AdsManager::Existing();
  const std::optional<bool> enabled = ParseBoolean(r);
  if (!ads || !enabled) return;
  if (r.fromTest)
    ads->BannerEnabledInConfig = *enabled;
  else
    ads->OnLoadedBannerSettingsFromConfig(*enabled);
}

// A document's "level_up" turns levels off for any text but "true"; a test's only for "false".
void SetLevels(H&, const Reading& r) {
  Levels::LevelsManager* levels = Levels::LevelsManager::Instance();
  const std::optional<bool> on = ReadTrueOrFalse(r.text);
  if (!on) LogNotOfItsKind(r.key, r.text, ValueKind::Boolean, r.fromTest ? "left unchanged" : "levels are off");
  if (!levels) return;
  if (on == true)
    levels->EnableLevels();
  else if (!r.fromTest || on == false)
    levels->DisableLevels();
}

void SetExpFactor(H& h, const Reading& r) {
  if (!h.levelsManager) return;
  if (const std::optional<double> factor = Parse<double>(r)) h.levelsManager->InitExpPoints(*factor);
}

void SetX2Length(H& h, const Reading& r) {
  if (!h.doubleCoinsProduction) return;
  if (const std::optional<int32_t> length = Parse<int32_t>(r)) h.doubleCoinsProduction->SetX2BoostLength(*length);
}

void SetPinataButton(H& h, const Reading& r) {
  const std::optional<bool> larger = ParseBoolean(r);
  if (h.pinata && larger) h.pinata->SetRVButtonSize(*larger);
}
std::string ReadPinataButton(const H& h) {
  if (!h.pinata || !h.pinata->rewardedVideoButtonRT) return {};
  return Text(h.pinata->rewardedVideoButtonRT->transform().localScale.x > 1.f);
}

const std::array kReceivers{
    // Step 1, the simplified scene, is applied before the table.
    Receiver{"simple_version_enabled", 1, nullptr, nullptr},
    Plain<&Of<&H::interstitialsManager>, &InterstitialsManager::interstitials_level_up>("interstitials_level_up", 2),
    Plain<&Of<&H::interstitialsManager>, &InterstitialsManager::interstitials_upgrade>("interstitials_upgrade", 2),
    Plain<&Of<&H::interstitialsManager>, &InterstitialsManager::interstitials_new_weapon_discovery>(
        "interstitials_new_weapon_discovery", 2),
    Receiver{
        "banner_enabled", 3, &SetBanner,
        [](const H&) { return AdsManager::Existing() ? Text(AdsManager::Existing()->BannerEnabledInConfig) : ""; }},
    Plain<&Of<&H::interstitialsManager>, &InterstitialsManager::duration>("interstitials_frequency", 4),
    Plain<&Of<&H::interstitialsManager>, &InterstitialsManager::firstTimeLevelUp>("interstitials_first_level_up", 4),
    Plain<&Single<GameEvents::WeaponBox::WeaponBoxManager>, &GameEvents::WeaponBox::WeaponBoxManager::WeaponsToSpawn>(
        "weapons_delivery_weapons_count", 5),
    Plain<&Of<&H::moreStorms>, &Upgrades::For_Gems::MoreStorms::frequencyPinataFirst>("bonus_frequency_pinata_first",
                                                                                      6),
    Plain<&Of<&H::moreStorms>, &Upgrades::For_Gems::MoreStorms::frequencyPinataSecond>("bonus_frequency_pinata_second",
                                                                                       6),
    Plain<&Of<&H::moreStorms>, &Upgrades::For_Gems::MoreStorms::frequencyPinataThird>("bonus_frequency_pinata_third",
                                                                                      6),
    Spawner<&GameEvents::BoxesSpawner::SpawnBoxMinSec>("BoosterBoxTimeMin", 7, false),
    Spawner<&GameEvents::BoxesSpawner::SpawnBoxMaxSec>("BoosterBoxTimeMax", 7, false),
    BoxKind<EventType::WeaponBox>("instant_bonus_fast_spawn"),
    BoxKind<EventType::CoinsBox>("instant_bonus_coins"),
    BoxKind<EventType::MagnetBox>("instant_bonus_magnet"),
    BoxKind<EventType::SpeedBoostBox>("x2timeboost_bonus"),
    Receiver{"level_up", 9, &SetLevels,
             [](const H&) {
               const auto* levels = Levels::LevelsManager::Instance();
               return levels ? Text(levels->levelsEnabled) : std::string();
             }},
    Plain<&Of<&H::upgradeForVideoIfNotEnoughCoins>, &UpgradeForVideoIfNotEnoughCoins::FeatureEnabled>(
        "not_enough_money_upgrade_for_rv", 10),
    Plain<&Of<&H::upgradeForVideoIfNotEnoughCoins>, &UpgradeForVideoIfNotEnoughCoins::FrequencySec>(
        "not_enough_money_upgrade_for_rv_frequency", 10),
    Receiver{"x2_boost_length", 11, &SetX2Length,
             [](const H& h) {
               return h.doubleCoinsProduction ? Text(h.doubleCoinsProduction->boostDurationForOneVideoMin)
                                              : std::string();
             }},
    TicketsCost<&H::fastForwardTime>("fast_forward_tickets_cost"),
    TicketsCost<&H::dropWeaponsBox>("weapon_box_tickets_cost"),
    TicketsCost<&H::magnetMerge>("magnet_tickets_cost"),
    TicketsCost<&H::fasterWeaponDrop>("faster_weapon_drop_tickets_cost"),
    Receiver{"pinata_more_visible_rv_button", 13, &SetPinataButton, &ReadPinataButton},
    Plain<&Of<&H::extendBonusForVideo>, &Tickets::ExtendBonusForVideo::FeatureEnabled>("extend_bonus_for_rv", 14),
    Plain<&Of<&H::extendBonusForVideo>, &Tickets::ExtendBonusForVideo::FrequencyTimerSec>("extend_bonus_frequency", 14),
    Plain<&Of<&H::extendBonusForVideo>, &Tickets::ExtendBonusForVideo::SecondsLeftToDisplayOffer>(
        "extend_bonus_seconds_left_to_display_offer", 14),
    Plain<&Of<&H::discoBombSpawner>, &GameEvents::DiscoBomb::DiscoBombSpawner::Enabled>("instant_bonus_boogiebomb", 15),
    Plain<&Of<&H::discoBombManager>, &GameEvents::DiscoBomb::DiscoBombManager::MultiplySpeedFactor>(
        "boogiebomb_multiplyspeed_factor", 15),
    Plain<&Of<&H::discoBombManager>, &GameEvents::DiscoBomb::DiscoBombManager::MulpliplyProfitFactor>(
        "boogiebomb_multiplyprofit_factor", 15),
    Plain<&Of<&H::discoBombSpawner>, &GameEvents::DiscoBomb::DiscoBombSpawner::Frequency>("boogiebomb_frequency", 15),
    Plain<&Of<&H::discoBombManager>, &GameEvents::DiscoBomb::DiscoBombManager::Duration>("boogiebomb_duration", 15),
    Plain<&Of<&H::weaponsBoxSpawner>, &GameEvents::WeaponBox::WeaponsBoxSpawner::FirstDropTime>(
        "weapons_delivery_first_spawn_time", 16),
    Plain<&Of<&H::weaponsBoxSpawner>, &GameEvents::WeaponBox::WeaponsBoxSpawner::Frequency>(
        "weapons_delivery_frequency", 16),
    Plain<&Single<SuperUpgrade>, &SuperUpgrade::Frequency>("super_upgrade_frequency", 17),
    Plain<&Single<SuperUpgrade>, &SuperUpgrade::Chance>("super_upgrade_chance", 17),
    Plain<&Single<SuperUpgrade>, &SuperUpgrade::Power>("super_upgrade_power", 17),
    Plain<&Of<&H::goldenBoxManager>, &GameEvents::WeaponBox::Golden::GoldenBoxManager::FeatureEnable>(
        "golden_weapons_box", 18),
    Plain<&Of<&H::goldenBoxManager>, &GameEvents::WeaponBox::Golden::GoldenBoxManager::Frequency>(
        "golden_weapons_box_frequency", 18),
    Spawner<&GameEvents::BoxesSpawner::SimpleVersionRoundBoostersFrequency>("round_boosters_frequency", 19),
    Spawner<&GameEvents::BoxesSpawner::SimpleVersionRoundBoostersDuration>("round_booster_duration", 19),
    Spawner<&GameEvents::BoxesSpawner::SpeedRoundBoosterEnable>("speed_round_booster_enable", 19),
    Spawner<&GameEvents::BoxesSpawner::CoinsRoundBoosterEnable>("coins_round_booster_enable", 19),
    Spawner<&GameEvents::BoxesSpawner::MagnetRoundBoosterEnable>("magnet_round_booster_enable", 19),
    Plain<&UpgradeAt<UpgradeSlot::FasterBoxes>, &Upgrades::UpgradeBase::PriceMultiplier>("speed_upgrade_cost_factor",
                                                                                         20),
    Plain<&UpgradeAt<UpgradeSlot::BetterBoxes>, &Upgrades::UpgradeBase::PriceMultiplier>("weapons_upgrade_cost_factor",
                                                                                         20),
    Plain<&UpgradeAt<UpgradeSlot::Profit>, &Upgrades::UpgradeBase::PriceMultiplier>("profit_upgrade_cost_factor", 20),
    Plain<&FlyingItemPart<&H::flyingItemTimer>, &Features::FlyingItem::Timer::flying_item_enabled>(
        "flying_item_enabled", 21),
    Plain<&FlyingItemPart<&H::flyingItemTimer>, &Features::FlyingItem::Timer::timer>("flying_item_frequency", 21),
    Plain<&FlyingItemPart<&H::flyingItemMove>, &Features::FlyingItem::Move::speed>("flying_item_speed", 21),
    Receiver{"xp_to_level_up_factor", 22, &SetExpFactor,
             [](const H& h) { return h.levelsManager ? Text(h.levelsManager->multiplier) : std::string(); }},
    Plain<&Of<&H::upgradePrestige>, &Upgrades::UpgradePrestige::Enabled>("upgrades_prestige_enabled", 23),
    // Read by the test draw and by no component.
    Receiver{"interstitials_first_time_delay", 0, nullptr, nullptr},
    Receiver{"ab_test_new_users", 0, nullptr, nullptr},
};

}  // namespace

std::span<const Receiver> Receivers() { return kReceivers; }

const Receiver* FindReceiver(std::string_view key) {
  const auto found =
      std::find_if(kReceivers.begin(), kReceivers.end(), [key](const Receiver& r) { return r.key == key; });
  return found == kReceivers.end() ? nullptr : &*found;
}

}  // namespace Configuration
