// Turns SDL's mouse, touch and keys into the event system's pointer events: the left mouse
// button is pointer 0, every finger its own pointer from 1 up (so a second finger is seen as
// one), the wheel scrolls, Escape closes the top-most panel, the game's keys press their buttons or open
// the panel that took them.
#pragma once

#include <SDL.h>

#include <map>

#include "desktop/letterbox.h"
#include "engine/scene.h"
#include "engine/ui/event_system.h"

namespace desktop {

// How window coordinates reach the canvas.
struct ScreenMapping {
  Letterbox box;
  float pixelsPerPointX = 1, pixelsPerPointY = 1;  // drawable pixels per window point (high density)
  int drawableWidth = 720, drawableHeight = 1280;

  engine::Vec2 WindowToCanvas(float x, float y) const;
  engine::Vec2 TouchToCanvas(float normalizedX, float normalizedY) const;
};

class InputRouter {
 public:
  static constexpr int kMousePointer = 0;

  // Returns whether the event was input for the game.
  bool Handle(const SDL_Event& event, const ScreenMapping& mapping, engine::EventSystem& events, engine::Scene& scene);
  // Forgets pointers that were cancelled (the window lost focus).
  void Reset();
  bool mouseDown() const { return mouseDown_; }
  int fingersDown() const { return static_cast<int>(fingers_.size()); }

 private:
  int FingerPointer(SDL_FingerID finger);

  bool mouseDown_ = false;
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace desktop
