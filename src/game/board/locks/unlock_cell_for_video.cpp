/*
 * Keeps a count of watched videos for each lockable cell in the preferences and opens a cell once
 * its count reaches its need. Start loads the counts, then opens what they already paid for. Later
 * a tap stores the field number and asks for a video, and OnVideoWatched has the counts raised,
 * stored and checked again. Each path opens cells through UnlockCell, where opened_ makes a second
 * call for the same cell do nothing.
 */
#include "game/board/locks/unlock_cell_for_video.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/store/prefs.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/clicker.h"
#include "game/board/grid/map_settings.h"
#include "game/board/save/stored_value.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/monetisation/ads_manager.h"
#include "game/monetisation/video_watched_effect.h"
#include "game/services/analytics_manager.h"

std::string UnlockCellForVideo::VideosKey(int field) {
  return kVideosKeyPrefix + std::to_string(field) + kVideosKeySuffix;
}

void UnlockCellForVideo::Awake() {
  if (auto* ads = AdsManager::Instance()) ads->SetUnlockCellForVideo(this);
}

void UnlockCellForVideo::Start() {
  ReadStoredCounts();
  for (int i = 0; i < kLockableCells; ++i) {
    DisplayCount(i);
    // A count of 50 or more opens the cell even where its need is set higher; CheckCells handles
    // the ordinary case.
    if (watchedVideos[static_cast<size_t>(i)] >= kOpenAtStartCount) UnlockCell(i);
  }
  // The videos counted in earlier runs keep the cells they paid for open.
  CheckCells();
}

void UnlockCellForVideo::ReadStoredCounts() {
  for (int i = 0; i < kLockableCells; ++i) watchedVideos[static_cast<size_t>(i)] = ReadStoredCount(VideosKey(i));
}

bool UnlockCellForVideo::OnTablet() {
  const MapSettings* settings = MapSettings::Instance();
  return settings && (settings->DeviceType == DeviceType::Tablet || settings->DeviceType == DeviceType::iPad);
}

void UnlockCellForVideo::UnlockCell(int field) {
  if (!InRange(field) || IsOpen(field)) return;
  // Returning before opened_ is set keeps IsOpen false on a tablet, so this cell never adds to
  // OpenCount, however high its count.
  if (field == 3 && OnTablet()) return;
  const auto i = static_cast<size_t>(field);
  opened_[i] = true;
  if (Cell* cell = Cells[i].get()) cell->IsEmpty = true;
  if (engine::GameObject* cover = lockedCells[i].get()) {
    // Off the cell at once, so that the cell counts as empty in this very frame.
    cover->SetParent(nullptr);
    engine::Destroy(cover);
  }
}

void UnlockCellForVideo::OpenCellOfSavedMinion(const Cell& cell) {
  for (int i = 0; i < kLockableCells; ++i) {
    const auto k = static_cast<size_t>(i);
    if (Cells[k].get() != &cell || IsOpen(i)) continue;
    if (i == 3 && OnTablet()) return;
    engine::Log::Warning("Cell " + std::to_string(cell.CellIndex) + " holds a saved weapon; it opens");
    // The count is raised to the need but never lowered, and stored so that the next Start opens
    // the cell by itself: with a need of 5, a 2 becomes 5 and a 7 stays 7.
    watchedVideos[k] = std::max(watchedVideos[k], needVideos[k]);
    engine::Prefs::SetInt(VideosKey(i), watchedVideos[k]);
    DisplayCount(i);
    UnlockCell(i);
    return;
  }
}

void UnlockCellForVideo::CheckCells() {
  for (int i = 0; i < kLockableCells; ++i) {
    const auto k = static_cast<size_t>(i);
    if (watchedVideos[k] >= needVideos[k]) UnlockCell(i);
  }
}

void UnlockCellForVideo::OnClick_Watch(int number) {
  // A tap meant for the tutorial's own buttons, which lie over the covers, starts no video.
  if (!TutorialManager::Finished()) {
    engine::Log::Info("Locked cells: no video before the tutorial is over");
    return;
  }
  fieldNumber = number;
  if (auto* ads = AdsManager::Instance()) ads->ShowRewardedVideo(VideoType::UnlockCell);
}

void UnlockCellForVideo::OnVideoWatched() {
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::Video_RewardedShownCell);
  // The counts must rise before the message is built, so that it shows the new value: a count of 1
  // with a need of 2 reads "2/2". A field number out of range costs only the message, not the
  // counting.
  OnAnyVideoWatched();
  if (!InRange(fieldNumber)) return;
  const auto k = static_cast<size_t>(fieldNumber);
  const std::string message = kSuccessText + std::to_string(watchedVideos[k]) + "/" + std::to_string(needVideos[k]);
  if (auto* effect = Features::VideoWatchedEffect::Instance()) effect->ShowEffect(message, rewardSprite, [] {});
}

void UnlockCellForVideo::OnAnyVideoWatched() {
  for (int i = 0; i < kLockableCells; ++i) {
    const auto k = static_cast<size_t>(i);
    // A count that has met its need stops here, so its label never runs past it: from zero, with
    // needs 1, 2, 5 and 10, three videos give 1/1, 2/2, 3/5 and 3/10.
    if (watchedVideos[k] >= needVideos[k]) continue;
    watchedVideos[k] += 1;
    engine::Prefs::SetInt(VideosKey(i), watchedVideos[k]);
    DisplayCount(i);
  }
  // CheckCells does not report what it opened, so the number of open cells is compared before and
  // after it.
  const int openBefore = OpenCount();
  CheckCells();
  // A cell that opens is a free cell: the drop timer, stopped on a full board, runs again.
  if (OpenCount() > openBefore)
    if (auto* clicker = Clicker::Instance()) clicker->StartTimer();
}

int UnlockCellForVideo::OpenCount() const {
  int open = 0;
  for (int i = 0; i < kLockableCells; ++i) open += IsOpen(i) ? 1 : 0;
  return open;
}

void UnlockCellForVideo::MakeLockedCellsSmaller() {
  for (const auto& cover : lockedCells)
    if (cover) cover->transform().localScale = {0.8f, 0.8f};
}

void UnlockCellForVideo::ShowLockedCells() {
  for (int i = 0; i < kLockableCells; ++i)
    if (engine::GameObject* cover = lockedCells[static_cast<size_t>(i)].get(); cover && !IsOpen(i))
      cover->SetActive(true);
}

void UnlockCellForVideo::DisplayCount(int field) {
  const auto k = static_cast<size_t>(field);
  if (engine::Text* text = videosText[k].get())
    text->text = std::to_string(watchedVideos[k]) + "/" + std::to_string(needVideos[k]);
}
