/*
 * Passes a tap on to the golden finger and does nothing without an instance.
 */
#include "game/boosters/freebies/sticky_finger_box_button.h"

#include "game/boosters/freebies/golden_finger.h"

namespace StickyFinger {

void BoxButton::OnClick_Box() {
  if (auto* finger = GoldenFinger::Instance()) finger->GiveGoldenFingerForFree();
}

}  // namespace StickyFinger
