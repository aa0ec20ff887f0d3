/*
 * Routes one SDL event at a time to the event system, a key shortcut or the panel closer, with
 * pointer positions first converted to canvas coordinates. Mouse positions arrive in window points
 * and are scaled to drawable pixels, while touches arrive as fractions of the window. The
 * held-button flag and the finger map carry a press from its down event to its up event, so a move
 * or release without a recorded press is dropped.
 */
#include "desktop/input_router.h"

#include <set>

#include "desktop/key_shortcuts.h"
#include "desktop/panel_closer.h"

namespace desktop {

engine::Vec2 ScreenMapping::WindowToCanvas(float x, float y) const {
  // At 2 pixels per point, a click at (100, 50) becomes pixel (200, 100) before the letterbox
  // takes off its bars.
  return box.ToCanvas({x * pixelsPerPointX, y * pixelsPerPointY});
}

engine::Vec2 ScreenMapping::TouchToCanvas(float normalizedX, float normalizedY) const {
  return box.ToCanvas(
      {normalizedX * static_cast<float>(drawableWidth), normalizedY * static_cast<float>(drawableHeight)});
}

// Sends no PointerUp for what it forgets; a release that arrives later finds no press and is
// ignored.
void InputRouter::Reset() {
  mouseDown_ = false;
  fingers_.clear();
}

// A finger already down keeps its number; a new one gets the lowest free number, so with 1 and 3
// in use it becomes 2.
int InputRouter::FingerPointer(SDL_FingerID finger) {
  if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
  std::set<int> used;
  for (const auto& [f, id] : fingers_) used.insert(id);
  int id = kMousePointer + 1;
  while (used.contains(id)) ++id;
  fingers_[finger] = id;
  return id;
}

bool InputRouter::Handle(const SDL_Event& e, const ScreenMapping& m, engine::EventSystem& events,
                         engine::Scene& scene) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Touches reach us as fingers too; their copies as mouse events would double them.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_) return false;
      mouseDown_ = true;
      events.PointerDown(kMousePointer,
                         m.WindowToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return false;
      events.PointerMove(kMousePointer,
                         m.WindowToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) return false;
      mouseDown_ = false;
      events.PointerUp(kMousePointer, m.WindowToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      return true;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
      float amount = e.wheel.preciseY;
      // A flipped wheel reports the opposite sign, so 1.5 is turned into -1.5 to give both
      // settings one meaning.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) amount = -amount;
      if (amount == 0) return false;
      events.Scroll(m.WindowToCanvas(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY)), amount);
      return true;
    }
    case SDL_FINGERDOWN:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;  // the mouse, seen as a finger
      events.PointerDown(FingerPointer(e.tfinger.fingerId), m.TouchToCanvas(e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_FINGERMOTION:
      // The lookup below would insert an unknown finger with number 0, the mouse's pointer, hence
      // the contains check.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || !fingers_.contains(e.tfinger.fingerId)) return false;
      events.PointerMove(fingers_[e.tfinger.fingerId], m.TouchToCanvas(e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
      auto it = fingers_.find(e.tfinger.fingerId);
      if (it == fingers_.end()) return false;
      const int id = it->second;
      // Erased before PointerUp, so the finger no longer counts in fingersDown() while the release
      // is handled.
      fingers_.erase(it);
      events.PointerUp(id, m.TouchToCanvas(e.tfinger.x, e.tfinger.y));
      return true;
    }
    case SDL_KEYDOWN:
      // Without this, holding Escape would close one panel after another.
      if (e.key.repeat) return false;
      if (e.key.keysym.sym != SDLK_ESCAPE && e.key.keysym.sym != SDLK_AC_BACK)
        return PressKeyShortcut(e.key.keysym, scene, events);
      CloseTopPanel(scene);
      // Escape counts as used even when no panel was closed.
      return true;
    default:
      return false;
  }
}

}  // namespace desktop
