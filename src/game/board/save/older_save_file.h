#pragma once
// The older save file "/savedata.dat": one SaveData object written with the .NET binary object
// serialisation format, read from its object graph.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct SaveData {
  double TotalCoins = 0;
  double CPS = 0;
  // A null board list reads as an empty board.
  std::vector<int32_t> AllMinionsIndexes;
  std::vector<int32_t> AllMinionsCellsIndexes;
  int32_t CurrentLevel = 0;
  int32_t CurrentLevelProgress = 0;
  int32_t LastUnlockedMinionIndex = 0;
  // Members that older files may lack or hold as null.
  std::optional<std::vector<int32_t>> HowManyWasBoughtLst;
  std::optional<int32_t> MysteryBoxesCount;
  std::optional<std::vector<int32_t>> AchievementsCurrLevelLst;
  std::optional<std::vector<int32_t>> AchievementsCurrPointsLst;
  std::optional<std::vector<bool>> AchievementsRewardAvailableLst;
};

// Returns nullopt and, when `error` is given, a one-line reason for any stream that is not a
// complete, consistent SaveData object.
std::optional<SaveData> ReadSaveData(std::span<const uint8_t> bytes, std::string* error);
