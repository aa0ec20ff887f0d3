/*
 * Passes text to and from SDL's clipboard, reporting failed writes in the log and an unreadable or
 * empty clipboard as no text.
 */
#include "desktop/sdl_clipboard.h"

#include <SDL.h>

#include <string>

#include "engine/log.h"

namespace desktop {

bool SdlClipboard::SetText(std::string_view text) {
  // The view may lack a closing zero, which SDL needs, so it is copied first.
  if (SDL_SetClipboardText(std::string(text).c_str()) == 0) return true;
  engine::Log::Warning(std::string("The clipboard cannot be written: ") + SDL_GetError());
  return false;
}

std::optional<std::string> SdlClipboard::Text() const {
  if (!SDL_HasClipboardText()) return std::nullopt;
  char* text = SDL_GetClipboardText();
  if (text == nullptr) return std::nullopt;
  // SDL's buffer must be released with SDL_free, so the caller gets a copy.
  std::string copy(text);
  SDL_free(text);
  if (copy.empty()) return std::nullopt;
  return copy;
}

}  // namespace desktop
