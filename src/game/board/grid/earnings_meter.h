#pragma once
// The coins the weapons paid over the last minute of play, for the account of a run. It counts
// what was earned, not how the balance moved, so spending never pulls the rate down.
#include <deque>

class EarningsMeter {
 public:
  static constexpr double kWindowSeconds = 60;

  // Where the count starts, in unscaled seconds.
  void Begin(double now);
  void Record(double now, double coins);
  // Coins per second over the last minute, or since the start when that is shorter; never negative.
  double CoinsPerSecond(double now);

 private:
  struct Payment {
    double at;
    double coins;
  };
  void Forget(double now);

  double begun_ = 0;
  std::deque<Payment> payments_;  // one entry per moment: a tick's payments share theirs
};
