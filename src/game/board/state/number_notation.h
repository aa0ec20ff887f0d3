// How amounts are written: the game's own suffixes, or one of the notations players of the genre ask
// for. The one holder of the player's choice; the currency formatter reads it.
#pragma once

#include <cstdint>
#include <string>

enum class Notation : int32_t {
  Suffixes = 0,     // "10.70 M": the game's own
  Scientific = 1,   // "1.07e7"
  Engineering = 2,  // "10.7e6": exponents in steps of three
};

class NumberNotation {
 public:
  static constexpr int32_t kCount = 3;

  static Notation Current() { return current_; }
  static void Use(Notation notation) { current_ = notation; }

  // Three significant digits and the exponent of ten, for a value above 1000 that is finite.
  static std::string Scientific(double value);
  static std::string Engineering(double value);

 private:
  static inline Notation current_ = Notation::Suffixes;
};
