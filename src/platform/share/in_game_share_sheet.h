#pragma once
// The desktop's share sheet, a panel over the game: the picture and the message, "Save to
// Pictures" (a copy in the player's pictures folder), then "Open" to show the copy, and "Close".
#include <filesystem>
#include <string>

#include "engine/game_object.h"
#include "engine/ui/ui.h"
#include "platform/share/share_sheet.h"

namespace platform {

class InGameShareSheet : public ShareSheet {
 public:
  static constexpr const char* kOverlayPath = "Canvas/Overlay";

  void Share(const ShareRequest& request) override;

  // The panel's buttons.
  void OnClick_Save();
  void OnClick_Open();
  void OnClick_Close();

  // The copy's name in the pictures folder: "idle-armory-<UTC time>.png".
  static std::filesystem::path CopyName();

 private:
  ShareRequest request_;
  std::filesystem::path saved_;
  engine::Ref<engine::GameObject> root_;
  engine::Ref<engine::Text> status_;
  engine::Ref<engine::GameObject> openButton_;
};

}  // namespace platform
