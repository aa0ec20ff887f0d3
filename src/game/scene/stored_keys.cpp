/*
 * Keeps one constant table that describes keys of the preference store, and finds the entry that
 * covers a given key. An entry is either a single key, compared whole, or a family, whose keys
 * share a prefix and perhaps a suffix around a varying middle. FindStoredKey walks the table and
 * asks StoredKey::Matches of one entry after another; for a family, Matches cuts out the middle
 * and VariesAsExpected checks its characters. Nothing here reads or writes the store, and the
 * table does not change at run time, so lookups share no mutable state.
 */
#include "game/scene/stored_keys.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "game/board/grid/crates_manager.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/locks/unlock_cell_for_video.h"
#include "game/board/save/save.h"
#include "game/board/save/settings.h"
#include "game/board/sell/sell_slot.h"
#include "game/board/shop/minion_item.h"
#include "game/board/shop/watch_to_get_minion_from_shop.h"
#include "game/board/state/statistics.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/boosters/double_production/double_coins_production.h"
#include "game/boosters/event_boxes/boxes_spawner.h"
#include "game/boosters/freebies/free_coins_timer.h"
#include "game/boosters/freebies/free_coins_with_timer.h"
#include "game/boosters/freebies/golden_finger.h"
#include "game/boosters/reward_boxes/gift_box.h"
#include "game/boosters/ticket_boosters/boosted_production.h"
#include "game/boosters/ticket_boosters/faster_weapon_drop.h"
#include "game/boosters/ticket_boosters/magnet_merge.h"
#include "game/boosters/tickets/claim_tickets_effect.h"
#include "game/boosters/tickets/ticket_for_video.h"
#include "game/boosters/tickets/tickets.h"
#include "game/boosters/tickets/tickets_timer.h"
#include "game/boosters/weapon_boxes/golden_box_manager.h"
#include "game/boosters/weapon_boxes/weapons_box_spawner.h"
#include "game/config/ab_tests_manager.h"
#include "game/config/simple_version.h"
#include "game/crosspromo/quarn_cache.h"
#include "game/crosspromo/quarn_tools.h"
#include "game/monetisation/max_manager.h"
#include "game/progression/achievements/achievements.h"
#include "game/progression/collection/items_collection.h"
#include "game/progression/daily_reward/daily_reward.h"
#include "game/progression/daily_reward/minion_spawner.h"
#include "game/progression/daily_reward/timer.h"
#include "game/progression/offline/welcome_back.h"
#include "game/progression/prestige/gold_prestige.h"
#include "game/progression/prestige/upgrade_prestige.h"
#include "game/progression/upgrades/coin_upgrades.h"
#include "game/progression/upgrades/gem_upgrades.h"
#include "game/progression/upgrades/upgrades_for_ads.h"
#include "game/services/consent/consent_manager.h"
#include "game/services/consent/gdpr_manager.h"
#include "game/services/play_time.h"
#include "game/services/rating/rate_me.h"

namespace {

using K = StoredKind;

// Builds an entry for one exact key. `absent` and `meaning` are words for a reader, such as "a new
// game" or "tanks"; no default is applied from them here. The key texts come from constants of the
// classes that use them, so a key is spelled in one place and the table follows when it changes.
constexpr StoredKey Key(std::string_view text, K kind, std::string_view owner, std::string_view absent,
                        std::string_view meaning) {
  return {text, "", false, kind, owner, absent, meaning};
}
// Builds an entry for a set of keys that differ in one part, written <n> or <name> in the
// meanings. An empty suffix leaves everything after the prefix to vary, as for the board entries.
// The prefix goes into the same field as a single key's text, so code that reads `text` has to
// look at `family` first.
constexpr StoredKey Family(std::string_view prefix, std::string_view suffix, K kind, std::string_view owner,
                           std::string_view absent, std::string_view meaning) {
  return {prefix, suffix, true, kind, owner, absent, meaning};
}

namespace Up = Upgrades;

// Format 2 (Save::kCurrentFormat). A new key, or a key whose kind or meaning changes, comes with the
// next format and its upgrade step. Format 2 added the statistics and the settings' volumes, notation
// and full screen.
constexpr auto kKeys = std::to_array<StoredKey>({
    // The board and the totals.
    Key(Save::kSaveFormat, K::Int, "Save", "0", "the store's format number; 0 from before it was kept"),
    Key(Save::kTotalCoins, K::Text, "Save", "a new game", "coins, in the fixed number format"),
    Key(Save::kTotalGems, K::Int, "Save", "0", "X-coins, whole"),
    Key(Save::kTotalGold, K::Int, "Save", "0", "gun parts; negative reads as 65000"),
    Key(Save::kTotalStars, K::Int, "Save", "0", "tanks"),
    Key(Save::kAllMinionsCount, K::Int, "Save", "the entries that exist", "board entries: weapons, then crates"),
    Family(Save::kTierKeyPrefix, "", K::Int, "Save", "entry skipped", "tier of board entry <n>"),
    Family(Save::kCellKeyPrefix, "", K::Int, "Save", "entry skipped", "cell of board entry <n>"),
    Key(Save::kLastUnlockedMinion, K::Int, "Save", "0", "highest tier reached in this game"),
    Key(Save::kKeeperSaveExist, K::Int, "Save", "0", "1 once the store holds a save"),
    Key(Save::kCurrLevelPoints, K::Text, "Save", "0", "points toward the next player level"),
    Key(Save::kCurrLevel, K::Int, "Save", "0", "player level, 0 to 550"),
    Key(Settings::kMusicKey, K::Int, "Settings", "on", "1: music off"),
    Key(Settings::kSoundKey, K::Int, "Settings", "on", "1: sound effects off"),
    Key(Settings::kNotificationsKey, K::Int, "Settings", "on", "1: reminders off"),
    Key(Settings::kMusicVolumeKey, K::Float, "Settings", "0.6", "music volume while on, 0 to 1"),
    Key(Settings::kSoundVolumeKey, K::Float, "Settings", "1", "sound effects volume while on, 0 to 1"),
    Key(Settings::kNotationKey, K::Int, "Settings", "0", "amounts: 0 suffixes, 1 scientific, 2 engineering"),
    Key(Settings::kFullScreenKey, K::Int, "Settings", "0", "1: the whole screen"),
    Key(TutorialManager::kStepKey, K::Int, "TutorialManager", "the welcome", "tutorial step reached"),
    Key(MinionsManager::kHideKnownWeaponKey, K::Int, "MinionsManager", "0", "1: skip the discovery of known tiers"),
    Key(MinionsManager::kHighestReachedKey, K::Int, "MinionsManager", "0", "highest tier of any game"),
    Key(CratesManager::kFirstStartKey, K::Int, "CratesManager", "0", "1 once the first crate dropped"),
    Key(WatchToGetMinionFromShop::kWaitingKey, K::Int, "WatchToGetMinionFromShop", "none",
        "tier of a paid free weapon still waiting for a cell"),
    Family(MinionItem::kBoughtKeyPrefix, "", K::Int, "MinionItem", "0", "purchases of the shop item of tier <n>"),
    Key(SellSlot::kSoldCountKey, K::Int, "SellSlot", "0", "weapons sold"),
    // The lifetime statistics, from format 2.
    Key(Statistics::kTimePlayedKey, K::Int, "Statistics", "0", "seconds played, whole"),
    Key(Statistics::kSessionsKey, K::Int, "Statistics", "0", "starts of the game"),
    Key(Statistics::kMergesKey, K::Int, "Statistics", "0", "merges"),
    Key(Statistics::kWeaponsBoughtKey, K::Int, "Statistics", "0", "weapons bought in the shop"),
    Key(Statistics::kCoinsEarnedKey, K::Text, "Statistics", "0", "coins earned, in the fixed number format"),
    Key(Statistics::kCoinsThisRunKey, K::Text, "Statistics", "0",
        "coins earned since the last prestige that started the board again"),
    Key(Statistics::kPrestigesKey, K::Int, "Statistics", "0", "prestiges that started the board again"),
    Key(Statistics::kVideosWatchedKey, K::Int, "Statistics", "0", "rewarded videos that paid"),
    Key(Statistics::kXCoinsEarnedKey, K::Int, "Statistics", "0", "X-coins earned"),
    Key(Statistics::kXCoinsSpentKey, K::Int, "Statistics", "0", "X-coins spent"),
    Key(Statistics::kTicketsEarnedKey, K::Int, "Statistics", "0", "tickets earned"),
    Key(Statistics::kTicketsSpentKey, K::Int, "Statistics", "0", "tickets spent"),
    Key(Statistics::kPinatasBrokenKey, K::Int, "Statistics", "0", "pinatas broken"),
    Key(Statistics::kIncomeKey, K::Text, "Statistics", "no history",
        "coins earned in each 10 minutes of play, at most 144, oldest first, the last under way"),
    Family(UnlockCellForVideo::kVideosKeyPrefix, UnlockCellForVideo::kVideosKeySuffix, K::Int, "UnlockCellForVideo",
           "0", "videos watched for locked cell <n>"),
    // Progression.
    Family(Achievements::kKeyPrefix, Achievements::kPointsSuffix, K::Int, "Achievements", "0",
           "points of achievement <name>"),
    Family(Achievements::kKeyPrefix, Achievements::kReachedSuffix, K::Int, "Achievements", "0",
           "levels reached of achievement <name>"),
    Family(Achievements::kKeyPrefix, Achievements::kCollectedSuffix, K::Int, "Achievements", "0",
           "levels collected of achievement <name>"),
    Key(Up::FasterBoxes::kKey, K::Int, "FasterBoxes", "0", "upgrade level"),
    Key(Up::BetterBoxes::kKey, K::Int, "BetterBoxes", "0", "upgrade level"),
    Key(Up::For_Coins::MoreGems::kKey, K::Int, "For_Coins::MoreGems", "0", "upgrade level"),
    Key(Up::For_Coins::OfflineProduction::kKey, K::Int, "For_Coins::OfflineProduction", "0", "upgrade level"),
    Key(Up::For_Coins::Profit::kKey, K::Int, "For_Coins::Profit", "0", "upgrade level"),
    Key(Up::DoubledBoxes::kKey, K::Int, "DoubledBoxes", "0", "upgrade level"),
    Key(Up::ExtraTierBox::kKey, K::Int, "ExtraTierBox", "0", "upgrade level"),
    Key(Up::For_Gems::MoreGems::kKey, K::Int, "For_Gems::MoreGems", "0", "upgrade level"),
    Key(Up::For_Gems::BetterBoost::kKey, K::Int, "For_Gems::BetterBoost", "0", "upgrade level"),
    Key(Up::For_Gems::MoreGold::kKey, K::Int, "For_Gems::MoreGold", "0", "upgrade level"),
    Key(Up::For_Gems::OfflineProduction::kKey, K::Int, "For_Gems::OfflineProduction", "0", "upgrade level"),
    Key(Up::For_Gems::MoreStorms::kKey, K::Int, "For_Gems::MoreStorms", "0", "upgrade level"),
    Key(Up::For_Gems::MoreStorms::kPassedStormsKey, K::Int, "For_Gems::MoreStorms", "0", "X-coin storms passed"),
    Key(UpgradesForAds::kStartedBeforeKey, K::Int, "UpgradesForAds", "a new player", "set once the game ran"),
    Key(Prestige::GoldPrestige::kWasActivatedKey, K::Int, "GoldPrestige", "0", "1 once gun parts were earned"),
    Key(Up::UpgradePrestige::kCounterKey, K::Int, "UpgradePrestige", "0", "simplified restarts made"),
    Key(MinionsCollection::ItemsCollection::kTypeKey, K::Int, "ItemsCollection", "0", "collection variant; 2: new"),
    Key(MinionsCollection::ItemsCollection::kWExpKey, K::Text, "ItemsCollection", "the start amount",
        "weapon experience, whole"),
    Key(DailyReward::DailyReward::kCurrentDayKey, K::Int, "DailyReward", "0", "daily rewards claimed"),
    Family(DailyReward::DailyReward::kDayMinionKeyPrefix, "", K::Int, "DailyReward", "0",
           "tier given on reward day <n>"),
    Key(DailyReward::MinionSpawner::kPendingCrateKey, K::Int, "DailyReward::MinionSpawner", "none",
        "tier of a daily crate not yet placed"),
    Key(DailyReward::Timer::kTimeToNextKey, K::Text, "DailyReward::Timer", "available", "moment of the next reward"),
    Key(WelcomeBack::kQuitTimeKey, K::Text, "WelcomeBack", "no time away", "moment the game was left"),
    // Boosters and events.
    Key(Tickets::Tickets::kCountKey, K::Int, "Tickets", "0", "tickets"),
    Key(Tickets::ClaimTicketsEffect::kPendingKey, K::Int, "ClaimTicketsEffect", "0", "tickets granted, not claimed"),
    Key(Tickets::Timer::kStoredKey, K::Text, "Tickets::Timer", "claim open", "moment of the next free ticket"),
    Key(Tickets::TicketForVideo::kStoredKey, K::Text, "TicketForVideo", "no wait",
        "moment the ticket videos open again"),
    Key(Tickets::MagnetMerge::kStoredKey, K::Float, "MagnetMerge", "0", "magnet seconds left"),
    Key(Tickets::FasterWeaponDrop::kStoredKey, K::Float, "FasterWeaponDrop", "0", "faster drop seconds left"),
    Key(Tickets::BoostedProduction::kStoredKey, K::Float, "BoostedProduction", "0", "boosted production seconds left"),
    Key(DoubleCoinsProduction::kEndKey, K::Text, "DoubleCoinsProduction", "off", "moment double production ends"),
    Key(GameEvents::BoxesSpawner::kRoundBoosterNumberKey, K::Int, "BoxesSpawner", "0", "round boosters given"),
    Key(GameEvents::WeaponBox::WeaponsBoxSpawner::kUsedBeforeKey, K::Int, "WeaponsBoxSpawner", "0",
        "1 once a weapon delivery was taken"),
    Key(GameEvents::WeaponBox::Golden::GoldenBoxManager::kStoredKey, K::Int, "GoldenBoxManager", "0",
        "normal weapons dropped toward the golden box"),
    Key(GiftBox::kGiftLevelKey, K::Int, "GiftBox", "0", "gift box level, 0 to its last"),
    Key(Features::FreeCoinsWithTimer::Timer::kTimeToNextKey, K::Text, "FreeCoinsWithTimer::Timer", "available",
        "moment of the next free coins"),
    Key(Features::FreeCoinsWithTimer::FreeCoinsWithTimer::kClaimedOnceKey, K::Int, "FreeCoinsWithTimer", "0",
        "1 once free coins were claimed"),
    Key(GoldenFinger::kTimeToEndKey, K::Text, "GoldenFinger", "not running", "moment the free golden finger ends"),
    // Monetisation, configuration and services.
    Key(MaxManager::kFirstStartKey, K::Int, "MaxManager", "0", "1 once the ad layer started"),
    Key(Configuration::SimpleVersion::kStoredKey, K::Int, "SimpleVersion", "0", "1: the simplified version for good"),
    Key(Configuration::ABTestsManager::kTestKey, K::Text, "ABTestsManager", "join a test", "the A/B test joined"),
    Key(Configuration::ABTestsManager::kCohortKey, K::Int, "ABTestsManager", "0", "cohort within the test"),
    Key(PlayTime::kStartedKey, K::Text, "PlayTime", "not started", "moment of the first start"),
    Key(RateMe::kRatePressedKey, K::Int, "RateMe", "0", "1 once the rating was asked for"),
    Key(ConsentManager::kUserConsentKey, K::Int, "ConsentManager", "not asked", "set once consent was given"),
    Key(GDPRManager::kAgreedKey, K::Int, "GDPRManager", "0", "1 once the privacy notice was agreed"),
    Key(QuarnCache::kKey, K::Text, "QuarnCache", "none", "the promotion kit's last configuration"),
    Key(QuarnTools::kUdidKey, K::Text, "QuarnTools", "a new one", "the promotion kit's device key"),
});

// Judges the varying part of a family's key. With `named` false it takes digits only, so "12"
// passes and "1x" or "-1" does not; with `named` true it takes letters as well, so "Merge10"
// passes and "Merge_10" does not. Neither the length nor the size of the number is limited.
bool VariesAsExpected(std::string_view middle, bool named) {
  // std::all_of is true for an empty range, so without this line an empty middle would pass.
  // Matches has already refused one by length; the check keeps the rule within this function too.
  if (middle.empty()) return false;
  return std::all_of(middle.begin(), middle.end(), [named](char c) {
    // The <cctype> functions are defined only for EOF and the values of unsigned char. A plain
    // char may be signed, so the byte 0xC3 of UTF-8 text could arrive as -61 and make the call
    // undefined; after the cast it is 195.
    const auto u = static_cast<unsigned char>(c);
    // Both functions may return any nonzero int for yes, hence the comparison with 0. isalnum
    // follows the current C locale; in the "C" locale it takes only unaccented letters and digits.
    return named ? std::isalnum(u) != 0 : std::isdigit(u) != 0;
  });
}

}  // namespace

// Tells by the text alone whether `key` belongs to this entry. The kind is not compared, so a
// caller that needs a value of the right kind has to check that separately. Case counts, and
// blanks are not trimmed.
bool StoredKey::Matches(std::string_view key) const {
  if (!family) return key == text;
  // The length is compared first for two reasons. It refuses a key with nothing between prefix and
  // suffix, and it keeps the unsigned subtraction below from wrapping when the two overlap: with
  // prefix "ab" and suffix "bc", the key "abc" starts and ends as asked, yet 3 - 2 - 2 would
  // become a huge number. Here 3 <= 4 refuses it. An empty suffix fits every key, so then only the
  // prefix and the length count.
  if (key.size() <= text.size() + suffix.size() || !key.starts_with(text) || !key.ends_with(suffix)) return false;
  // Achievements vary by name, the others by number.
  const std::string_view middle = key.substr(text.size(), key.size() - text.size() - suffix.size());
  // A suffix alone does not mark a named family, because the videos of locked cells have one and
  // are numbered, so the owner is compared too. That makes the owner's spelling in the table part
  // of the matching: under another owner text, achievement names would be held to digits and fail.
  // With prefix "a_", suffix "_b" and this owner, "a_Merge_b" has 9 - 2 - 2 = 5 characters in the
  // middle, "Merge", and matches.
  return VariesAsExpected(middle, !suffix.empty() && owner == "Achievements");
}

// The span looks straight into the table, which has static storage, so it stays valid for the
// whole run and no entry is copied. The entries come in the order written above, with families
// among the single keys.
std::span<const StoredKey> StoredKeys() { return kKeys; }

// Null means that no entry covers the key, so a caller tests the result before using it. Otherwise
// the pointer leads into the constant table: it is not the caller's to free, and it stays valid
// for the run.
const StoredKey* FindStoredKey(std::string_view key) {
  // The search is linear and stops at the first match, so the table's order decides if a key ever
  // fits two entries; the one meant to win has to stand first. The achievement families share one
  // prefix and are told apart by their suffixes alone.
  const auto found = std::find_if(kKeys.begin(), kKeys.end(), [key](const StoredKey& k) { return k.Matches(key); });
  return found == kKeys.end() ? nullptr : &*found;
}
