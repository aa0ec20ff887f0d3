/*
 * Keeps text in memory until Use installs another clipboard; Current reads that pointer on each
 * call, so a replacement must outlive its use.
 */
#include "platform/clipboard/clipboard.h"

namespace platform {

namespace {
Clipboard* g_chosen = nullptr;
}  // namespace

bool MemoryClipboard::SetText(std::string_view text) {
  text_ = std::string(text);
  return true;
}

std::optional<std::string> MemoryClipboard::Text() const { return text_; }

Clipboard& Clipboard::Current() {
  static MemoryClipboard memory;
  return g_chosen ? *g_chosen : memory;
}

void Clipboard::Use(Clipboard* clipboard) { g_chosen = clipboard; }

}  // namespace platform
