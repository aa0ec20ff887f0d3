#pragma once
// "Currently 10%": the offline-production row's read-out of the percent paid while away.
#include <cstdint>

#include "engine/component.h"
#include "engine/ui/ui.h"

class OfflineProductionCurrentPercents : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> percentsText;

  void OnEnable() override;
  void OnLevelUp(int32_t currLevel);
};
