// Lays out coloured runs of text in a box: word wrap at spaces, explicit line breaks, and a
// smaller font when the text does not fit. Knows nothing of fonts beyond the measures it is given.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ui.h"

namespace desktop {

struct FontMeasure {
  // Width in pixels of a piece of text at a font size in pixels.
  std::function<float(std::string_view text, int px)> width;
  // Distance between baselines of two lines at a font size.
  std::function<float(int px)> lineSkip;
};

struct TextLine {
  std::vector<engine::Text::Run> pieces;  // neighbouring pieces differ in colour
  float width = 0;
};

struct TextLayout {
  int px = 0;
  float lineSkip = 0;
  std::vector<TextLine> lines;
  float width = 0;   // the widest line
  float height = 0;  // lines x line skip
  bool fits = false;
};

// Where an alignment puts text across and down its box: 0 left or top, 1 centre, 2 right or bottom.
int AlignmentColumn(engine::Text::Alignment a);
int AlignmentRow(engine::Text::Alignment a);

// Lays the runs out at `px`, shrinking down to `minPx` until they fit `boxWidth` x `boxHeight`
// (a box side of zero or less does not limit). The last line needs only the font size, not a
// whole line skip, so a single line fits a box as tall as its font.
TextLayout LayOutText(const std::vector<engine::Text::Run>& runs, const FontMeasure& measure, int px, int minPx,
                      float boxWidth, float boxHeight);

}  // namespace desktop
