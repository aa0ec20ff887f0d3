#pragma once
// Export and import of the whole game as a save code (save_code.h), from the settings panel. The
// export goes to the clipboard and to a file in exports/ of the data folder, written off the main
// thread. The import reads the clipboard, shows what the code holds and asks; once answered, the
// game is backed up and the scene starts again on the code, which is put in the store as the new
// scene is built, before anything reads it.
#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"
#include "game/scene/save_code.h"
#include "game/ui/game_options.h"

class SaveTransfer : public engine::SingletonBehaviour<SaveTransfer> {
 public:
  static constexpr const char* kExportsFolder = "exports";
  static constexpr const char* kExportedTitle = "Save exported";
  static constexpr const char* kAskTitle = "Import this save?";
  static constexpr const char* kRefusedTitle = "Import refused";
  static constexpr const char* kNoCode = "The clipboard holds no save code";
  static constexpr const char* kCannotWrite = "This game cannot be saved now, so nothing can be imported";
  static constexpr const char* kNoBackup = "No backup of this game could be made, so nothing was imported";

  // The box that tells how an export went, asks before an import, or says why one was refused.
  engine::Ref<engine::GameObject> Box;
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Text> BodyText;
  engine::Ref<engine::GameObject> ImportButton;  // shown while a code waits for the answer
  // OK beneath a word; CANCEL beside IMPORT while a code waits.
  engine::Ref<engine::GameObject> OkButton;
  engine::Ref<engine::Text> OkText;
  static constexpr float kAnswerOffset = 135;
  // The start the imported game makes: the scene it opens in follows these.
  GameOptions options;

  void OnClick_Export();
  void OnClick_Import();
  void OnClick_ConfirmImport();
  void OnClick_Close();
  // Tells the box once the export file is written; starts a confirmed import once no backup is under way.
  void Update() override;
  ~SaveTransfer() override;
  // Until the export file started last is written.
  void WaitForExport();

  // "exports/save-20260601-120000.txt" in the data folder, for a moment of local time.
  static std::filesystem::path ExportFileFor(engine::DateTime localMoment);
  // Puts a confirmed code in the store; the scene builder calls it before anything reads the store.
  static void LandConfirmedImport();

 private:
  void ShowBox(const std::string& title, const std::string& body, bool asks);
  void Refuse(const std::string& why);
  void StartWriting(std::filesystem::path file, std::string code);
  // Backs the game up and starts the scene again on the code; waits while another backup is written.
  void TryStartImport();
  std::string ExportedText() const;

  std::optional<SaveCode> asked_;
  bool confirmed_ = false;
  std::thread writer_;
  std::filesystem::path exportFile_;
  bool clipboardTaken_ = false;
  std::atomic<int> written_ = 0;  // 0 under way, 1 written, -1 failed
  bool writingShown_ = false;
};
