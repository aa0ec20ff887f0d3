#pragma once
// Scrolls a category's tiles so that a tier's row shows.
#include <array>
#include <cstdint>

#include "engine/component.h"
#include "engine/object.h"
#include "game/progression/collection/rarity.h"

namespace MinionsCollection {

class AutoScroll : public engine::Behaviour {
 public:
  static constexpr float kRowHeight = 175;
  static constexpr int32_t kLastRow = 31;
  static constexpr float kSeconds = 1;

  // normal, bronze, silver, gold, diamond contents
  std::array<engine::Ref<engine::GameObject>, kCategoryCount> contents;
  int32_t testIndex = 0;

  void To(int32_t index);
  // The row brought to the top for position p within its category.
  static int32_t RowFor(int32_t positionInCategory);
};

}  // namespace MinionsCollection
