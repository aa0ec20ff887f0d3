/*
 * Finds both font files once, then serves fonts by weight and pixel size from a small cache.
 * Requests, including those made by the functions Measure returns, pass through Get, which stamps
 * the entry with a rising counter; the lowest stamp is closed when the cache is full. The cache
 * owns the fonts, so callers must neither close them nor hold one across many later requests.
 */
#include "desktop/font_set.h"

#include <algorithm>

#include "desktop/font_locator.h"
#include "engine/log.h"

namespace desktop {

namespace {
constexpr int kMaxPx = 512;
}

std::unique_ptr<FontSet> FontSet::Open(std::string* error) {
  const auto regular = FindDejaVuSans(false);
  const auto bold = FindDejaVuSans(true);
  if (!regular || !bold) {
    if (error)
      *error = std::string("The font DejaVu Sans") + (regular ? " Bold" : "") +
               " was not found; install Debian's fonts-dejavu-core package";
    return nullptr;
  }
  if (!TTF_WasInit() && TTF_Init() != 0) {
    if (error) *error = std::string("SDL_ttf could not start: ") + TTF_GetError();
    return nullptr;
  }
  return std::unique_ptr<FontSet>(new FontSet(*regular, *bold));
}

FontSet::~FontSet() {
  for (auto& [key, sized] : fonts_) TTF_CloseFont(sized.font);
}

TTF_Font* FontSet::Get(bool bold, int px) {
  // Sizes beyond the limits share the entry of the nearest one: 0 is served as 1, and 900 as 512.
  px = std::clamp(px, 1, kMaxPx);
  auto key = std::make_pair(bold, px);
  if (auto it = fonts_.find(key); it != fonts_.end()) {
    it->second.lastUse = ++uses_;
    return it->second.font;
  }
  TTF_Font* font = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), px);
  if (!font) {
    engine::Log::Error(std::string("Could not open the font: ") + TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  // Making room after the open and before the insert means a failed open closes nothing and the
  // new font cannot be picked for closing.
  if (fonts_.size() >= kMostOpen) CloseLeastUsed();
  fonts_[key] = {font, ++uses_};
  return font;
}

void FontSet::CloseLeastUsed() {
  auto oldest = std::min_element(fonts_.begin(), fonts_.end(),
                                 [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
  if (oldest == fonts_.end()) return;
  TTF_CloseFont(oldest->second.font);
  fonts_.erase(oldest);
}

FontMeasure FontSet::Measure(bool bold) {
  FontMeasure m;
  // Holds a bare pointer to this object, which must outlive the returned functions.
  m.width = [this, bold](std::string_view text, int px) -> float {
    TTF_Font* font = Get(bold, px);
    int w = 0, h = 0;
    if (!font || text.empty()) return 0;
    TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h);
    return static_cast<float>(w);
  };
  m.lineSkip = [this, bold](int px) -> float {
    TTF_Font* font = Get(bold, px);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(px);
  };
  return m;
}

}  // namespace desktop
