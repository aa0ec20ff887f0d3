/*
 * Logs and remembers each request instead of starting a program, but applies the desktop opener's
 * address check, so a refused link returns false here too.
 */
#include "platform/url/recording_link_opener.h"

#include "engine/log.h"
#include "platform/url/xdg_link_opener.h"

namespace platform {

bool RecordingLinkOpener::Open(std::string_view address) {
  if (!IsOpenableAddress(address)) {
    engine::Log::Warning(RefusedLinkLine(address));
    refused.emplace_back(address);
    return false;
  }
  engine::Log::Info("Open link: " + std::string(address));
  opened.emplace_back(address);
  return true;
}

bool RecordingLinkOpener::OpenFile(const std::filesystem::path& file) {
  engine::Log::Info("Open file: " + file.string());
  opened.push_back(file.string());
  return true;
}

}  // namespace platform
