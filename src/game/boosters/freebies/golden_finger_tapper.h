#pragma once
// What the golden finger does while it runs: twice a second it opens a crate standing on the board,
// the finger picture moving over it. Weapons are left to the player; the drop bar takes no taps.
#include "engine/component.h"
#include "engine/object.h"

namespace StickyFinger {

class GoldenFingerTapper : public engine::Behaviour {
 public:
  static constexpr float kTapPeriod = 0.5f;
  static constexpr float kMoveSeconds = 0.2f;

  engine::Ref<engine::GameObject> fingerImage;

  void Update() override;

 private:
  void TapACrate();
  float sinceTap_ = 0;
};

}  // namespace StickyFinger
