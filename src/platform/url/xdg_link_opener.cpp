/*
 * Checks an address or a file, then hands it to xdg-open through the process runner; true means
 * that the runner reported a start.
 */
#include "platform/url/xdg_link_opener.h"

#include <cctype>
#include <system_error>

#include "engine/log.h"
#include "platform/process/process_runner.h"

namespace platform {

std::string RefusedLinkLine(std::string_view address) {
  std::string shown;
  // The cut keeps a long address from flooding the log; substr accepts shorter ones.
  for (char c : address.substr(0, 200)) shown += std::iscntrl(static_cast<unsigned char>(c)) ? '?' : c;
  return "Refused to open a link that is not http, https or mailto: " + shown;
}

bool XdgLinkOpener::Open(std::string_view address) {
  if (!IsOpenableAddress(address)) {
    engine::Log::Warning(RefusedLinkLine(address));
    return false;
  }
  if (!ProcessRunner::Current().Start({"xdg-open", std::string(address)})) {
    engine::Log::Warning("Could not open the link: xdg-open did not start");
    return false;
  }
  return true;
}

bool XdgLinkOpener::OpenFile(const std::filesystem::path& file) {
  std::error_code ec;
  // The error_code overload turns a failed lookup into false instead of an exception.
  if (!file.is_absolute() || !std::filesystem::is_regular_file(file, ec)) {
    engine::Log::Warning("No file to open: " + file.string());
    return false;
  }
  return ProcessRunner::Current().Start({"xdg-open", file.string()});
}

}  // namespace platform
