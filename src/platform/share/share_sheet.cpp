/*
 * Selects the share sheet in use and works out where saved pictures go.
 */
#include "platform/share/share_sheet.h"

#include <cstdlib>

#include "platform/process/process_runner.h"
#include "platform/share/in_game_share_sheet.h"

namespace platform {

namespace {
ShareSheet* g_chosen = nullptr;

// The program's answer ends in a line break, which would otherwise become part of the folder name.
std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  return text;
}
}  // namespace

ShareSheet& ShareSheet::Current() {
  static InGameShareSheet inGame;
  return g_chosen ? *g_chosen : inGame;
}

void ShareSheet::Use(ShareSheet* sheet) { g_chosen = sheet; }

std::filesystem::path PicturesFolder() {
  // A relative value is ignored and the search goes on.
  if (const char* dir = std::getenv("XDG_PICTURES_DIR"); dir && *dir == '/') return dir;
  const char* homeVar = std::getenv("HOME");
  const std::filesystem::path home = homeVar && *homeVar ? homeVar : "/tmp";
  std::string output;
  // A missing program or a timeout gives an empty result, which is not equal to 0, so the default
  // folder is used.
  if (ProcessRunner::Current().Run({"xdg-user-dir", "PICTURES"}, &output) == 0) {
    const std::filesystem::path named = Trimmed(output);
    // Without a configured folder it answers the home folder itself.
    if (named.is_absolute() && named.lexically_normal() != home.lexically_normal()) return named;
  }
  return home / "Pictures";
}

}  // namespace platform
