// Wall-clock moments and spans in 100 ns ticks, the stored date-time text, and the
// injectable clock the game reads "now" from.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct TimeSpan {
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  int64_t ticks = 0;

  // Rounded to the nearest tick; NaN gives zero, values beyond the range saturate.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromDays(double days);

  double TotalSeconds() const;
  double TotalMinutes() const;
  double TotalHours() const;
  double TotalDays() const;

  // Components truncate toward zero and carry the span's sign (Hours() is 0..23 for a
  // positive span).
  int Days() const;
  int Hours() const;
  int Minutes() const;
  int Seconds() const;
  int Milliseconds() const;

  friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
  friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.ticks - b.ticks}; }
  friend TimeSpan operator-(TimeSpan a) { return {-a.ticks}; }
  friend TimeSpan operator*(TimeSpan a, double factor);
  friend TimeSpan operator*(double factor, TimeSpan a) { return a * factor; }
  friend auto operator<=>(TimeSpan a, TimeSpan b) = default;
};

enum class DateTimeKind { Unspecified, Utc, Local };

// `ticks` count 100 ns since 0001-01-01 00:00 of the moment as seen in `kind`
// (a Local value holds local wall-clock ticks). Valid range 0 .. MaxTicks.
struct DateTime {
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;

  // Out-of-range components or ticks are clamped into the valid range.
  static DateTime FromTicks(int64_t ticks, DateTimeKind kind);
  static DateTime FromCivil(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind,
                            int millisecond = 0);
  static DateTime MinValue();
  static DateTime MaxValue();

  static DateTime FromUnixSeconds(double utcSeconds);  // Utc kind
  double ToUnixSeconds() const;                        // of the UTC moment

  // Unspecified is read as local by ToUniversalTime and as UTC by ToLocalTime.
  // Conversions use the process time zone (TZ, tzset).
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // Binary form, the number behind the stored date-time text:
  //   bits 0..61  ticks
  //   bit 62      set for Utc (bits 0..61 are UTC ticks)
  //   bit 63      set for Local; bits 0..61 then hold the moment's UTC ticks (a UTC value
  //               before 0001-01-01 wraps by 2^62); bit 62 alongside it (ambiguous
  //               daylight hour) is accepted when reading.
  //   neither     Unspecified, bits 0..61 are its ticks.
  // Reading a Local value converts its UTC moment with the current zone, so it names the
  // same instant the writer meant.
  int64_t ToBinary() const;
  static DateTime FromBinary(int64_t binary);

  std::string ToStoredText() const;  // decimal of ToBinary()
  // Strict: the whole text must be one int64 (optional leading '-') whose binary form holds
  // valid ticks; anything else gives nullopt.
  static std::optional<DateTime> ParseStoredText(std::string_view text);

  std::string ToIso8601Utc() const;  // "2026-12-22T23:15:44.123Z"

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;

  // Results are clamped into the valid range.
  friend DateTime operator+(DateTime t, TimeSpan s);
  friend DateTime operator-(DateTime t, TimeSpan s);
  // Same kind: tick difference; different kinds: compared as UTC moments.
  friend TimeSpan operator-(DateTime a, DateTime b);
  friend bool operator==(DateTime a, DateTime b);
  friend std::strong_ordering operator<=>(DateTime a, DateTime b);
};

class Clock {
 public:
  virtual ~Clock();
  virtual DateTime UtcNow() const = 0;
  DateTime Now() const;  // local

  static Clock& Current();
  static void SetCurrent(Clock* clock);  // nullptr restores the system clock
};

class SystemClock : public Clock {
 public:
  DateTime UtcNow() const override;
};

class ManualClock : public Clock {
 public:
  explicit ManualClock(DateTime utcStart);
  DateTime UtcNow() const override;
  void Advance(double seconds);
  void Set(DateTime utc);

 private:
  DateTime now_;
};

}  // namespace engine
