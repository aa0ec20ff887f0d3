/*
 * Derives one scale and two centring offsets from the drawable's size, then uses them to convert
 * points and rectangles both ways, turning the y axis over.
 */
#include "desktop/letterbox.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace desktop {

Letterbox::Letterbox(int drawableWidth, int drawableHeight, engine::Vec2 canvas) : canvas_(canvas) {
  // At least one pixel a side keeps the scale above zero, as ToCanvas divides by it.
  const float w = static_cast<float>(std::max(drawableWidth, 1));
  const float h = static_cast<float>(std::max(drawableHeight, 1));
  // The smaller ratio fits both sides: 720 x 1280 in 1440 x 1600 gives min(2, 1.25) = 1.25, a
  // 900-pixel width and offsets of 270 and 0.
  scale_ = std::min(w / canvas_.x, h / canvas_.y);
  offsetX_ = (w - canvas_.x * scale_) / 2;
  offsetY_ = (h - canvas_.y * scale_) / 2;
}

float Letterbox::width() const { return canvas_.x * scale_; }
float Letterbox::height() const { return canvas_.y * scale_; }

engine::Vec2 Letterbox::ToScreen(engine::Vec2 canvas) const {
  return {offsetX_ + canvas.x * scale_, offsetY_ + (canvas_.y - canvas.y) * scale_};
}

engine::Vec2 Letterbox::ToCanvas(engine::Vec2 screen) const {
  return {(screen.x - offsetX_) / scale_, canvas_.y - (screen.y - offsetY_) / scale_};
}

engine::Rect Letterbox::ToScreen(const engine::Rect& canvas) const {
  const engine::Vec2 topLeft = ToScreen(engine::Vec2{canvas.x, canvas.y + canvas.height});
  return {topLeft.x, topLeft.y, canvas.width * scale_, canvas.height * scale_};
}

}  // namespace desktop
