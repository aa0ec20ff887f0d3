/*
 * Asks a FontSet for many sizes and checks that the number left open stays within its limit, while
 * a closed size measures the same when reopened.
 */
#include "desktop/font_set.h"

#include <gtest/gtest.h>

#include <string>

namespace desktop {
namespace {

TEST(FontSet, KeepsOnlyTheSizesUsedLastOpenAndMeasuresAlikeAfterReopening) {
  std::string error;
  auto fonts = FontSet::Open(&error);
  ASSERT_TRUE(fonts) << error;
  const FontMeasure measure = fonts->Measure(true);
  const float before = measure.width("Coins 1,234", 30);
  TTF_Font* kept = fonts->Get(false, 12);
  // Three times the limit is requested, so earlier sizes must be closed along the way.
  for (int px = 40; px < 40 + 3 * static_cast<int>(FontSet::kMostOpen); ++px) {
    ASSERT_NE(fonts->Get(true, px), nullptr);
    EXPECT_LE(fonts->openCount(), FontSet::kMostOpen);
    EXPECT_EQ(fonts->Get(false, 12), kept) << "a size in use every time stays open";
  }
  EXPECT_EQ(measure.width("Coins 1,234", 30), before) << "closed and opened again, size 30 measures the same";
}

}  // namespace
}  // namespace desktop
