/*
 * Draws integers and floats from one shared Mersenne Twister, so each call moves the sequence on
 * for all callers.
 */
#include "engine/random.h"

#include <chrono>

namespace engine {
namespace {

uint32_t ClockSeed() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  // Folds the upper half of the tick count into the lower, so both affect the 32-bit seed.
  return static_cast<uint32_t>(now ^ (now >> 32));
}

}  // namespace

std::mt19937& Random::Generator() {
  static std::mt19937 generator(ClockSeed());
  return generator;
}

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

// Rejection sampling on raw 32-bit draws keeps the sequence identical on every standard
// library, unlike the library's distributions.
int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint64_t span = static_cast<uint64_t>(int64_t{maxExclusive} - minInclusive);
  const uint64_t draws = uint64_t{1} << 32;
  // Largest multiple of span within the draws: for span 6 it is 4294967292, and the top 4 values
  // are redrawn to keep the remainders even.
  const uint64_t limit = draws - draws % span;
  uint64_t draw = 0;
  do {
    draw = Generator()();
  } while (draw >= limit);
  return static_cast<int>(int64_t{minInclusive} + static_cast<int64_t>(draw % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  // The divisor is the largest draw, so t can reach exactly 1.
  const double t = static_cast<double>(Generator()()) / 4294967295.0;
  const double value = minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * t;
  return static_cast<float>(value);
}

float Random::Value() { return static_cast<float>(static_cast<double>(Generator()()) / 4294967295.0); }

}  // namespace engine
