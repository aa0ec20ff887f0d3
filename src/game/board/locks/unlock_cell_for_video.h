#pragma once
// Four cells of the board start locked under a cover. Every rewarded video the player watches counts
// toward all of them; each opens once its count reaches its need.
#include <array>
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/ui/ui.h"

class Cell;

class UnlockCellForVideo : public engine::Behaviour {
 public:
  static constexpr int kLockableCells = 4;
  // Counts that open a cell at start whatever its need.
  static constexpr int32_t kOpenAtStartCount = 50;
  static constexpr const char* kSuccessText = "SUCCESS\n";

  std::array<engine::Ref<Cell>, kLockableCells> Cells;
  std::array<engine::Ref<engine::GameObject>, kLockableCells> lockedCells;
  std::array<engine::Ref<engine::Text>, kLockableCells> videosText;
  std::string rewardSprite;
  std::array<int32_t, kLockableCells> needVideos{1, 2, 5, 10};
  std::array<int32_t, kLockableCells> watchedVideos{0, 0, 0, 0};
  int32_t fieldNumber = 0;

  // "LockedCell_" + number + "_Videos".
  static constexpr const char* kVideosKeyPrefix = "LockedCell_";
  static constexpr const char* kVideosKeySuffix = "_Videos";
  static std::string VideosKey(int field);

  void Awake() override;
  void Start() override;

  void UnlockCell(int field);
  // A weapon saved in a locked cell proves the cell was open: it opens again, counted as paid for.
  void OpenCellOfSavedMinion(const Cell& cell);
  void CheckCells();
  void OnClick_Watch(int number);
  void OnVideoWatched();
  void OnAnyVideoWatched();
  void MakeLockedCellsSmaller();
  // Makes the covers of the cells still locked visible.
  void ShowLockedCells();
  void OnSimpleVersionInit() {}

  bool IsOpen(int field) const { return InRange(field) && opened_[static_cast<size_t>(field)]; }

 private:
  static bool InRange(int field) { return field >= 0 && field < kLockableCells; }
  static bool OnTablet();
  // The counts written after earlier videos.
  void ReadStoredCounts();
  void DisplayCount(int field);
  int OpenCount() const;

  std::array<bool, kLockableCells> opened_{false, false, false, false};
};
