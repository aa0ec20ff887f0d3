#pragma once
// The desktop's clipboard through SDL, for as long as the window is open.
#include "platform/clipboard/clipboard.h"

namespace desktop {

class SdlClipboard : public platform::Clipboard {
 public:
  bool SetText(std::string_view text) override;
  std::optional<std::string> Text() const override;
};

}  // namespace desktop
