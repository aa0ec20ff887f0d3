/*
 * Breaks coloured runs into word, space and line break tokens, then fills lines greedily from left
 * to right. LayOutText makes the tokens once and repeats LayOutAt with smaller fonts until Fits
 * accepts the result or the smallest size is reached. Widths and line skips come from the caller's
 * measure functions, so they are asked again at every size.
 */
#include "desktop/text_layout.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

constexpr float kTolerance = 1;  // pixels of rounding a measure may be off

struct Token {
  enum class Kind { Word, Space, Break } kind;
  std::string text;
  engine::Color color;
};

// Runs do not merge here: a gap or word that crosses a run boundary gives two tokens. Tabs become
// single spaces, and each newline is a token of its own, so two in a row leave an empty line.
std::vector<Token> Tokenize(const std::vector<engine::Text::Run>& runs) {
  std::vector<Token> tokens;
  for (const auto& run : runs) {
    size_t i = 0;
    while (i < run.text.size()) {
      const char c = run.text[i];
      if (c == '\n') {
        tokens.push_back({Token::Kind::Break, {}, run.color});
        ++i;
        continue;
      }
      const bool space = c == ' ' || c == '\t';
      size_t j = i;
      while (j < run.text.size() && run.text[j] != '\n' && (run.text[j] == ' ' || run.text[j] == '\t') == space) ++j;
      std::string piece = run.text.substr(i, j - i);
      if (space) std::replace(piece.begin(), piece.end(), '\t', ' ');
      // A word split by a colour change stays one word: LayOutAt wraps neighbouring word tokens together.
      tokens.push_back({space ? Token::Kind::Space : Token::Kind::Word, std::move(piece), run.color});
      i = j;
    }
  }
  return tokens;
}

// Joins text to the last piece when the colour is the same, which keeps neighbouring pieces
// different in colour and the number of pieces to draw small.
void Append(TextLine& line, const std::string& text, engine::Color color) {
  if (!line.pieces.empty() && line.pieces.back().color == color)
    line.pieces.back().text += text;
  else
    line.pieces.push_back({text, color});
}

// Words that touch (no space between) wrap together.
struct WordGroup {
  // These point into the token vector, which must stay unchanged while a layout is made.
  std::vector<const Token*> parts;
  float width = 0;
};

TextLayout LayOutAt(const std::vector<Token>& tokens, const FontMeasure& m, int px, float boxWidth) {
  TextLayout out;
  out.px = px;
  out.lineSkip = m.lineSkip(px);
  out.lines.emplace_back();
  float lineWidth = 0;
  // A gap is held back until a word follows it on the same line. Spaces at the start or end of a
  // line are therefore dropped and add no width.
  std::string pendingSpace;
  engine::Color pendingColor;
  const bool wraps = boxWidth > 0;
  size_t i = 0;
  while (i < tokens.size()) {
    const Token& t = tokens[i];
    if (t.kind == Token::Kind::Break) {
      out.lines.emplace_back();
      lineWidth = 0;
      pendingSpace.clear();
      ++i;
      continue;
    }
    if (t.kind == Token::Kind::Space) {
      pendingSpace += t.text;
      pendingColor = t.color;
      ++i;
      continue;
    }
    WordGroup word;
    // Takes all the words up to the next space or break, so a word in two colours is measured and
    // wrapped whole.
    while (i < tokens.size() && tokens[i].kind == Token::Kind::Word) {
      word.parts.push_back(&tokens[i]);
      word.width += m.width(tokens[i].text, px);
      ++i;
    }
    const float spaceWidth = pendingSpace.empty() ? 0 : m.width(pendingSpace, px);
    const bool lineEmpty = out.lines.back().pieces.empty();
    // With a box of 100, a line of 80, a gap of 5 and a word of 16 make 101 and stay together; a
    // word of 17 wraps. A word wider than the box is not cut: on an empty line it is placed
    // anyway, and Fits then rejects the layout.
    if (wraps && !lineEmpty && lineWidth + spaceWidth + word.width > boxWidth + kTolerance) {
      out.lines.emplace_back();
      lineWidth = 0;
    } else if (!pendingSpace.empty() && !lineEmpty) {
      Append(out.lines.back(), pendingSpace, pendingColor);
      lineWidth += spaceWidth;
    }
    pendingSpace.clear();
    for (const Token* part : word.parts) Append(out.lines.back(), part->text, part->color);
    lineWidth += word.width;
  }
  // Words and gaps were measured apart while wrapping, but are drawn as merged pieces. Measuring
  // the pieces again gives the width that is drawn.
  for (TextLine& line : out.lines) {
    line.width = 0;
    for (const auto& piece : line.pieces) line.width += m.width(piece.text, px);
    out.width = std::max(out.width, line.width);
  }
  out.height = static_cast<float>(out.lines.size()) * out.lineSkip;
  return out;
}

bool Fits(const TextLayout& l, float boxWidth, float boxHeight) {
  if (boxWidth > 0 && l.width > boxWidth + kTolerance) return false;
  // Three lines at 20 px with a skip of 24 need 2 x 24 + 20 = 68 pixels. The subtraction cannot
  // wrap around, as LayOutAt starts with one line even for an empty text.
  const float needed = static_cast<float>(l.lines.size() - 1) * l.lineSkip + static_cast<float>(l.px);
  return boxHeight <= 0 || needed <= boxHeight + kTolerance;
}

}  // namespace

int AlignmentColumn(engine::Text::Alignment a) {
  using A = engine::Text::Alignment;
  if (a == A::UpperLeft || a == A::MiddleLeft || a == A::LowerLeft) return 0;
  if (a == A::UpperRight || a == A::MiddleRight || a == A::LowerRight) return 2;
  return 1;
}

int AlignmentRow(engine::Text::Alignment a) {
  using A = engine::Text::Alignment;
  if (a == A::UpperLeft || a == A::UpperCenter || a == A::UpperRight) return 0;
  if (a == A::LowerLeft || a == A::LowerCenter || a == A::LowerRight) return 2;
  return 1;
}

TextLayout LayOutText(const std::vector<engine::Text::Run>& runs, const FontMeasure& measure, int px, int minPx,
                      float boxWidth, float boxHeight) {
  const std::vector<Token> tokens = Tokenize(runs);
  px = std::max(px, 1);
  // A minimum above the asked size is lowered to it, so the text never grows.
  minPx = std::clamp(minPx, 1, px);
  for (;;) {
    TextLayout l = LayOutAt(tokens, measure, px, boxWidth);
    l.fits = Fits(l, boxWidth, boxHeight);
    if (l.fits || px <= minPx) return l;
    // Each try is about 8 percent smaller and at least one pixel: 40, 36, 33, 30. If even minPx is
    // too large for the box, that layout is returned with fits false.
    px = std::max(minPx, std::min(px - 1, static_cast<int>(std::floor(px * 0.92f))));
  }
}

}  // namespace desktop
