#pragma once
// The settings entry that reopens the ad service's own consent flow; offered only inside the
// consent region.
#include "engine/component.h"

class ConsentSettings : public engine::Behaviour {
 public:
  void OnEnable() override;
  void LoadAndShowCmpFlow();
};
