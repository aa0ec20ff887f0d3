// The one seedable random source. Seeded from the clock at first use; InitState makes
// every later draw repeatable.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void InitState(uint32_t seed);
  // Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform between the two bounds, both included (either order).
  static float Range(float minInclusive, float maxInclusive);
  // Uniform in [0, 1], both ends included.
  static float Value();
  static std::mt19937& Generator();
};

}  // namespace engine
