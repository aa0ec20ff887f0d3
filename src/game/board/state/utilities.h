// Text for amounts and timers, and the shuffle the board uses to pick free cells.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/date_time.h"
#include "engine/random.h"

struct SuffixPair {
  int32_t DecimalValue = 0;  // power of ten
  std::string SuffixName;
};

class Utilities {
 public:
  // At most three integer digits and a suffix: 1500 -> "1.50 K", 999.99 -> "1000"; below 1,
  // negative or NaN -> "0". Always two decimals; `round` is kept for callers and not used.
  // Above 1000 the player's notation decides (NumberNotation): the suffixes by default.
  static std::string NiceCurrencyFormat(double valueToConvert, int round = 2);

  static std::string NiceReadableHoursMinutesSeconds(engine::TimeSpan duration);      // "3h:05m:09s"
  static std::string NiceReadableDaysHoursMinutesSeconds(engine::TimeSpan duration);  // "1d:02h:03m:04s"
  static std::string NiceReadableHoursMinutes(engine::TimeSpan duration);             // "3h:05m"
  static std::string NiceReadableTime2Digit(engine::TimeSpan duration);               // "5:09"
  static std::string NiceReadableTime(engine::TimeSpan duration);                     // "27:05:09"

  // Clock text of `toConvert` seconds for one of the named formats ("#0:00", "00.00", ...);
  // "error" for any other name.
  static std::string FloatToTime(float toConvert, std::string_view format);

  // Uniform in-place shuffle. Draws from the engine's one random source, so a run started
  // with a fixed seed shuffles the same way every time.
  template <typename T>
  static void Shuffle(std::vector<T>& list);

  // The suffix table, largest power first; built on first use.
  static const std::vector<SuffixPair>& SuffixPairList();
};

template <typename T>
void Utilities::Shuffle(std::vector<T>& list) {
  std::mt19937& rng = engine::Random::Generator();
  std::size_t n = list.size();
  while (n > 1) {
    const std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    --n;
    using std::swap;
    swap(list[k], list[n]);
  }
}
