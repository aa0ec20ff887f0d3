#pragma once
// The badge colours behind the tier numbers; they repeat every 12 tiers.
#include <array>
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/wiring_check.h"
#include "game/board/state/minion_catalogue.h"

class CellNumberColor : public engine::Behaviour {
 public:
  static CellNumberColor* Instance() { return engine::wiring::Expect<CellNumberColor>(instance_); }
  static CellNumberColor* Existing() { return instance_.get(); }

  std::array<std::string, kBadgeColorCount> colorSprites;

  void OnAttached() override;

  // The badge picture of a tier; empty (logged) when the tier lies beyond the catalogue.
  std::string GetSprite(int minionIndex) const;

 private:
  static inline engine::Ref<CellNumberColor> instance_;
};
