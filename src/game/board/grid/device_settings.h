#pragma once
// One board layout set per kind of device; each list is indexed by layout level.
#include <cstdint>
#include <vector>

#include "engine/math.h"

enum class DeviceType : int32_t { Phone = 0, Tablet = 1, iPhone = 2, iPad = 3 };

struct DeviceSettings {
  std::vector<engine::Vec2> CellSize;
  std::vector<engine::Vec2> Spacing;
  std::vector<int32_t> PaddingLeft;
  std::vector<int32_t> PaddingTop;
  std::vector<int32_t> ConstraightCount;  // columns
};
