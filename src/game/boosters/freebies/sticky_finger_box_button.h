#pragma once
// The sticky-finger box on the board: a tap offers the golden finger.
#include "engine/component.h"

namespace StickyFinger {

class BoxButton : public engine::Behaviour {
 public:
  void OnClick_Box();
};

}  // namespace StickyFinger
