// DejaVu Sans, regular and bold, opened at the pixel sizes the texts ask for.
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

  TTF_Font* Get(bool bold, int px);
  FontMeasure Measure(bool bold);

 private:
  FontSet(std::string regular, std::string bold) : regularPath_(std::move(regular)), boldPath_(std::move(bold)) {}
  std::string regularPath_, boldPath_;
  std::map<std::pair<bool, int>, TTF_Font*> fonts_;
};

}  // namespace desktop
