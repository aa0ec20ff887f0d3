/*
 * Runs export and import as steps spread over clicks, frames and a scene change. An export saves
 * the board, encodes it on the calling thread and hands only the file to a worker, whose result
 * comes back through written_ and is shown by Update. An import keeps the decoded code in asked_
 * until the answer, sets confirmed_, and tries again from Update while a backup runs. The code
 * then moves to Confirmed(), and LandConfirmedImport puts it in the store during the next scene's
 * build. confirmed_ is true only while asked_ holds a code.
 */
#include "game/scene/save_transfer.h"

#include <cstdio>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/store/prefs.h"
#include "engine/store/prefs_backups.h"
#include "game/board/save/save.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/game_math.h"
#include "game/board/state/utilities.h"
#include "game/config/first_scene.h"
#include "game/config/simple_version.h"
#include "game/progression/collection/items_collection.h"
#include "game/scene/save_code_store.h"
#include "platform/clipboard/clipboard.h"

namespace {

constexpr engine::LogCategory kSave{"save"};

// Static and not a member, because the code has to outlive the component that took it: a scene
// change lies between TryStartImport filling it and LandConfirmedImport emptying it.
std::optional<SaveCode>& Confirmed() {
  static std::optional<SaveCode> code;
  return code;
}

// The rarity levels as the collection plays them, else as its file holds them.
std::vector<int32_t> PlayedRarityLevels() {
  if (const auto* collection = MinionsCollection::ItemsCollection::Existing()) return collection->rarityLevelsList;
  return ReadRarityFile();
}

std::string SummaryText(const SaveCodeSummary& summary) {
  return "Coins: " + Utilities::NiceCurrencyFormat(summary.coins) +
         "\nHighest tier ever: " + std::to_string(summary.highestTier) + "\nTanks: " + std::to_string(summary.tanks) +
         "\nLevel: " + std::to_string(summary.level) + "\nMade: " + summary.made +
         "\n\nThis game is backed up first, then replaced.";
}

bool CodeChoosesSimplified(const SaveCode& code) {
  const auto found = code.values.find(Configuration::SimpleVersion::kStoredKey);
  const int* choice = found == code.values.end() ? nullptr : std::get_if<int>(&found->second);
  return choice && *choice == 1;
}

}  // namespace

std::filesystem::path SaveTransfer::ExportFileFor(engine::DateTime localMoment) {
  // The name takes 24 characters and a final zero, as in save-20260601-120000.txt, so 40 is enough
  // for four-digit years. Two exports within one second get the same name.
  char name[40];
  std::snprintf(name, sizeof name, "save-%04d%02d%02d-%02d%02d%02d.txt", localMoment.Year(), localMoment.Month(),
                localMoment.Day(), localMoment.Hour(), localMoment.Minute(), localMoment.Second());
  return engine::DataFolder::Get() / kExportsFolder / name;
}

void SaveTransfer::OnClick_Export() {
  SoundManager::Play(Sounds::ButtonClick);
  // The board as it stands now, not as the last periodic save left it.
  if (Save* save = Save::Existing()) save->SaveToKeeper();
  const std::string code = EncodeSaveCode(SaveCodeOfStore(*engine::Prefs::Current(), PlayedRarityLevels()));
  clipboardTaken_ = platform::Clipboard::Current().SetText(code);
  StartWriting(ExportFileFor(engine::Clock::Current().Now()), code);
  ShowBox(kExportedTitle, ExportedText(), false);
}

void SaveTransfer::StartWriting(std::filesystem::path file, std::string code) {
  // The last writer is joined first: assigning to a std::thread that is still joinable ends the
  // program, and a late writer would store its result over the 0 set below.
  WaitForExport();
  exportFile_ = std::move(file);
  written_ = 0;
  writingShown_ = false;
  // The worker has its own copies of path and text and touches only written_ through `this`, which
  // the destructor's join keeps alive until then.
  writer_ = std::thread([this, file = exportFile_, code = std::move(code)] {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const bool written = !ec && engine::WriteFileAtomic(file, code + "\n");
    if (written) {
      engine::Log::Info(kSave, "Save exported to " + file.string());
    } else {
      engine::Log::Warning(kSave, "Save export could not write " + file.string());
    }
    written_ = written ? 1 : -1;
  });
}

std::string SaveTransfer::ExportedText() const {
  const std::string where = std::string(kExportsFolder) + "/" + exportFile_.filename().string();
  const std::string clipboard =
      clipboardTaken_ ? "The save code is on the clipboard" : "The save code could not be put on the clipboard";
  switch (written_.load()) {
    case 0:
      return clipboard + ".\nWriting " + where + "…";
    case 1:
      return clipboard + "\nand in " + where + ".\n\nImport it on another machine\nwith Settings, Import save.";
    default:
      return clipboard + ";\n" + where + " could not be written.";
  }
}

void SaveTransfer::Update() {
  if (confirmed_) TryStartImport();
  if (writingShown_ || written_ == 0) return;
  writingShown_ = true;
  WaitForExport();
  // The title tells whether the box still shows the export; by now it may ask about an import or
  // be closed, and then its text is left alone.
  if (Box && Box->activeSelf() && TitleText && TitleText->text == kExportedTitle && BodyText)
    BodyText->text = ExportedText();
}

SaveTransfer::~SaveTransfer() { WaitForExport(); }

void SaveTransfer::WaitForExport() {
  if (writer_.joinable()) writer_.join();
}

void SaveTransfer::OnClick_Import() {
  SoundManager::Play(Sounds::ButtonClick);
  const std::optional<std::string> text = platform::Clipboard::Current().Text();
  if (!text) {
    Refuse(kNoCode);
    return;
  }
  ReadSaveCode read = DecodeSaveCode(*text);
  if (!read.code) {
    Refuse(read.refusal);
    return;
  }
  asked_ = std::move(read.code);
  ShowBox(kAskTitle, SummaryText(SummaryOf(*asked_)), true);
}

void SaveTransfer::OnClick_ConfirmImport() {
  if (!asked_ || confirmed_) return;
  SoundManager::Play(Sounds::ButtonClick);
  confirmed_ = true;
  TryStartImport();
}

// Each early return leaves the running game in place. The refusals drop the code, while a backup
// under way leaves confirmed_ set, so that Update calls again on a later frame. The board goes to
// the store and the store to disk before StartBackup, or the backup would lack the latest play.
void SaveTransfer::TryStartImport() {
  engine::PrefsStore& store = *engine::Prefs::Current();
  if (store.ReadOnly()) {
    Refuse(kCannotWrite);
    return;
  }
  // The daily copy takes a moment; the import waits for it rather than the frame for the disk.
  if (store.BackupUnderWay()) return;
  if (Save* save = Save::Existing()) save->SaveToKeeper();
  if (!engine::Prefs::Save()) {
    Refuse(kCannotWrite);
    return;
  }
  // The backup holds this game as it was committed just now, whatever the import does next.
  if (!engine::Prefs::StartBackup()) {
    Refuse(kNoBackup);
    return;
  }
  engine::Log::Info(
      kSave, "Save import: this game is backed up; the code made " + SummaryOf(*asked_).made + " starts in its place");
  // Cleared only now, after the old board's last SaveToKeeper; a refusal above has to leave saving
  // as it was.
  if (Save* save = Save::Existing()) save->CanSave = false;
  const bool simple = Configuration::StartsSimplified(options, CodeChoosesSimplified(*asked_));
  Confirmed() = std::move(asked_);
  // Moving from an optional leaves it engaged with a moved-from value, so it has to be emptied as
  // well.
  asked_.reset();
  confirmed_ = false;
  engine::SceneManager::LoadScene(simple ? kSimpleScene : kMainScene);
}

void SaveTransfer::OnClick_Close() {
  asked_.reset();
  confirmed_ = false;
  if (Box) Box->SetActive(false);
  SoundManager::Play(Sounds::ClosePanel);
}

void SaveTransfer::LandConfirmedImport() {
  if (!Confirmed()) return;
  const SaveCode code = std::move(*Confirmed());
  // Emptied so that the next scene build returns at the check above instead of landing a
  // moved-from code.
  Confirmed().reset();
  PutSaveCodeInStore(code, *engine::Prefs::Current());
  if (!engine::Prefs::Save()) engine::Log::Error(kSave, "Save import: the store could not be written");
  if (!WriteRarityFile(code.rarityLevels))
    engine::Log::Error(kSave, "Save import: the rarity levels could not be written");
  GameMath::ForgetRarityFactors();
  engine::Log::Info(kSave, "Save import: the game of " + SummaryOf(code).made + " starts");
}

void SaveTransfer::ShowBox(const std::string& title, const std::string& body, bool asks) {
  if (TitleText) TitleText->text = title;
  if (BodyText) BodyText->text = body;
  if (ImportButton) ImportButton->SetActive(asks);
  // IMPORT stands at -135, so CANCEL goes to 135; with both 240 wide, that leaves 30 between them.
  // OK alone is centred at 0.
  if (OkButton) OkButton->transform().anchoredPosition.x = asks ? kAnswerOffset : 0;
  if (OkText) OkText->text = asks ? "CANCEL" : "OK";
  if (Box) Box->SetActive(true);
}

void SaveTransfer::Refuse(const std::string& why) {
  asked_.reset();
  confirmed_ = false;
  engine::Log::Warning(kSave, "Save import refused: " + why);
  ShowBox(kRefusedTitle, why + ".\n\nNothing was changed.", false);
}
