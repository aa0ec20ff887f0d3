/*
 * Sums coins into slots by time played and turns the slots into text and back. Earn adds to the
 * slot at the back and Advance pushes new ones there, while KeepNewest drops from the front, so
 * the order of age holds. Totals only reads.
 */
#include "game/board/state/income_history.h"

#include <algorithm>
#include <cmath>

#include "engine/number_text.h"

void IncomeHistory::Earn(double coins) {
  if (coins > 0 && std::isfinite(coins)) slots_.back() += coins;
}

void IncomeHistory::Advance(double playedBefore, double playedNow) {
  // Counts boundaries crossed, not time elapsed: from 590 to 1210 seconds gives 2 - 0 = 2 new
  // slots.
  const double passed = std::floor(playedNow / kSlotSeconds) - std::floor(playedBefore / kSlotSeconds);
  // More than a whole history at once leaves nothing of the old one either way.
  const int opened = passed <= 0 ? 0 : passed >= kSlots ? kSlots : static_cast<int>(passed);
  for (int i = 0; i < opened; ++i) slots_.push_back(0);
  KeepNewest();
}

std::vector<double> IncomeHistory::Totals(int per, int count) const {
  std::vector<double> totals(static_cast<size_t>(std::max(count, 0)), 0.0);
  const auto held = static_cast<int>(slots_.size());
  for (int i = 0; i < held; ++i) {
    const int back = held - 1 - i;  // 0 for the slot under way
    // Grouping starts at the newest slot, so a part-filled sum is the oldest: with 7 slots, per 6
    // and count 2, slot 0 has back 6 and lands in total 0, the rest in total 1. `per` must not be
    // 0.
    const int total = count - 1 - back / per;
    if (total >= 0) totals[static_cast<size_t>(total)] += slots_[static_cast<size_t>(i)];
  }
  return totals;
}

std::string IncomeHistory::ToStoredText() const {
  std::string text;
  for (const double coins : slots_) {
    if (!text.empty()) text += ' ';
    text += engine::FormatGeneral15(coins);
  }
  return text;
}

std::optional<IncomeHistory> IncomeHistory::FromStoredText(std::string_view text, std::string& why) {
  IncomeHistory history;
  history.slots_.clear();
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find(' ', start), text.size());
    const std::optional<double> coins = engine::ParseDouble(text.substr(start, end - start));
    if (!coins || !std::isfinite(*coins) || *coins < 0) {
      why = "is not a list of amounts";
      return std::nullopt;
    }
    history.slots_.push_back(*coins);
    start = end + 1;
  }
  // Too long a list is still returned, so a set `why` alone does not mean failure.
  if (history.slots_.size() > static_cast<size_t>(kSlots)) {
    why = "holds " + std::to_string(history.slots_.size()) + " amounts, more than " + std::to_string(kSlots);
    history.KeepNewest();
  }
  return history;
}

void IncomeHistory::KeepNewest() {
  while (slots_.size() > static_cast<size_t>(kSlots)) slots_.pop_front();
}
