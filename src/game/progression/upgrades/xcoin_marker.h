#pragma once
// The small "1" that shows where an upgrade's roll won an X-coin.
#include "engine/game_object.h"
#include "engine/object.h"

namespace Upgrades {

struct XCoinMarker {
  static constexpr float kSeconds = 1.2f;

  engine::Ref<engine::GameObject> markerTemplate;
  // Where a won X-coin flies; none leaves the marker where it appeared.
  engine::Ref<engine::GameObject> counter;

  // A copy over `place` that lives kSeconds, at `scale`, flying to the counter when `fly`.
  void Show(engine::GameObject* place, float scale, bool fly) const;
};

}  // namespace Upgrades
