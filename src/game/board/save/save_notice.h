#pragma once
// One line below the board about the save: that it cannot be kept (a read-only folder, a full disk),
// or that a damaged save came back from its backup. Each notice is logged once as it appears.
#include <filesystem>
#include <string>

#include "engine/singleton_behaviour.h"
#include "engine/store/prefs.h"
#include "engine/ui/ui.h"

class SaveNotice : public engine::SingletonBehaviour<SaveNotice> {
 public:
  static constexpr const char* kDiskFull = "This game cannot be saved: the disk is full";
  static constexpr const char* kNewerSave = "This save comes from a newer version of the game";
  // How long the word about a restored backup stays, in seconds of play.
  static constexpr double kRestoredShownFor = 12;

  engine::Ref<engine::GameObject> NoticeGO;
  engine::Ref<engine::Text> NoticeText;

  // "This game cannot be saved: <folder> is read-only".
  static std::string ReadOnlyMessage(const std::filesystem::path& folder);
  // "Your save was damaged; the backup of <date> was restored".
  static std::string RestoredMessage(const std::string& date);
  // What the player is told about the store's trouble; empty for none.
  static std::string TroubleMessage(engine::StoreTrouble trouble, const std::filesystem::path& folder);

  // Shows `text` in place of any other notice and logs it.
  void Show(const std::string& text);
  void Hide();
  // The text on screen, or empty.
  const std::string& Shown() const { return shown_; }

  void Start() override;
  // A commit that finds the disk full shows its notice; the first one that succeeds again clears it.
  void Update() override;

 private:
  std::string shown_;
  double hideAt_ = -1;
};
