#pragma once
// The magnet box's reward: the ticket magnet starts, or runs longer when it already runs.
#include <string>

#include "engine/component.h"
#include "engine/object.h"

namespace Tickets {
class MagnetMerge;
}

namespace GameEvents {

class MagnetBoxManager : public engine::Behaviour {
 public:
  std::string rewardSprite = "icon_magnet";
  engine::Ref<Tickets::MagnetMerge> magnetMerge;

  void Awake() override;

  void OnVideoWatched();
  void OnVideoEffectClosed();
};

}  // namespace GameEvents
