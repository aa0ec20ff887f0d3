#pragma once
// Keeps the board and the totals in the preference store: every 20 s, at pause and at quit, and
// reads them back before the first frame. An older save file is read once, while the store holds
// no save of its own.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/singleton_behaviour.h"
#include "game/board/grid/board_entry.h"

class GameManager;
struct SaveData;

class Save : public engine::SingletonBehaviour<Save> {
 public:
  static constexpr const char* kSaveFile = "/savedata.dat";
  static constexpr const char* kTotalCoins = "TotalCoins";
  static constexpr const char* kTotalGems = "TotalGems";
  static constexpr const char* kTotalGold = "TotalGold";
  static constexpr const char* kTotalStars = "TotalStars";
  static constexpr const char* kAllMinionsCount = "AllMinionsCount";
  static constexpr const char* kTierKeyPrefix = "AllMinionsIndexes";
  static constexpr const char* kCellKeyPrefix = "AllMinionsCellsIndexes";
  static constexpr const char* kLastUnlockedMinion = "LastUnlockedMinion";
  static constexpr const char* kKeeperSaveExist = "KeeperSaveExist";
  static constexpr const char* kCurrLevelPoints = "CurrLevelPoints";
  static constexpr const char* kCurrLevel = "CurrLevel";
  // The layout of the store as a whole number; absent in stores from before it was kept.
  static constexpr const char* kSaveFormat = "SaveFormat";
  // 0: no number yet; the store may still have an older save file to import.
  // 1: the layout of the game before its statistics.
  // 2: the lifetime statistics and their income history; the settings' volumes, notation and full screen.
  static constexpr int32_t kCurrentFormat = 2;
  // Entries read when "AllMinionsCount" cannot be trusted: far more than a board holds.
  static constexpr int32_t kMostStoredEntries = 256;
  static constexpr float kSaveInterval = 20;
  // Saves asked for earlier than this after the scene loaded are skipped.
  static constexpr double kEarliestSave = 3;
  // An older save is a few hundred bytes; anything far larger is not one.
  static constexpr uintmax_t kLargestSaveFile = 1 << 20;

  bool CanSave = true;

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // Brings the store from its format up to the current one, step by step, and loads the game.
  void LoadWithUpgrades();
  // A store written by a newer game is played as it is and never written.
  static bool StoreIsNewer();
  void CheckIfLoadFromFileAvailable();
  // "KeeperSaveExist" neither 0 nor 1 beside an older file: the store when it holds a game, else the file.
  void LoadAfterOddKeeperMark(const std::string& mark);
  // The store load. A store without "TotalCoins" holds no save: a new game.
  void LoadFromKeeper();
  // The older file, when it exists; then saving is allowed and the totals are shown again.
  void LoadFromFile();
  // The store save: the totals, the board (weapons first, then crates) and the progress.
  void SaveToKeeper();
  void UpdateUIWithDelay();
  void RemoveSave();

  // "AllMinionsIndexes3", "AllMinionsCellsIndexes3".
  static std::string TierKey(int entry);
  static std::string CellKey(int entry);

 private:
  std::vector<BoardEntry> ReadStoredBoard() const;
  static std::optional<int32_t> ReadTrustedCount();
  static std::vector<BoardEntry> ReadCountedEntries(int32_t count);
  static std::vector<BoardEntry> ReadEntriesThatExist(bool dropOnTakenCell);
  static bool StoredEntryExists(int entry);
  static std::optional<BoardEntry> ReadStoredEntry(int entry);
  // Gun parts; a negative count is read as 65000.
  static void RestoreGold(GameManager& gm);
  // The player level and its points, when the store holds them.
  void RestorePlayerLevel() const;
  void ApplySaveData(const SaveData& data);
  void WriteBoard() const;
};
