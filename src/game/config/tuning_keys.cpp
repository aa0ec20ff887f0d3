/*
 * Holds the table of tuning keys, each row with its kind, default text, bounds, receiver and the
 * reason for its range, and answers three questions about it: which row has a name, in what order
 * rows are applied, and whether a text may be played. Receivers that read through ParseSwitch or
 * ParseNumber call back into Playable, so the bounds written here stand between a document and the
 * components. The order of application comes from each receiver's step and place; a row's position
 * in the table only settles ties. Table and order are each built once, on first use.
 */
#include "game/config/tuning_keys.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "game/boosters/event_boxes/boxes_spawner.h"
#include "game/boosters/freebies/flying_item_move.h"
#include "game/boosters/freebies/flying_item_timer.h"
#include "game/boosters/ticket_boosters/extend_bonus_for_video.h"
#include "game/boosters/ticket_boosters/faster_weapon_drop.h"
#include "game/boosters/ticket_boosters/instant_boosters.h"
#include "game/boosters/ticket_boosters/magnet_merge.h"
#include "game/boosters/timed_boosts/disco_bomb_manager.h"
#include "game/boosters/timed_boosts/disco_bomb_spawner.h"
#include "game/boosters/weapon_boxes/golden_box_manager.h"
#include "game/boosters/weapon_boxes/weapon_box_manager.h"
#include "game/boosters/weapon_boxes/weapons_box_spawner.h"
#include "game/config/config_receivers.h"
#include "game/monetisation/interstitials_manager.h"
#include "game/progression/levels/levels_manager.h"
#include "game/progression/prestige/upgrade_prestige.h"
#include "game/progression/upgrades/gem_upgrades.h"
#include "game/progression/upgrades/super_upgrade.h"
#include "game/progression/upgrades/upgrade_for_video_if_not_enough_coins.h"

namespace Configuration {
namespace {

using namespace Receivers;
using GameEvents::EventType;

// Leaves both bounds at 0, which limit nothing for a switch: Playable returns before comparing
// them and BoundsName gives them no words.
constexpr TuningKey Switch(std::string_view name, std::string_view value, Receiver receiver, std::string_view why) {
  return {name, ValueKind::Boolean, value, 0, 0, receiver, why};
}
// Bounds are doubles for whole numbers too, so both number kinds share one comparison in Playable.
// Both ends are allowed values: "x2_boost_length", from 1 to 120, takes "120" and refuses "121".
constexpr TuningKey Whole(std::string_view name, std::string_view value, double least, double greatest,
                          Receiver receiver, std::string_view why) {
  return {name, ValueKind::Integer, value, least, greatest, receiver, why};
}
// The kind decides how the text is read: ParseNumber sends these keys to ReadDecimal, so a factor
// with a default such as "3.6" belongs here and not under Whole.
constexpr TuningKey Decimal(std::string_view name, std::string_view value, double least, double greatest,
                            Receiver receiver, std::string_view why) {
  return {name, ValueKind::Decimal, value, least, greatest, receiver, why};
}

// Bounds in seconds: 60 * 60 is 3600, and 24 times that is 86400. They suit only keys counted in
// seconds; "x2_boost_length" counts minutes and so writes its own 120.
constexpr double kHour = 60 * 60;
constexpr double kDay = 24 * kHour;

}  // namespace

// The table is a local static, filled on the first call and the same object on each later one.
// kTuningKeyCount fixes its length: a row too many does not compile, while a row too few leaves an
// empty entry at the end, so the count and the rows must change together.
const std::array<TuningKey, kTuningKeyCount>& TuningKeys() {
  using namespace GameEvents;
  using Features::FlyingItem::Move;
  using Features::FlyingItem::Timer;
  using GameEvents::WeaponBox::WeaponBoxManager;
  using GameEvents::WeaponBox::WeaponsBoxSpawner;
  using GameEvents::WeaponBox::Golden::GoldenBoxManager;
  using Tickets::ExtendBonusForVideo;
  using Upgrades::UpgradePrestige;
  using Upgrades::For_Gems::MoreStorms;
  using Interstitials = InterstitialsManager;
  using Disco = DiscoBomb::DiscoBombManager;
  using DiscoBox = DiscoBomb::DiscoBombSpawner;
  using RvUpgrade = UpgradeForVideoIfNotEnoughCoins;
  // Plain and Spawner write a component's field directly; a receiver in braces names its own step,
  // place, setter and reader, for a value that goes through a method or a check of its own.
  // BoxKind rows share step 8 and take their place from kBoxKindsInOrder; TicketsCost rows share
  // step 12 and PriceFactor rows step 20. ReadWhereUsed rows have step 0 and a null setter, so
  // code that applies rows must test for it. Only the two box-time rows pass false for fromTests.
  // Moving a row changes the order only among rows of equal step and place.
  static const std::array<TuningKey, kTuningKeyCount> keys{{
      Switch("interstitials_level_up", "true",
             Plain<&Of<&H::interstitialsManager>, &Interstitials::interstitials_level_up>(2),
             "closing the level-up panel may show an interstitial"),
      Switch("interstitials_upgrade", "true",
             Plain<&Of<&H::interstitialsManager>, &Interstitials::interstitials_upgrade>(2),
             "closing the upgrades panel may show an interstitial"),
      Switch("interstitials_new_weapon_discovery", "true",
             Plain<&Of<&H::interstitialsManager>, &Interstitials::interstitials_new_weapon_discovery>(2),
             "closing the panel of a newly reached tier may show an interstitial"),
      Switch("banner_enabled", "true", {3, 0, &SetBanner, &ReadBanner},
             "false hides the banner at once and at every start while the document says so"),
      Whole("interstitials_frequency", "300", 1, kDay,
            Plain<&Of<&H::interstitialsManager>, &Interstitials::duration>(4),
            "seconds of play between interstitials: 0 shows one at every panel closed; at most a day"),
      Whole("interstitials_first_time_delay", "120", 0, kDay, ReadWhereUsed<&kFirstTimeDelayKey>(),
            "seconds before the first interstitial, read by no part of the game; 0 to a day like the cooldown"),
      Whole("interstitials_first_level_up", "3", 1, Levels::LevelsManager::kTableSize,
            Plain<&Of<&H::interstitialsManager>, &Interstitials::firstTimeLevelUp>(4),
            "a player level, read by no rule: from 1 to the last level of the level table"),
      Whole("bonus_frequency_pinata_first", "180", MoreStorms::kShortestTimeBetweenStorms, kDay,
            Plain<&Of<&H::moreStorms>, &MoreStorms::frequencyPinataFirst>(6),
            "seconds before the first X-coin storm: the game plays no less than 60 s; at most a day"),
      Whole("bonus_frequency_pinata_second", "240", MoreStorms::kShortestTimeBetweenStorms, kDay,
            Plain<&Of<&H::moreStorms>, &MoreStorms::frequencyPinataSecond>(6),
            "seconds before the second X-coin storm: the game plays no less than 60 s; at most a day"),
      Whole("bonus_frequency_pinata_third", "300", MoreStorms::kShortestTimeBetweenStorms, kDay,
            Plain<&Of<&H::moreStorms>, &MoreStorms::frequencyPinataThird>(6),
            "seconds before each later X-coin storm: the game plays no less than 60 s; at most a day"),
      Whole("weapons_delivery_weapons_count", "18", 1, 100,
            Plain<&Single<WeaponBoxManager>, &WeaponBoxManager::WeaponsToSpawn>(5),
            "weapons per delivery, dropped as cells free up: at least 1, at most 100, about six boards full"),
      Switch("instant_bonus_magnet", "true", BoxKind<EventType::MagnetBox>(),
             "the magnet event box drops; true adds it back"),
      Switch("instant_bonus_fast_spawn", "true", BoxKind<EventType::WeaponBox>(),
             "false takes the weapon box off the event boxes; true cannot add it, the spawner has none of its own"),
      Switch("instant_bonus_coins", "true", BoxKind<EventType::CoinsBox>(),
             "the coins event box drops; true adds it back"),
      Switch("x2timeboost_bonus", "false", BoxKind<EventType::SpeedBoostBox>(),
             "never read from a document: every application takes the speed box off the event boxes"),
      Switch("level_up", "true", {9, 0, &SetLevels, &ReadLevels},
             "player levels on; from a document any text but true turns them off"),
      Whole("BoosterBoxTimeMin", "100", 1, kDay, Spawner<&BoxesSpawner::SpawnBoxMinSec>(7, false),
            "shortest wait in seconds between event boxes: at least 1 so the timer runs, at most a day"),
      Whole("BoosterBoxTimeMax", "120", 1, kDay, Spawner<&BoxesSpawner::SpawnBoxMaxSec>(7, false),
            "longest wait in seconds between event boxes: at least 1 so the timer runs, at most a day"),
      Switch("not_enough_money_upgrade_for_rv", "false",
             Plain<&Of<&H::upgradeForVideoIfNotEnoughCoins>, &RvUpgrade::FeatureEnabled>(10),
             "an upgrade the player cannot afford offers its coins for a video"),
      Whole("not_enough_money_upgrade_for_rv_frequency", "60", 1, kDay,
            Plain<&Of<&H::upgradeForVideoIfNotEnoughCoins>, &RvUpgrade::FrequencySec>(10),
            "seconds between two coins-for-video offers: at least 1, at most a day"),
      Whole("x2_boost_length", "120", 1, 120, {11, 0, &SetX2Length, &ReadX2Length},
            "minutes of double production per video: at least 1; the end is kept at most 2 hours ahead"),
      Whole("fast_forward_tickets_cost", "5", 1, 100, TicketsCost<&H::fastForwardTime>(),
            "tickets for fast forward: 0 gives it away, less can never be paid; 100 is days of tickets"),
      Whole("weapon_box_tickets_cost", "1", 1, 100, TicketsCost<&H::dropWeaponsBox>(),
            "tickets for a weapon delivery: 0 gives it away, less can never be paid; 100 is days of tickets"),
      Whole("magnet_tickets_cost", "1", 1, 100, TicketsCost<&H::magnetMerge>(),
            "tickets for the magnet: 0 gives it away, less can never be paid; 100 is days of tickets"),
      Whole("faster_weapon_drop_tickets_cost", "1", 1, 100, TicketsCost<&H::fasterWeaponDrop>(),
            "tickets for the faster drop: 0 gives it away, less can never be paid; 100 is days of tickets"),
      Switch("pinata_more_visible_rv_button", "true", {13, 0, &SetPinataButton, &ReadPinataButton},
             "the pinata's video button is drawn larger"),
      Switch("extend_bonus_for_rv", "true",
             Plain<&Of<&H::extendBonusForVideo>, &ExtendBonusForVideo::FeatureEnabled>(14),
             "a booster about to end offers more time for a video"),
      Whole("extend_bonus_frequency", "60", 1, kDay,
            Plain<&Of<&H::extendBonusForVideo>, &ExtendBonusForVideo::FrequencyTimerSec>(14),
            "seconds between two extension offers: at least 1, at most a day"),
      Whole("extend_bonus_seconds_left_to_display_offer", "30", 1, kHour,
            Plain<&Of<&H::extendBonusForVideo>, &ExtendBonusForVideo::SecondsLeftToDisplayOffer>(14),
            "the offer comes when a booster has this many seconds left: 0 never comes, at most an hour"),
      Switch("instant_bonus_boogiebomb", "true", Plain<&Of<&H::discoBombSpawner>, &DiscoBox::Enabled>(15),
             "the disco box drops on its timer"),
      Decimal("boogiebomb_multiplyspeed_factor", "2", 1, 10,
              Plain<&Of<&H::discoBombManager>, &Disco::MultiplySpeedFactor>(15),
              "the time scale of the disco effect: below 1 slows the game (0 stops it); at most 10"),
      Decimal("boogiebomb_multiplyprofit_factor", "2", 1, 10,
              Plain<&Of<&H::discoBombManager>, &Disco::MulpliplyProfitFactor>(15),
              "production is multiplied by it during the disco effect: below 1 it would fall; at most 10"),
      Decimal("boogiebomb_frequency", "45", 1, kDay, Plain<&Of<&H::discoBombSpawner>, &DiscoBox::Frequency>(15),
              "seconds before the next disco box: at least 1, at most a day"),
      Decimal("boogiebomb_duration", "15", 1, kHour, Plain<&Of<&H::discoBombManager>, &Disco::Duration>(15),
              "seconds of the disco effect at its speed 2: at least 1, at most an hour"),
      Decimal("weapons_delivery_first_spawn_time", "30", 0, kDay,
              Plain<&Of<&H::weaponsBoxSpawner>, &WeaponsBoxSpawner::FirstDropTime>(16),
              "seconds before a run's first weapon box: 0 drops it at once, at most a day"),
      Decimal("weapons_delivery_frequency", "60", 1, kDay,
              Plain<&Of<&H::weaponsBoxSpawner>, &WeaponsBoxSpawner::Frequency>(16),
              "seconds before each later weapon box: at least 1, at most a day"),
      Whole("super_upgrade_frequency", "3", 1, 100, Plain<&Single<SuperUpgrade>, &SuperUpgrade::Frequency>(17),
            "BETTER WEAPON DROP purchases between super-upgrade offers: 1 is every one; 100 still comes 5 times"),
      Whole("super_upgrade_chance", "50", 0, 100, Plain<&Single<SuperUpgrade>, &SuperUpgrade::Chance>(17),
            "percent of due offers that show: 0 never, 100 always"),
      Whole("super_upgrade_power", "10", 1, 499, Plain<&Single<SuperUpgrade>, &SuperUpgrade::Power>(17),
            "levels a super upgrade adds: at least 1, at most the 499 BETTER WEAPON DROP has past its first"),
      Switch("golden_weapons_box", "true", Plain<&Of<&H::goldenBoxManager>, &GoldenBoxManager::FeatureEnable>(18),
             "some video weapon boxes turn golden"),
      Whole("golden_weapons_box_frequency", "3", 1, 100,
            Plain<&Of<&H::goldenBoxManager>, &GoldenBoxManager::Frequency>(18),
            "every this-many video weapon boxes is golden: 1 makes each one golden, at most 100"),
      Switch("simple_version_enabled", "true", {1, 0, &SetSimpleVersion, &ReadSimpleVersion},
             "true moves the player to the simplified game for good"),
      Whole("round_boosters_frequency", "40", 1, kDay, Spawner<&BoxesSpawner::SimpleVersionRoundBoostersFrequency>(19),
            "seconds between round boosters in the simplified game: at least 1, at most a day"),
      Whole("round_booster_duration", "45", 1, kHour, Spawner<&BoxesSpawner::SimpleVersionRoundBoostersDuration>(19),
            "seconds a round booster runs: at least 1, at most an hour"),
      Switch("speed_round_booster_enable", "true", Spawner<&BoxesSpawner::SpeedRoundBoosterEnable>(19),
             "the speed round booster is offered"),
      Switch("coins_round_booster_enable", "true", Spawner<&BoxesSpawner::CoinsRoundBoosterEnable>(19),
             "the coins round booster is offered"),
      Switch("magnet_round_booster_enable", "true", Spawner<&BoxesSpawner::MagnetRoundBoosterEnable>(19),
             "the magnet round booster is offered"),
      Decimal(
          "speed_upgrade_cost_factor", "2", 1, 10, PriceFactor<UpgradeSlot::FasterBoxes>(),
          "each FASTER WEAPON DROP level costs this times the one before: below 1 later ones get cheaper; at most 10"),
      Decimal(
          "weapons_upgrade_cost_factor", "3.6", 1, 10, PriceFactor<UpgradeSlot::BetterBoxes>(),
          "each BETTER WEAPON DROP level costs this times the one before: below 1 later ones get cheaper; at most 10"),
      Decimal("profit_upgrade_cost_factor", "3", 1, 10, PriceFactor<UpgradeSlot::Profit>(),
              "each PROFIT level costs this times the one before: below 1 later ones get cheaper; at most 10"),
      Switch("flying_item_enabled", "true",
             Plain<&FlyingItemPart<&H::flyingItemTimer>, &Timer::flying_item_enabled>(21),
             "the flying item crosses the screen in the simplified game"),
      Decimal("flying_item_frequency", "40", 1, kDay, Plain<&FlyingItemPart<&H::flyingItemTimer>, &Timer::timer>(21),
              "seconds between two flights of the flying item: at least 1, at most a day"),
      Decimal("flying_item_speed", "0.5", 0.05, 2, Plain<&FlyingItemPart<&H::flyingItemMove>, &Move::speed>(21),
              "share of a leg flown per second: 0.05 takes 20 s a leg, 2 half a second, still to be tapped"),
      Decimal("xp_to_level_up_factor", "4.5", 1, 10, {22, 0, &SetExpFactor, &ReadExpFactor},
              "each player level needs this times the points of the one before: below 1 they would shrink; at most 10"),
      Switch("upgrades_prestige_enabled", "false", Plain<&Of<&H::upgradePrestige>, &UpgradePrestige::Enabled>(23),
             "the simplified game's prestige is offered"),
      Whole("ab_test_new_users", "100", 0, 100, ReadWhereUsed<&kDefaultsOnlyKey>(),
            "percent of new players placed in a test, read at the draw: 0 none, 100 all"),
  }};
  return keys;
}

// Searches from the first row, so if two rows shared a name the first would be found. The match is
// exact, case included: "BoosterBoxTimeMin" is found, "boosterboxtimemin" gives null. Callers must
// check for null before using the row.
const TuningKey* FindTuningKey(std::string_view name) {
  const auto& keys = TuningKeys();
  const auto found = std::find_if(keys.begin(), keys.end(), [name](const TuningKey& k) { return k.name == name; });
  // The pointer leads into the static table, not to a copy, so it may be kept while the program
  // runs.
  return found == keys.end() ? nullptr : &*found;
}

// The step 0 rows without a setter come first, then "simple_version_enabled" at step 1, the three
// interstitial switches at step 2 and "banner_enabled" at step 3. Within step 8 the table lists
// magnet, fast spawn, coins and speed, but their places 2, 0, 1 and 3 put fast spawn first, then
// coins, magnet and speed.
std::span<const TuningKey* const> InApplicationOrder() {
  // Sorted once, in the initialiser of a static; the span returned below does not own the array
  // and may be kept because the array is static.
  static const std::array<const TuningKey*, kTuningKeyCount> order = [] {
    std::array<const TuningKey*, kTuningKeyCount> rows{};
    // The parameter is a reference, so &k is the row's address in the table; taken by value, it
    // would point at a copy that is gone after each call.
    std::transform(TuningKeys().begin(), TuningKeys().end(), rows.begin(), [](const TuningKey& k) { return &k; });
    // Stable because rows tie: "interstitials_frequency" and "interstitials_first_level_up" both
    // have step 4 and place 0, and an unstable sort could put either first. Ties keep their table
    // order.
    std::stable_sort(rows.begin(), rows.end(), [](const TuningKey* a, const TuningKey* b) {
      // A pair looks at its second part only when the first parts are equal, so a place never
      // carries a row past its step: (8, 3) still comes before (9, 0).
      return std::pair(a->receiver.step, a->receiver.place) < std::pair(b->receiver.step, b->receiver.place);
    });
    return rows;
  }();
  return order;
}

// The text must be of the key's kind, a switch is then done, and a number must also lie within its
// bounds. A refusal is logged, and `outcome` is only passed on to that log; it has no part in the
// answer. Nothing is clamped: for "super_upgrade_chance" a text of "101" is refused, not lowered
// to 100, and the component keeps the value it had.
bool Playable(const TuningKey& key, std::string_view text, std::string_view outcome) {
  // Has to come first: the number readers below are dereferenced without a check, which relies on
  // OfItsKind having turned away texts they cannot read.
  if (!OfItsKind(key.kind, text)) {
    LogNotOfItsKind(key.name, text, key.kind, outcome);
    return false;
  }
  // Without this return a switch would go on to be read as a decimal and measured against its zero
  // bounds.
  if (key.kind == ValueKind::Boolean) return true;
  const double value = key.kind == ValueKind::Integer ? *ReadInteger(text) : *ReadDecimal(text);
  // Both ends count as inside, so "golden_weapons_box_frequency" takes 1 and 100. Because the test
  // asks for what is allowed, a NaN, which fails both comparisons, would be refused as well.
  if (value >= key.least && value <= key.greatest) return true;
  LogRefusedValue(key.name, text, BoundsName(key), outcome);
  return false;
}

std::string BoundsName(const TuningKey& key) {
  // A switch has no range to name; its two zeros would otherwise read as one.
  if (key.kind == ValueKind::Boolean) return {};
  return "between " + ShortestText(key.least) + " and " + ShortestText(key.greatest);
}

}  // namespace Configuration
