#pragma once
// The coins earned in each 10 minutes of play over the last 24 hours of play, oldest first; the last
// slot is the one under way. Kept in the store as its amounts in the fixed number format, one space
// between them.
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IncomeHistory {
 public:
  static constexpr int kSlots = 144;
  static constexpr double kSlotSeconds = 600;

  IncomeHistory() : slots_(1, 0.0) {}

  // To the slot under way.
  void Earn(double coins);
  // Opens a new slot for every slot boundary of play passed from `playedBefore` to `playedNow`
  // seconds; the oldest slots go once there are more than kSlots.
  void Advance(double playedBefore, double playedNow);
  const std::deque<double>& slots() const { return slots_; }
  // `count` sums of `per` slots each, the newest last; slots before the first kept read as 0.
  std::vector<double> Totals(int per, int count) const;

  std::string ToStoredText() const;
  // The amounts of a stored text; nothing, with `why` set, when it is not such a list. More than
  // kSlots amounts keep the newest, and `why` says so.
  static std::optional<IncomeHistory> FromStoredText(std::string_view text, std::string& why);

 private:
  void KeepNewest();

  std::deque<double> slots_;
};
