#pragma once
// A share sheet for tests: remembers each request.
#include <vector>

#include "platform/share/share_sheet.h"

namespace platform {

class RecordingShareSheet : public ShareSheet {
 public:
  void Share(const ShareRequest& request) override { requests.push_back(request); }
  std::vector<ShareRequest> requests;
};

}  // namespace platform
