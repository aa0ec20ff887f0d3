/*
 * At start, asks the preferences whether they are read-only, shows or hides the notice to match,
 * and if so logs and displays one message.
 */
#include "game/board/save/read_only_notice.h"

#include "engine/files.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "game/board/save/save.h"

std::string ReadOnlyNotice::Message(const std::filesystem::path& folder) {
  return "This game cannot be saved: " + folder.string() + " is read-only";
}

void ReadOnlyNotice::Start() {
  const bool readOnly = engine::Prefs::Current()->ReadOnly();
  if (NoticeGO) NoticeGO->SetActive(readOnly);
  if (!readOnly) return;
  // A store in a newer format is named as the cause ahead of the folder.
  const std::string message = Save::StoreIsNewer() ? kNewerSave : Message(engine::DataFolder::Get());
  engine::Log::Warning(message);
  if (NoticeText) NoticeText->text = message;
}
