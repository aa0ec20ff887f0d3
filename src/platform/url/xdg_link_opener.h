#pragma once
// Opens links in the player's default programs through xdg-open, started with an argument vector:
// the address is one argument, whatever it holds.
#include "platform/url/link_opener.h"

namespace platform {

class XdgLinkOpener : public LinkOpener {
 public:
  bool Open(std::string_view address) override;
  bool OpenFile(const std::filesystem::path& file) override;
};

// The log line of a refused address; control characters are shown as "?".
std::string RefusedLinkLine(std::string_view address);

}  // namespace platform
