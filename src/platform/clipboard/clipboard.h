#pragma once
// The system clipboard, for text the player carries to another program or machine. The window puts
// in the desktop's clipboard; until then (a headless run, a test) one held in memory serves.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // False when the text could not be put there.
  virtual bool SetText(std::string_view text) = 0;
  // Nothing when the clipboard holds no text.
  virtual std::optional<std::string> Text() const = 0;

  static Clipboard& Current();
  // Not owned; nullptr goes back to the one in memory.
  static void Use(Clipboard* clipboard);
};

class MemoryClipboard : public Clipboard {
 public:
  bool SetText(std::string_view text) override;
  std::optional<std::string> Text() const override;

 private:
  std::optional<std::string> text_;
};

}  // namespace platform
