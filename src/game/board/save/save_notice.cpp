/*
 * Puts the store's trouble into words at start, then keeps the disk-full line in step with the
 * store on every frame. Start picks one notice, with trouble ahead of a restored backup, and both
 * it and Update go through Show and Hide, so shown_ is the one record of the text on screen. A
 * hideAt_ of -1 means no time limit.
 */
#include "game/board/save/save_notice.h"

#include "engine/files.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/time.h"

std::string SaveNotice::ReadOnlyMessage(const std::filesystem::path& folder) {
  return "This game cannot be saved: " + folder.string() + " is read-only";
}

std::string SaveNotice::RestoredMessage(const std::string& date) {
  return "Your save was damaged; the backup of " + date + " was restored";
}

std::string SaveNotice::TroubleMessage(engine::StoreTrouble trouble, const std::filesystem::path& folder) {
  switch (trouble) {
    case engine::StoreTrouble::None:
      return {};
    case engine::StoreTrouble::FolderReadOnly:
      return ReadOnlyMessage(folder);
    case engine::StoreTrouble::DiskFull:
      return kDiskFull;
    case engine::StoreTrouble::CannotWrite:
      return "This game cannot be saved: its save file cannot be written";
    case engine::StoreTrouble::CannotRead:
      return "This game cannot be saved: its save file cannot be read";
    case engine::StoreTrouble::NewerFormat:
      return kNewerSave;
  }
  return {};
}

void SaveNotice::Show(const std::string& text) {
  // Update comes here on each frame while the disk is full; without this return the same warning
  // would be logged every frame.
  if (text == shown_) return;
  shown_ = text;
  hideAt_ = -1;
  engine::Log::Warning(text);
  if (NoticeText) NoticeText->text = text;
  if (NoticeGO) NoticeGO->SetActive(true);
}

void SaveNotice::Hide() {
  shown_.clear();
  hideAt_ = -1;
  if (NoticeGO) NoticeGO->SetActive(false);
}

void SaveNotice::Start() {
  const engine::PrefsStore* store = engine::Prefs::Current();
  const std::string trouble = TroubleMessage(store->Trouble(), engine::DataFolder::Get());
  const std::string restored = store->RestoredBackupDate();
  if (!trouble.empty()) {
    Show(trouble);
  } else if (!restored.empty()) {
    Show(RestoredMessage(restored));
    // Must follow Show, which resets hideAt_ to -1; set before it, the time limit would be lost.
    hideAt_ = engine::Time::realtimeSinceStartup() + kRestoredShownFor;
  }
}

void SaveNotice::Update() {
  const bool diskFull = engine::Prefs::Current()->Trouble() == engine::StoreTrouble::DiskFull;
  if (diskFull) {
    Show(kDiskFull);
  } else if (shown_ == kDiskFull) {
    Hide();
  } else if (hideAt_ >= 0 && engine::Time::realtimeSinceStartup() >= hideAt_) {
    Hide();
  }
}
