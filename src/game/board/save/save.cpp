#include "game/board/save/save.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/store/prefs.h"
#include "engine/time.h"
#include "game/board/grid/crates_manager.h"
#include "game/board/grid/map.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/save/older_save_file.h"
#include "game/board/save/stored_game.h"
#include "game/board/save/stored_value.h"
#include "game/board/shop/shop.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/minion_catalogue.h"
#include "game/board/state/statistics.h"
#include "game/progression/achievements/achievements.h"
#include "game/progression/levels/levels_manager.h"

namespace {

// A negative gun-part count in the store is read as this.
constexpr int32_t kGoldForNegative = 65000;
constexpr int32_t kHighestTier = kTierCount - 1;
constexpr const char* kBothSavesLine = "user have saves in file and have keeper saves";
// Each purchase raises a shop price by 15 %; past this many the price is no longer a finite number.
constexpr int32_t kMostPurchases = 5000;

// The X-coin total kept as a whole number; a value beyond the integer range keeps its nearest end.
int32_t WholeGems(double gems) {
  // NaN compares false with both limits below and would reach the cast, so it is answered first.
  if (std::isnan(gems)) return 0;
  const double whole = std::trunc(gems);
  // The limits are tested before the cast because converting a double outside the int32_t range is
  // undefined. 12.9 gives 12, -12.9 gives -12 and 3e9 gives 2147483647.
  if (whole <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (whole >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(whole);
}

bool TierInRange(int32_t tier) { return tier >= 0 && tier <= kHighestTier; }
bool CellInRange(int32_t cell) { return cell >= 0 && cell < Map::kCellCount; }

bool CellTaken(const std::vector<BoardEntry>& entries, int32_t cell) {
  return std::any_of(entries.begin(), entries.end(), [cell](const BoardEntry& e) { return e.cellIndex == cell; });
}

void SetLastUnlockedMinion(int32_t tier) {
  if (auto* minions = MinionsManager::Instance()) minions->LastUnlockedMinion = tier;
}

int32_t LastUnlockedMinion() {
  const MinionsManager* minions = MinionsManager::Instance();
  return minions ? minions->LastUnlockedMinion : 0;
}

// Splits the pairs into two lists in which the same index means the same entry. Callers pass
// entries whose tier and cell they have already range-checked; nothing is checked again here.
void RestoreBoard(const std::vector<BoardEntry>& entries) {
  MinionsManager* minions = MinionsManager::Instance();
  if (minions == nullptr) {
    engine::Log::Error("MinionsManager NULL!!!");
    return;
  }
  std::vector<int32_t> tiers;
  std::vector<int32_t> cells;
  for (const BoardEntry& e : entries) {
    tiers.push_back(e.tier);
    cells.push_back(e.cellIndex);
  }
  minions->LoadMinionsOnStart(tiers, cells);
}

// The older save's board, without the entries that lie outside the catalogue or the board.
void RestoreOlderBoard(const SaveData& data) {
  const size_t tiers = data.AllMinionsIndexes.size();
  const size_t cells = data.AllMinionsCellsIndexes.size();
  if (tiers != cells) {
    engine::Log::Warning("The older save lists " + std::to_string(tiers) + " tiers for " + std::to_string(cells) +
                         " cells; the unmatched entries are skipped");
  }
  // Tiers and cells are paired by index, so only the shared length is usable: 12 tiers with 10
  // cells give ten pairs, and the last two tiers are dropped.
  const size_t count = std::min(tiers, cells);
  // A list longer than the board is rejected whole, before any entry is looked at, and
  // RestoreBoard is not called. A single bad entry further down costs only itself.
  if (count > static_cast<size_t>(Map::kCellCount)) {
    engine::Log::Warning("The older save holds " + std::to_string(count) + " board entries; the board is skipped");
    return;
  }
  std::vector<BoardEntry> entries;
  for (size_t i = 0; i < count; ++i) {
    const BoardEntry e{data.AllMinionsIndexes[i], data.AllMinionsCellsIndexes[i]};
    if (TierInRange(e.tier) && CellInRange(e.cellIndex)) {
      entries.push_back(e);
    } else {
      engine::Log::Warning("The older save's entry " + std::to_string(i) + " (tier " + std::to_string(e.tier) +
                           ", cell " + std::to_string(e.cellIndex) + ") is out of range; skipped");
    }
  }
  RestoreBoard(entries);
}

// Each shop item, in the shop's order, takes the purchase count the older save kept for it. The
// count goes into the store too: from the next start the store is read and the file is not.
void ApplyShopPurchases(const std::vector<int32_t>& counts) {
  Shop* shop = Shop::Instance();
  if (shop == nullptr) return;
  for (size_t i = 0; i < counts.size(); ++i) {
    if (counts[i] < 0 || counts[i] > kMostPurchases) {
      engine::Log::Warning("The older save's purchase count " + std::to_string(counts[i]) + " of shop item " +
                           std::to_string(i) + " is out of range; skipped");
      continue;
    }
    MinionItem* item = shop->ItemAt(i);
    if (item == nullptr) return;
    item->HowManyBought = counts[i];
    engine::Prefs::SetInt(MinionItem::BoughtKey(static_cast<int32_t>(i) + 1), counts[i]);
  }
}

// The whole file is read only when its size is that of a save.
std::optional<SaveData> ReadOlderSave(const std::filesystem::path& file, std::string& error) {
  // The error code overload reports a missing or unreachable file through `ec` instead of
  // throwing, and its text becomes the logged reason.
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) {
    error = ec.message();
    return std::nullopt;
  }
  // The limit is 1 << 20, or 1048576 bytes; a file of exactly that size is still read. Testing the
  // size first keeps a huge file out of memory.
  if (size > Save::kLargestSaveFile) {
    error = "it holds " + std::to_string(size) + " bytes";
    return std::nullopt;
  }
  const std::optional<std::string> bytes = engine::ReadFile(file);
  if (!bytes) {
    error = "it cannot be read";
    return std::nullopt;
  }
  // The span only borrows `bytes`, which lives until this function returns; the SaveData that
  // comes back owns its lists.
  return ReadSaveData(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()), &error);
}

}  // namespace

std::string Save::TierKey(int entry) { return kTierKeyPrefix + std::to_string(entry); }
std::string Save::CellKey(int entry) { return kCellKeyPrefix + std::to_string(entry); }

void Save::Start() {
  LoadWithUpgrades();
  InvokeRepeating("SaveToKeeper", kSaveInterval, kSaveInterval, [this] { SaveToKeeper(); });
}

void Save::OnApplicationPause(bool paused) {
  // Only entering the pause saves; coming back from it does nothing.
  if (paused) SaveToKeeper();
}

void Save::OnApplicationQuit() { SaveToKeeper(); }

bool Save::StoreIsNewer() { return StoredInt(kSaveFormat).value_or(0) > kCurrentFormat; }

void Save::LoadWithUpgrades() {
  const int32_t format = ReadStoredCount(kSaveFormat);
  if (format > kCurrentFormat) {
    LoadFromKeeper();
    return;
  }
  // Step i brings format i to i + 1; a step that loads the game itself says so.
  using Step = bool (*)(Save&);
  static constexpr std::array<Step, kCurrentFormat> kSteps = {
      // The import of the older save file, which loads the game from the file or the store.
      [](Save& save) {
        save.CheckIfLoadFromFileAvailable();
        return true;
      },
      // The lifetime statistics and the settings' volumes, notation and full screen: new keys, absent
      // from an older store until counted or chosen.
      [](Save&) { return false; },
  };
  bool loaded = false;
  for (int32_t from = format; from < kCurrentFormat; ++from)
    loaded = kSteps[static_cast<size_t>(from)](*this) || loaded;
  if (loaded) return;
  // The older file was imported by an earlier start; the store holds the game.
  if (OlderSaveFileExists()) engine::Log::Info(kBothSavesLine);
  LoadFromKeeper();
}

void Save::CheckIfLoadFromFileAvailable() {
  if (!OlderSaveFileExists()) {
    LoadFromKeeper();
    return;
  }
  // Absent means no store save yet; a value of another kind is as odd as a number other than 0 or 1.
  const std::optional<int32_t> keeperSave =
      engine::Prefs::HasKey(kKeeperSaveExist) ? StoredInt(kKeeperSaveExist) : std::optional<int32_t>(0);
  if (keeperSave == 0) {
    engine::Log::Info("user have saves in file, but no have keeper saves yet");
    LoadFromFile();
  } else if (keeperSave == 1) {
    engine::Log::Info(kBothSavesLine);
    LoadFromKeeper();
  } else {
    LoadAfterOddKeeperMark(keeperSave ? std::to_string(*keeperSave) : "a value of another kind");
  }
}

void Save::LoadAfterOddKeeperMark(const std::string& mark) {
  if (StoreHoldsGame()) {
    engine::Log::Warning("\"KeeperSaveExist\" holds " + mark + "; the store holds a game and is loaded");
    LoadFromKeeper();
  } else {
    engine::Log::Warning("\"KeeperSaveExist\" holds " + mark + "; the older save file is loaded");
    LoadFromFile();
  }
}

void Save::LoadFromKeeper() {
  // Text of another kind is not empty: it is logged below as a value that does not parse.
  const bool noCoins =
      !engine::Prefs::HasKey(kTotalCoins) || engine::Prefs::GetString(kTotalCoins, std::string(1, '\0')).empty();
  if (noCoins) {
    if (!engine::Prefs::HasKey(kKeeperSaveExist)) return;  // a new game
    engine::Log::Warning("Stored value \"TotalCoins\" is empty beside a saved game; read as 0");
  }
  GameManager* gm = GameManager::Instance();
  if (gm == nullptr) {
    engine::Log::Error("GameManager NULL!!!");
    return;
  }
  gm->TotalCoins = noCoins ? 0 : ReadStoredNumberText(kTotalCoins, gm->TotalCoins);
  // Restored, not earned: straight into the total, as the coins.
  gm->TotalGems = ReadStoredCount(kTotalGems);
  RestoreGold(*gm);
  gm->TotalStars = ReadStoredCount(kTotalStars);
  SetLastUnlockedMinion(ReadStoredIntInRange(kLastUnlockedMinion, 0, kHighestTier, LastUnlockedMinion()));
  RestoreBoard(ReadStoredBoard());
  RestorePlayerLevel();
  // The counters show the restored amounts from the first frame, not from the first earnings.
  UpdateUIWithDelay();
}

void Save::RestoreGold(GameManager& gm) {
  if (!engine::Prefs::HasKey(kTotalGold)) return;
  const int32_t gold = ReadStoredInt(kTotalGold, gm.TotalGold);
  if (gold < 0) LogStoredValueReplaced(kTotalGold, "is negative", std::to_string(kGoldForNegative));
  gm.TotalGold = gold < 0 ? kGoldForNegative : gold;
}

void Save::RestorePlayerLevel() const {
  Levels::LevelsManager* levels = Levels::LevelsManager::Instance();
  if (!levels || !engine::Prefs::HasKey(kCurrLevelPoints)) return;
  const double points = ReadStoredNumberText(kCurrLevelPoints, 0);
  if (std::isfinite(points) && points >= 0) {
    levels->SetCurrentPoints(points);
  } else {
    LogStoredValueReplaced(kCurrLevelPoints, "is not a count", "0");
  }
  levels->SetCurrentLevel(ReadStoredCount(kCurrLevel, Levels::LevelsManager::kTableSize - 1));
}

std::vector<BoardEntry> Save::ReadStoredBoard() const {
  if (!engine::Prefs::HasKey(kAllMinionsCount)) {
    if (!StoredEntryExists(0)) return {};  // a new game
    engine::Log::Warning("Stored value \"AllMinionsCount\" is missing; reading the entries that exist");
    // Every save writes the count, so entries without one may include some left above an earlier,
    // larger board.
    return ReadEntriesThatExist(true);
  }
  const std::optional<int32_t> count = ReadTrustedCount();
  return count ? ReadCountedEntries(*count) : ReadEntriesThatExist(false);
}

// A count that cannot be right (negative, unreadable, more than the board holds) says nothing about
// the entries: nullopt, and the entries speak for themselves.
std::optional<int32_t> Save::ReadTrustedCount() {
  const std::optional<int32_t> count = StoredInt(kAllMinionsCount);
  if (!count) {
    LogStoredValueReplaced(kAllMinionsCount, "is not a whole number", "the entries that exist");
    return std::nullopt;
  }
  if (*count < 0 || *count > Map::kCellCount) {
    engine::Log::Warning("Stored value \"AllMinionsCount\" = " + std::to_string(*count) +
                         " is out of range; reading the entries that exist");
    return std::nullopt;
  }
  return count;
}

std::vector<BoardEntry> Save::ReadCountedEntries(int32_t count) {
  std::vector<BoardEntry> entries;
  for (int32_t i = 0; i < count; ++i) {
    if (!StoredEntryExists(i)) {
      engine::Log::Warning("Stored board entry " + std::to_string(i) + " is missing; skipped");
    } else if (const std::optional<BoardEntry> e = ReadStoredEntry(i)) {
      entries.push_back(*e);
    }
  }
  return entries;
}

// The consecutive entries from 0. An entry on a cell an earlier one holds is dropped when
// `dropOnTakenCell`, else it is restored elsewhere as the board allows.
std::vector<BoardEntry> Save::ReadEntriesThatExist(bool dropOnTakenCell) {
  std::vector<BoardEntry> entries;
  for (int32_t i = 0; i < kMostStoredEntries && StoredEntryExists(i); ++i) {
    const std::optional<BoardEntry> e = ReadStoredEntry(i);
    if (!e) continue;
    if (dropOnTakenCell && CellTaken(entries, e->cellIndex)) {
      engine::Log::Warning("Stored board entry " + std::to_string(i) + " (tier " + std::to_string(e->tier) + ", cell " +
                           std::to_string(e->cellIndex) + ") lies on a cell an earlier entry holds; dropped");
    } else {
      entries.push_back(*e);
    }
  }
  return entries;
}

bool Save::StoredEntryExists(int entry) {
  return engine::Prefs::HasKey(TierKey(entry)) || engine::Prefs::HasKey(CellKey(entry));
}

std::optional<BoardEntry> Save::ReadStoredEntry(int entry) {
  const std::optional<int32_t> tier = StoredInt(TierKey(entry));
  const std::optional<int32_t> cell = StoredInt(CellKey(entry));
  if (tier && cell && TierInRange(*tier) && CellInRange(*cell)) return BoardEntry{*tier, *cell};
  auto shown = [](const std::string& key, const std::optional<int32_t>& v) {
    if (v) return std::to_string(*v);
    return engine::Prefs::HasKey(key) ? "\"" + StoredValueText(key) + "\"" : std::string("missing");
  };
  engine::Log::Warning("Stored board entry " + std::to_string(entry) + " (tier " + shown(TierKey(entry), tier) +
                       ", cell " + shown(CellKey(entry), cell) + ") cannot be restored; skipped");
  return std::nullopt;
}

void Save::LoadFromFile() {
  const std::filesystem::path file = engine::DataFolder::File(kSaveFile);
  std::error_code ec;
  // A missing, oversized or malformed file changes nothing in the managers. Saving stays allowed
  // all the same, and the next save that goes through sets the mark, after which this file is no
  // longer chosen.
  if (std::filesystem::is_regular_file(file, ec)) {
    std::string error;
    if (const std::optional<SaveData> data = ReadOlderSave(file, error)) {
      ApplySaveData(*data);
    } else {
      engine::Log::Warning("The older save file is ignored: " + error);
    }
  }
  CanSave = true;
  Invoke("UpdateUIWithDelay", 1, [this] { UpdateUIWithDelay(); });
  Invoke("UpdateUIWithDelay", 2, [this] { UpdateUIWithDelay(); });
}

void Save::ApplySaveData(const SaveData& data) {
  if (auto* gm = GameManager::Instance()) gm->TotalCoins = data.TotalCoins;
  // Each part of the older save is applied on its own, so a bad tier here is logged and skipped
  // while the board, shop and achievements still follow.
  if (TierInRange(data.LastUnlockedMinionIndex)) {
    SetLastUnlockedMinion(data.LastUnlockedMinionIndex);
  } else {
    engine::Log::Warning("The older save's LastUnlockedMinionIndex " + std::to_string(data.LastUnlockedMinionIndex) +
                         " is out of range; skipped");
  }
  RestoreOlderBoard(data);
  if (data.HowManyWasBoughtLst) ApplyShopPurchases(*data.HowManyWasBoughtLst);
  if (auto* achievements = Achievements::Instance()) {
    // A null or absent list is passed on as an empty one, so any of the three may be empty while
    // the others hold values.
    achievements->RestoreFromOlderSave(data.AchievementsCurrLevelLst.value_or(std::vector<int32_t>{}),
                                       data.AchievementsCurrPointsLst.value_or(std::vector<int32_t>{}),
                                       data.AchievementsRewardAvailableLst.value_or(std::vector<bool>{}));
  }
}

void Save::SaveToKeeper() {
  engine::Log::Info("SaveToKeeper1");
  if (!(engine::Time::timeSinceLevelLoad() > kEarliestSave) || !CanSave) return;
  engine::Log::Info("SaveToKeeper2");
  if (const GameManager* gm = GameManager::Instance()) {
    engine::Prefs::SetString(kTotalCoins, engine::FormatGeneral15(gm->TotalCoins));
    engine::Prefs::SetInt(kTotalGems, WholeGems(gm->TotalGems));
    // Written even at 0, so gun parts spent down to nothing stay spent.
    engine::Prefs::SetInt(kTotalGold, gm->TotalGold);
    engine::Prefs::SetInt(kTotalStars, gm->TotalStars);
  }
  WriteBoard();
  engine::Prefs::SetInt(kKeeperSaveExist, 1);
  engine::Prefs::SetInt(kSaveFormat, kCurrentFormat);
  const Levels::LevelsManager* levels = Levels::LevelsManager::Instance();
  engine::Prefs::SetString(kCurrLevelPoints, engine::FormatGeneral15(levels ? levels->GetCurrentPoints() : 0));
  engine::Prefs::SetInt(kCurrLevel, levels ? levels->GetCurrentLevel() : 0);
  if (const Statistics* statistics = Statistics::Instance()) statistics->Store();
}

// Weapons are numbered from 0 and crates follow on. With 5 weapons and 2 crates the count is first
// 5, then 7, and the crates take entries 5 and 6. Nothing stored marks an entry as a crate, so the
// load passes both kinds to RestoreBoard alike. Entries left from a longer earlier save are not
// deleted; a usable count keeps the load from reaching them.
void Save::WriteBoard() const {
  const MinionsManager* minions = MinionsManager::Instance();
  const CratesManager* cratesManager = CratesManager::Instance();
  std::vector<BoardEntry> weapons = minions ? minions->MinionEntries() : std::vector<BoardEntry>{};
  // Saved weapons still waiting for a free cell stay saved.
  if (minions) weapons.insert(weapons.end(), minions->KeptSavedMinions().begin(), minions->KeptSavedMinions().end());
  engine::Prefs::SetInt(kAllMinionsCount, static_cast<int32_t>(weapons.size()));
  for (size_t i = 0; i < weapons.size(); ++i) {
    engine::Prefs::SetInt(TierKey(static_cast<int>(i)), weapons[i].tier);
    engine::Prefs::SetInt(CellKey(static_cast<int>(i)), weapons[i].cellIndex);
  }
  engine::Prefs::SetInt(kLastUnlockedMinion, LastUnlockedMinion());
  const std::vector<BoardEntry> crates = cratesManager ? cratesManager->CrateEntries() : std::vector<BoardEntry>{};
  engine::Prefs::SetInt(kAllMinionsCount, static_cast<int32_t>(weapons.size() + crates.size()));
  for (size_t j = 0; j < crates.size(); ++j) {
    const int entry = static_cast<int>(weapons.size() + j);
    engine::Prefs::SetInt(TierKey(entry), crates[j].tier);
    engine::Prefs::SetInt(CellKey(entry), crates[j].cellIndex);
  }
}

// There is no wait in here: the delay comes from the Invoke calls in LoadFromFile, while
// LoadFromKeeper calls it directly. If either manager is absent, nothing is shown.
void Save::UpdateUIWithDelay() {
  const GameManager* gm = GameManager::Instance();
  UIManager* ui = UIManager::Instance();
  if (gm == nullptr || ui == nullptr) return;
  ui->DisplayTotalCoins(gm->TotalCoins);
  ui->DisplayTotalGems(gm->TotalGems);
}

// Deletes only the older file; the preference store and its mark stay as they are.
void Save::RemoveSave() {
  const std::filesystem::path file = engine::DataFolder::File(kSaveFile);
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return;
  std::filesystem::remove(file, ec);
  engine::Log::Info("saves removed from file");
}
