#pragma once
// One X-coin of a storm: a tap collects it.
#include "engine/component.h"

namespace GemsRain {

class FallingGem : public engine::Behaviour {
 public:
  void OnClick_Collect();
};

}  // namespace GemsRain
