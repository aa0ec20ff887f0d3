// Where the canvas (720 x 1280 on a phone, wider on a tablet) sits in the window's pixels: scaled
// to fit, centred, black bars on the long sides. Canvas points are y-up; screen pixels are y-down.
#pragma once

#include "engine/math.h"
#include "engine/ui/rect_transform.h"

namespace desktop {

class Letterbox {
 public:
  Letterbox() = default;
  // Fits the canvas into a drawable of this many pixels.
  Letterbox(int drawableWidth, int drawableHeight, engine::Vec2 canvas = engine::RectTransform::CanvasSize());

  float scale() const { return scale_; }
  // The canvas area in drawable pixels (top-left origin).
  engine::Rect viewport() const { return {offsetX_, offsetY_, width(), height()}; }
  float width() const;
  float height() const;

  // A canvas point to drawable pixels, and back.
  engine::Vec2 ToScreen(engine::Vec2 canvas) const;
  engine::Vec2 ToCanvas(engine::Vec2 screen) const;
  // A canvas rectangle (bottom-left origin, y up) to drawable pixels (top-left origin, y down).
  engine::Rect ToScreen(const engine::Rect& canvas) const;

 private:
  engine::Vec2 canvas_ = engine::RectTransform::CanvasSize();
  float scale_ = 1;
  float offsetX_ = 0, offsetY_ = 0;
};

}  // namespace desktop
