#pragma once
// Position, size, scale and rotation of an object on the canvas (720 x 1280 on a phone), relative to its parent.
#include "engine/math.h"

namespace engine {

class GameObject;

class RectTransform {
 public:
  // The phone's canvas; a device profile may widen it (a tablet's screen is less tall for its width).
  static constexpr float kCanvasWidth = 720;
  static constexpr float kCanvasHeight = 1280;
  static float CanvasWidth() { return canvasWidth_; }
  static Vec2 CanvasSize() { return {canvasWidth_, kCanvasHeight}; }
  // Set before the scene is built; the height stays the same on every device.
  static void SetCanvasWidth(float width) { canvasWidth_ = width > 0 ? width : kCanvasWidth; }

  explicit RectTransform(GameObject* owner) : owner_(owner) {}

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  Vec2 localScale{1, 1};
  float localRotation = 0;  // degrees, counter-clockwise

  // Fills the parent completely.
  void Stretch();
  void SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  void SetAnchor(Vec2 point) { anchorMin = anchorMax = point; }

  // Rectangle of this object in its parent's space, before this object's scale.
  Rect LocalRect(const Rect& parentRect) const;
  // The parent's rectangle in canvas space (the canvas for roots).
  Rect ParentWorldRect() const;
  // Unscaled rectangle in canvas space, positioned through the parents' scales.
  Rect WorldRect() const;
  // WorldRect, given the parent's (and the parent's WorldScale): a walk down the tree computes each
  // rectangle once.
  Rect WorldRectIn(const Rect& parentWorldRect) const;
  Rect WorldRectIn(const Rect& parentWorldRect, Vec2 parentWorldScale) const;
  // The rectangle as drawn: WorldRect scaled about the pivot by the world scale.
  Rect DrawRect() const;
  Rect DrawRectOf(const Rect& worldRect) const;
  Rect DrawRectOf(const Rect& worldRect, Vec2 worldScale) const;
  Vec2 WorldScale() const;
  float WorldRotation() const;
  Vec2 size() const { return {WorldRect().width, WorldRect().height}; }

  // World position of the pivot on the canvas.
  Vec2 position() const;
  void SetPosition(Vec2 world);
  Vec2 localPosition() const { return anchoredPosition; }

  GameObject* gameObject() const { return owner_; }

 private:
  friend class GameObject;
  GameObject* owner_;
  static inline float canvasWidth_ = kCanvasWidth;
};

}  // namespace engine
