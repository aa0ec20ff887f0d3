#pragma once
// The weapon that crates hold now, shown beside the drop bar.
#include <cstdint>

#include "engine/component.h"
#include "engine/ui/ui.h"

class BetterWeaponDisplayIcon : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> icon;

  void OnUpgrade(int32_t level);
};
