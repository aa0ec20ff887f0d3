#pragma once
// Opens an outside address (a store page, a web page, a mail draft) in the player's own programs.
// Only http, https and mailto addresses are opened; anything else is refused with a log line.
#include <string>
#include <string_view>

namespace platform {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // True when the opener was started for the address.
  virtual bool Open(std::string_view address) = 0;
};

// Whether an address may be handed to an opener at all.
bool IsOpenableAddress(std::string_view address);

}  // namespace platform
