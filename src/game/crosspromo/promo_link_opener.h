#pragma once
// Store pages for the promotion kit where the platform gives no opener of its own: the address is
// logged and kept, and counts as opened.
#include <string>
#include <vector>

#include "platform/url/link_opener.h"

class PromoLinkOpener : public platform::LinkOpener {
 public:
  bool Open(std::string_view address) override;
  std::vector<std::string> opened;
};
