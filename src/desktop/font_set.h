// DejaVu Sans, regular and bold, opened at the pixel sizes the texts ask for. Each open size holds
// some 200 KB of font tables, and a text shrinking to fit its box tries many sizes, so only the
// sizes used last stay open.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "desktop/text_layout.h"

namespace desktop {

class FontSet {
 public:
  // nullptr and an error line naming the missing font when DejaVu Sans is not installed.
  static std::unique_ptr<FontSet> Open(std::string* error);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // The font at this size; it stays open at least until kMostOpen other sizes have been asked for.
  TTF_Font* Get(bool bold, int px);
  FontMeasure Measure(bool bold);

  size_t openCount() const { return fonts_.size(); }
  static constexpr size_t kMostOpen = 8;

 private:
  FontSet(std::string regular, std::string bold) : regularPath_(std::move(regular)), boldPath_(std::move(bold)) {}
  std::string regularPath_, boldPath_;
  struct Sized {
    TTF_Font* font = nullptr;
    unsigned long lastUse = 0;
  };
  void CloseLeastUsed();

  std::map<std::pair<bool, int>, Sized> fonts_;
  unsigned long uses_ = 0;
};

}  // namespace desktop
