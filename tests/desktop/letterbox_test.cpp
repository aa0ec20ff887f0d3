/*
 * Checks how Letterbox fits the 720 x 1280 canvas into drawables of other sizes, and how it
 * converts points and rectangles between the canvas, where y points up, and the screen, where it
 * points down.
 */
#include "desktop/letterbox.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

TEST(Letterbox, FitsTheCanvasAndCentresIt) {
  struct Case {
    int w, h;
    engine::Rect viewport;
  };
  // The smaller of the two scales wins and the rest is split evenly: 1000 x 1280 gives scale 1 and
  // bars of (1000 - 720) / 2 = 140.
  const Case cases[] = {
      {720, 1280, {0, 0, 720, 1280}},    {1440, 2560, {0, 0, 1440, 2560}},  // a high-density screen: twice the pixels
      {1000, 1280, {140, 0, 720, 1280}},                                    // too wide: bars left and right
      {720, 2000, {0, 360, 720, 1280}},                                     // too tall: bars above and below
      {360, 640, {0, 0, 360, 640}},
  };
  for (const Case& c : cases) {
    const Letterbox box(c.w, c.h);
    const engine::Rect v = box.viewport();
    EXPECT_FLOAT_EQ(v.x, c.viewport.x) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(v.y, c.viewport.y) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(v.width, c.viewport.width) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(v.height, c.viewport.height) << c.w << "x" << c.h;
  }
}

TEST(Letterbox, TurnsCanvasYUpIntoScreenYDownAndBack) {
  const Letterbox box(1000, 1280);
  const engine::Vec2 bottomLeft = box.ToScreen(engine::Vec2{0, 0});
  EXPECT_FLOAT_EQ(bottomLeft.x, 140);
  EXPECT_FLOAT_EQ(bottomLeft.y, 1280);
  const engine::Vec2 topRight = box.ToScreen(engine::Vec2{720, 1280});
  EXPECT_FLOAT_EQ(topRight.x, 860);
  EXPECT_FLOAT_EQ(topRight.y, 0);
  for (engine::Vec2 p : {engine::Vec2{0, 0}, engine::Vec2{123.5f, 987}, engine::Vec2{720, 1280}}) {
    const engine::Vec2 back = box.ToCanvas(box.ToScreen(p));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
  }
  // At half scale, the rectangle's top edge, canvas y 200, lands at (1280 - 200) / 2 = 540.
  const engine::Rect r = Letterbox(360, 640).ToScreen(engine::Rect{100, 100, 200, 100});
  EXPECT_FLOAT_EQ(r.x, 50);
  EXPECT_FLOAT_EQ(r.y, 540);
  EXPECT_FLOAT_EQ(r.width, 100);
  EXPECT_FLOAT_EQ(r.height, 50);
}

}  // namespace
}  // namespace desktop
