#pragma once
// Opens an outside address (a store page, a web page, a mail draft) in the player's own programs.
// Only http, https and mailto addresses are opened; anything else is refused with a log line.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // True when the opener was started for the address.
  virtual bool Open(std::string_view address) = 0;
  // Shows a file the game itself wrote (a saved picture) in the player's viewer.
  virtual bool OpenFile(const std::filesystem::path& file);

  // The opener in use; xdg-open until a test or a headless run chooses another.
  static LinkOpener& Current();
  // Not owned; nullptr restores the desktop opener.
  static void Use(LinkOpener* opener);
};

// Whether an address may be handed to an opener at all.
bool IsOpenableAddress(std::string_view address);

}  // namespace platform
