#pragma once
// The share sheet: hands a picture with a subject and a message to whatever the player shares with.
#include <filesystem>
#include <string>

namespace platform {

struct ShareRequest {
  std::filesystem::path file;
  std::string subject;
  std::string text;
};

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual void Share(const ShareRequest& request) = 0;

  // The sheet in use: the in-game one until a test chooses another.
  static ShareSheet& Current();
  // Not owned; nullptr restores the in-game sheet.
  static void Use(ShareSheet* sheet);
};

// The player's pictures folder: $XDG_PICTURES_DIR, else what `xdg-user-dir PICTURES` names
// (when it names more than the home folder), else ~/Pictures.
std::filesystem::path PicturesFolder();

}  // namespace platform
