#pragma once
// A save that can be read but not written (a read-only mount, a copied folder, another user's files)
// is played on; the player is told once, on screen and in the log, that nothing will be kept.
#include <filesystem>
#include <string>

#include "engine/component.h"
#include "engine/ui.h"

class ReadOnlyNotice : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> NoticeGO;
  engine::Ref<engine::Text> NoticeText;

  static constexpr const char* kNewerSave = "This save comes from a newer version of the game";
  // "This game cannot be saved: <folder> is read-only".
  static std::string Message(const std::filesystem::path& folder);

  void Start() override;
};
