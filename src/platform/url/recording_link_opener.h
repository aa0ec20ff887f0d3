#pragma once
// An opener that only remembers (tests, headless runs): what the desktop opener would have opened.
#include <string>
#include <vector>

#include "platform/url/link_opener.h"

namespace platform {

class RecordingLinkOpener : public LinkOpener {
 public:
  bool Open(std::string_view address) override;
  bool OpenFile(const std::filesystem::path& file) override;

  std::vector<std::string> opened;  // addresses and files, in order
  std::vector<std::string> refused;
};

}  // namespace platform
