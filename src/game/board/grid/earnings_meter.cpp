/*
 * Keeps recent payments in time order and divides their sum by the time they cover.
 */
#include "game/board/grid/earnings_meter.h"

#include <algorithm>

void EarningsMeter::Begin(double now) {
  begun_ = now;
  payments_.clear();
}

void EarningsMeter::Record(double now, double coins) {
  if (!(coins > 0)) return;  // only earnings count, and a bad amount is none
  if (!payments_.empty() && payments_.back().at == now)
    payments_.back().coins += coins;
  else
    payments_.push_back({now, coins});
  Forget(now);
}

double EarningsMeter::CoinsPerSecond(double now) {
  Forget(now);
  // Ten seconds after Begin, 50 coins give 50 / 10 = 5 per second; from one minute on the divisor
  // stays 60.
  const double span = std::min(kWindowSeconds, now - begun_);
  if (!(span > 0)) return 0;
  double sum = 0;
  for (const Payment& p : payments_) sum += p.coins;
  return sum / span;
}

void EarningsMeter::Forget(double now) {
  while (!payments_.empty() && payments_.front().at <= now - kWindowSeconds) payments_.pop_front();
}
