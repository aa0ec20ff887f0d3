/*
 * Checks how text is wrapped, shrunk and coloured, using a made-up font whose widths can be worked
 * out by hand. LayOutText takes coloured runs, the measuring functions, the wanted and the
 * smallest size and the box; it returns lines of coloured pieces, the size chosen and whether the
 * text fits.
 */
#include "desktop/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace desktop {
namespace {

using engine::Color;
using TextRun = engine::Text::Run;

// Every character is half the font size wide; lines are 1.25 font sizes apart.
FontMeasure Monospace() {
  FontMeasure m;
  // At 20 px "one two" has seven characters and measures 70.
  m.width = [](std::string_view text, int px) { return static_cast<float>(text.size()) * px / 2.f; };
  m.lineSkip = [](int px) { return px * 1.25f; };
  return m;
}

// Joins the coloured pieces of each line, so tests can compare wrapping without regard to colour.
std::vector<std::string> Lines(const TextLayout& l) {
  std::vector<std::string> out;
  for (const TextLine& line : l.lines) {
    std::string s;
    for (const TextRun& piece : line.pieces) s += piece.text;
    out.push_back(s);
  }
  return out;
}

std::vector<TextRun> Plain(std::string text) { return {TextRun{std::move(text), Color::White()}}; }

TEST(TextLayout, WrapsAtSpacesAndKeepsExplicitBreaks) {
  struct Case {
    std::string text;
    float width;
    std::vector<std::string> lines;
  };
  // 20 px font: 10 px a character.
  const Case cases[] = {
      {"one two three", 200, {"one two three"}},
      {"one two three", 80, {"one two", "three"}},
      {"one two three", 50, {"one", "two", "three"}},
      {"one\ntwo three", 200, {"one", "two three"}},
      {"a  b", 200, {"a  b"}},
      {"", 200, {""}},
      {"trailing ", 90, {"trailing"}},
      {"no limit at all here", 0, {"no limit at all here"}},
  };
  for (const Case& c : cases) {
    // Wanted and smallest size are equal, so wrapping alone must do the work; a width or height of
    // 0 means no limit. In a width of 80, "one two" takes 70 and adding " three" would make 130,
    // so the line breaks there.
    const TextLayout l = LayOutText(Plain(c.text), Monospace(), 20, 20, c.width, 0);
    EXPECT_EQ(Lines(l), c.lines) << c.text << " in " << c.width;
    for (const TextLine& line : l.lines) {
      if (c.width > 0) {
        EXPECT_LE(line.width, c.width + 1) << c.text;
      }
    }
  }
}

TEST(TextLayout, ShrinksUntilTheTextFitsItsBox) {
  struct Case {
    std::string text;
    int px;
    float width, height;
  };
  const Case cases[] = {
      {"WIDEWORD", 40, 100, 100},  // one word wider than the box
      {"many words in a short box", 40, 300, 45},
      {"three\nline\nbreaks", 40, 400, 60},
  };
  for (const Case& c : cases) {
    const TextLayout l = LayOutText(Plain(c.text), Monospace(), c.px, 6, c.width, c.height);
    EXPECT_TRUE(l.fits) << c.text;
    EXPECT_LT(l.px, c.px) << c.text;
    EXPECT_LE(l.width, c.width + 1) << c.text;
    // The last line needs only its own size, not a full line skip. Three lines at 17 px take 2 x
    // 21.25 + 17 = 59.5, which fits the box of 60.
    EXPECT_LE((l.lines.size() - 1) * l.lineSkip + l.px, c.height + 1) << c.text;
  }
}

TEST(TextLayout, KeepsTheAskedSizeWhenItFits) {
  // Four characters take 80 of the 200, and one line of 40 px exactly fills the height: an exact
  // fit must not shrink.
  const TextLayout l = LayOutText(Plain("fits"), Monospace(), 40, 6, 200, 40);
  EXPECT_TRUE(l.fits);
  EXPECT_EQ(l.px, 40);
  EXPECT_EQ(l.lines.size(), 1u);
}

TEST(TextLayout, StopsAtTheSmallestSizeAndSaysItOverflows) {
  // Even at 30 px the 13 characters need 195 in a box of 50, so the size stops at the minimum and
  // fits is false.
  const TextLayout l = LayOutText(Plain("THISCANNOTFIT"), Monospace(), 40, 30, 50, 50);
  EXPECT_FALSE(l.fits);
  EXPECT_EQ(l.px, 30);
}

TEST(TextLayout, KeepsColoursAcrossWrapsAndGluesAWordSplitByColour) {
  const Color orange{1, 0.65f, 0, 1};
  const std::vector<TextRun> runs = {{"GET ", Color::White()}, {"12", orange}, {"AB COINS", Color::White()}};
  // Six characters fit a line. No space separates "12" from "AB", so the word moves to the next
  // line whole, while each part keeps its own colour.
  const TextLayout l = LayOutText(runs, Monospace(), 20, 20, 60, 0);
  ASSERT_EQ(Lines(l), (std::vector<std::string>{"GET", "12AB", "COINS"}));
  ASSERT_EQ(l.lines[1].pieces.size(), 2u);
  EXPECT_EQ(l.lines[1].pieces[0].text, "12");
  EXPECT_EQ(l.lines[1].pieces[0].color, orange);
  EXPECT_EQ(l.lines[1].pieces[1].color, Color::White());
}

}  // namespace
}  // namespace desktop
