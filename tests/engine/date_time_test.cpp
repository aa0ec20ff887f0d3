/*
 * Exercises calendar conversion, tick arithmetic, the binary and text storage forms, time spans
 * and the replaceable clock. Local times depend on the process-wide TZ variable, so a test that
 * needs them sets a zone first and holds it in a scope object while it runs its checks. The main
 * storage test starts from UTC values, derives local ones and sends both through text and back,
 * comparing kind as well as ticks. The clock tests swap a global pointer, which their fixture
 * resets afterwards.
 */
#include "engine/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "support/case_name.h"

namespace engine {
namespace {

// Switches the process time zone for one test and puts the previous one back.
class ScopedTimeZone {
 public:
  // Overwrites a TZ that is already set and has the C library read it again, as localtime_r need
  // not look at the variable by itself. Scopes may follow one another or nest, since each puts
  // back what it found.
  explicit ScopedTimeZone(const char* zone) {
    // Copied into a string because the pointer from getenv may stop being valid once setenv
    // changes the variable.
    if (const char* old = std::getenv("TZ")) previous_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  // Empty when TZ was not set at all. That differs from an empty TZ, which does not select the
  // system's own zone, so the destructor unsets the variable in this case.
  std::optional<std::string> previous_;
};

// In the binary form the two top bits hold the kind and the lower 62 hold the ticks. TicksBits is
// 2^62 - 1, the mask for that lower part.
constexpr uint64_t UtcBit = uint64_t{1} << 62;
constexpr uint64_t LocalBit = uint64_t{1} << 63;
constexpr uint64_t TicksBits = UtcBit - 1;

// FromCivil takes the milliseconds after the kind; here they directly follow the seconds, and the
// time of day defaults to midnight.
DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  return DateTime::FromCivil(y, mo, d, h, mi, s, DateTimeKind::Utc, ms);
}

TEST(DateTimeTest, CivilFieldsRoundTripThroughTicks) {
  struct Case {
    int y, mo, d, h, mi, s, ms;
  };
  // The cases take in a leap day, the first of March in 1900 (a century year without a leap day)
  // and both ends of the range, years 1 and 9999.
  for (const Case c :
       {Case{1, 1, 1, 0, 0, 0, 0}, Case{1970, 1, 1, 0, 0, 0, 0}, Case{2024, 2, 29, 12, 30, 15, 250},
        Case{2000, 12, 31, 23, 59, 59, 999}, Case{1900, 3, 1, 1, 2, 3, 4}, Case{9999, 12, 31, 23, 59, 59, 999}}) {
    const DateTime t = Utc(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
    EXPECT_EQ(t.Year(), c.y);
    EXPECT_EQ(t.Month(), c.mo);
    EXPECT_EQ(t.Day(), c.d);
    EXPECT_EQ(t.Hour(), c.h);
    EXPECT_EQ(t.Minute(), c.mi);
    EXPECT_EQ(t.Second(), c.s);
    EXPECT_EQ(t.Millisecond(), c.ms);
  }
}

TEST(DateTimeTest, TickOriginAndUnixEpochAreFixedPoints) {
  EXPECT_EQ(Utc(1, 1, 1).ticks, 0);
  EXPECT_EQ(Utc(1970, 1, 1).ticks, DateTime::UnixEpochTicks);
  EXPECT_EQ(DateTime::FromUnixSeconds(0).ticks, DateTime::UnixEpochTicks);
  EXPECT_EQ(DateTime::MinValue().ticks, 0);
  // One millisecond is 10,000 ticks, so .999 is the first tick of the last millisecond and 9999
  // more reach the last valid tick.
  EXPECT_EQ(DateTime::FromCivil(9999, 12, 31, 23, 59, 59, DateTimeKind::Utc, 999).ticks + 9999, DateTime::MaxTicks);
}

TEST(DateTimeTest, UnixSecondsMatchTheCalendar) {
  // 2026-12-22T23:15:44Z is 1797981344 s after the Unix epoch.
  const DateTime t = DateTime::FromUnixSeconds(1797981344.125);
  EXPECT_EQ(t.kind, DateTimeKind::Utc);
  EXPECT_EQ(t.ToIso8601Utc(), "2026-12-22T23:15:44.125Z");
  // Exact equality works because .125 is a power of two, so a double holds the whole sum without
  // rounding.
  EXPECT_EQ(t.ToUnixSeconds(), 1797981344.125);
  EXPECT_EQ(t.ticks, Utc(2026, 12, 22, 23, 15, 44, 125).ticks);
  // Fractions before the epoch count backwards: -0.5 s is 5,000,000 ticks less than the epoch.
  EXPECT_EQ(DateTime::FromUnixSeconds(-0.5).ticks, DateTime::UnixEpochTicks - TimeSpan::TicksPerSecond / 2);
  // The value is far beyond what 64-bit ticks can hold, so the conversion has to clamp before it
  // casts.
  EXPECT_EQ(DateTime::FromUnixSeconds(1e300).ticks, DateTime::MaxTicks);
}

TEST(DateTimeTest, Iso8601ConvertsLocalMomentsToUtc) {
  ScopedTimeZone zone("Asia/Kolkata");
  // India is 5:30 ahead of UTC, so 04:45:44 on the 23rd becomes 23:15:44 on the 22nd; the date
  // changes too.
  const DateTime local = DateTime::FromCivil(2026, 12, 23, 4, 45, 44, DateTimeKind::Local, 123);
  EXPECT_EQ(local.ToIso8601Utc(), "2026-12-22T23:15:44.123Z");
}

TEST(DateTimeTest, LocalConversionFollowsTheZoneAndItsDaylightSaving) {
  const DateTime winter = Utc(2026, 1, 15, 12);
  const DateTime summer = Utc(2026, 7, 15, 12);
  {
    ScopedTimeZone zone("America/New_York");
    // New York is five hours behind UTC in January and four in July, so noon UTC reads as 7 and 8.
    EXPECT_EQ(winter.ToLocalTime().Hour(), 7);
    EXPECT_EQ(summer.ToLocalTime().Hour(), 8);
    EXPECT_EQ(winter.ToLocalTime().kind, DateTimeKind::Local);
    EXPECT_EQ(winter.ToLocalTime().ToUniversalTime().ticks, winter.ticks);
    EXPECT_EQ(summer.ToLocalTime().ToUniversalTime().ticks, summer.ticks);
  }
  {
    ScopedTimeZone zone("Asia/Kolkata");
    const DateTime local = winter.ToLocalTime();
    EXPECT_EQ(local.Hour(), 17);
    EXPECT_EQ(local.Minute(), 30);
    EXPECT_EQ(local.ToUniversalTime().ticks, winter.ticks);
  }
}

TEST(DateTimeTest, BinaryFormMarksKindInTheTopBits) {
  ScopedTimeZone zone("Asia/Kolkata");
  const DateTime utc = Utc(2026, 5, 1, 10, 0, 0, 500);
  const auto utcBinary = static_cast<uint64_t>(utc.ToBinary());
  EXPECT_EQ(utcBinary & ~TicksBits, UtcBit);
  EXPECT_EQ(static_cast<int64_t>(utcBinary & TicksBits), utc.ticks);

  const DateTime local = utc.ToLocalTime();
  const auto localBinary = static_cast<uint64_t>(local.ToBinary());
  EXPECT_EQ(localBinary & ~TicksBits, LocalBit);
  EXPECT_EQ(static_cast<int64_t>(localBinary & TicksBits), utc.ticks) << "a local value stores its UTC ticks";
  // LocalBit is the sign bit of the signed result, which makes this stored local value negative.
  EXPECT_LT(local.ToBinary(), 0);

  // An unspecified kind sets neither top bit, so its binary form is the plain tick count.
  const DateTime plain{utc.ticks, DateTimeKind::Unspecified};
  EXPECT_EQ(plain.ToBinary(), utc.ticks);
}

// The parameter is a zone name; the test body runs once for each zone listed below.
class StoredTextZoneTest : public ::testing::TestWithParam<const char*> {};

TEST_P(StoredTextZoneTest, LocalAndUtcMomentsReadBackUnchanged) {
  ScopedTimeZone zone(GetParam());
  // The last value lies 1,234,567 ticks after 07:00Z, the moment New York enters daylight time in
  // 2030. It also checks that ticks finer than a millisecond survive.
  for (const DateTime utc : {Utc(2026, 1, 15, 3, 4, 5, 6), Utc(2026, 7, 4, 23, 59, 59, 999), Utc(1999, 12, 31, 18),
                             DateTime::FromTicks(Utc(2030, 3, 10, 7).ticks + 1234567, DateTimeKind::Utc)}) {
    const DateTime local = utc.ToLocalTime();
    for (const DateTime moment : {utc, local, DateTime{utc.ticks, DateTimeKind::Unspecified}}) {
      const std::string text = moment.ToStoredText();
      EXPECT_EQ(text, std::to_string(moment.ToBinary()));
      const std::optional<DateTime> back = DateTime::ParseStoredText(text);
      ASSERT_TRUE(back.has_value()) << text;
      EXPECT_EQ(back->kind, moment.kind) << text;
      EXPECT_EQ(back->ticks, moment.ticks) << text;
      EXPECT_EQ(DateTime::FromBinary(moment.ToBinary()).ticks, moment.ticks);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Zones, StoredTextZoneTest, ::testing::Values("America/New_York", "Asia/Kolkata", "UTC"),
                         [](const auto& info) { return CaseName(info.param); });

TEST(DateTimeTest, StoredLocalTextNamesTheSameInstantInAnotherZone) {
  const DateTime utc = Utc(2026, 8, 20, 21, 10);
  std::string text;
  {
    ScopedTimeZone zone("Asia/Kolkata");
    text = utc.ToLocalTime().ToStoredText();
  }
  // The text was written under Indian time, where the moment is 02:40 on the 21st. Read here it
  // must follow the new zone, 21:10Z less four hours, which gives hour 17.
  ScopedTimeZone zone("America/New_York");
  const std::optional<DateTime> back = DateTime::ParseStoredText(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->kind, DateTimeKind::Local);
  EXPECT_EQ(back->ToUniversalTime().ticks, utc.ticks);
  EXPECT_EQ(back->Hour(), 17);
}

TEST(DateTimeTest, RepeatedAutumnHourReadsBackAsTheSameLocalTime) {
  ScopedTimeZone zone("America/New_York");
  // 2026-11-01 01:30 local happens twice: 05:30Z and 06:30Z.
  for (const DateTime utc : {Utc(2026, 11, 1, 5, 30), Utc(2026, 11, 1, 6, 30)}) {
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Hour(), 1);
    const std::optional<DateTime> back = DateTime::ParseStoredText(local.ToStoredText());
    ASSERT_TRUE(back.has_value());
    // Only the local ticks are compared. Both instants give the same 01:30, so a local value alone
    // cannot say which of the two it came from.
    EXPECT_EQ(back->ticks, local.ticks);
  }
}

TEST(DateTimeTest, EarliestLocalMomentEastOfGreenwichWrapsAndReadsBack) {
  ScopedTimeZone zone("Asia/Kolkata");
  // Midnight of the first day in a zone ahead of UTC is an instant before tick 0. Its UTC ticks
  // are negative and do not fit the 62 bits as they are, so reading has to undo the wrap.
  const DateTime earliest{0, DateTimeKind::Local};
  const std::optional<DateTime> back = DateTime::ParseStoredText(earliest.ToStoredText());
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->kind, DateTimeKind::Local);
  EXPECT_EQ(back->ticks, 0);
}

TEST(DateTimeTest, ParseStoredTextRejectsAnythingButOneValidInteger) {
  // A well-formed 64-bit integer marked as UTC whose tick part is one past the maximum, so it must
  // fail on range and not on syntax.
  const std::string tooLate =
      std::to_string(static_cast<int64_t>(UtcBit | static_cast<uint64_t>(DateTime::MaxTicks + 1)));
  // The two 19-digit numbers are one step outside the signed 64-bit range at either end. The last
  // entry uses c_str() so that the list has a single element type.
  for (const std::string text : {"", " 5", "5 ", "+5", "12a", "1.5", "-", "0x10", "9223372036854775808",
                                 "-9223372036854775809", tooLate.c_str()}) {
    EXPECT_FALSE(DateTime::ParseStoredText(text).has_value()) << text;
  }
  EXPECT_TRUE(DateTime::ParseStoredText("0").has_value());
}

TEST(DateTimeTest, ArithmeticKeepsKindAndClampsToTheValidRange) {
  const DateTime t = Utc(2026, 3, 1);
  EXPECT_EQ((t + TimeSpan::FromDays(1)).Day(), 2);
  EXPECT_EQ((t - TimeSpan::FromDays(1)).Month(), 2);
  // 2026 is not a leap year, so the day before 1 March is the 28th.
  EXPECT_EQ((t - TimeSpan::FromDays(1)).Day(), 28);
  EXPECT_EQ((t + TimeSpan::FromHours(5)).kind, DateTimeKind::Utc);
  EXPECT_EQ((DateTime::MaxValue() + TimeSpan::FromDays(2)).ticks, DateTime::MaxTicks);
  EXPECT_EQ((DateTime::MinValue() - TimeSpan::FromDays(2)).ticks, 0);
  EXPECT_EQ((Utc(2026, 3, 2, 6) - t).TotalHours(), 30);
}

TEST(DateTimeTest, MomentsOfDifferentKindsCompareAsUtc) {
  ScopedTimeZone zone("America/New_York");
  const DateTime utc = Utc(2026, 6, 1, 12);
  const DateTime local = utc.ToLocalTime();
  EXPECT_EQ((local - utc).ticks, 0);
  EXPECT_TRUE(local == utc);
  EXPECT_TRUE(local < utc + TimeSpan::FromSeconds(1));
  EXPECT_TRUE(local > utc - TimeSpan::FromSeconds(1));
  EXPECT_EQ((local + TimeSpan::FromMinutes(90) - utc).TotalMinutes(), 90);
  // The raw ticks differ by the four-hour offset, which shows that the comparisons above convert
  // to UTC first.
  EXPECT_NE(local.ticks, utc.ticks);
}

TEST(TimeSpanTest, ComponentsAndTotals) {
  struct Case {
    TimeSpan span;
    int days, hours, minutes, seconds, millis;
  };
  // Components truncate toward zero and carry the sign of the span: -61 minutes is -1 hour and -1
  // minute. The last case is one millisecond written as a fraction of a day, where a lost tick
  // would show as 0.
  for (const Case& c :
       {Case{TimeSpan::FromHours(49.5), 2, 1, 30, 0, 0}, Case{TimeSpan::FromSeconds(90.25), 0, 0, 1, 30, 250},
        Case{TimeSpan::FromMinutes(-61), 0, -1, -1, 0, 0},
        Case{TimeSpan::FromDays(1.0 / 24 / 60 / 60 / 1000), 0, 0, 0, 0, 1}}) {
    EXPECT_EQ(c.span.Days(), c.days);
    EXPECT_EQ(c.span.Hours(), c.hours);
    EXPECT_EQ(c.span.Minutes(), c.minutes);
    EXPECT_EQ(c.span.Seconds(), c.seconds);
    EXPECT_EQ(c.span.Milliseconds(), c.millis);
  }
  EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(3).TotalSeconds(), 180);
  EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(5400).TotalHours(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(90).TotalMinutes(), 1.5);
}

TEST(TimeSpanTest, OperatorsAndOddInputs) {
  const TimeSpan a = TimeSpan::FromSeconds(10);
  const TimeSpan b = TimeSpan::FromSeconds(4);
  EXPECT_EQ((a + b).TotalSeconds(), 14);
  EXPECT_EQ((a - b).TotalSeconds(), 6);
  EXPECT_EQ((-a).TotalSeconds(), -10);
  EXPECT_EQ((a * 1.5).TotalSeconds(), 15);
  EXPECT_EQ((2.0 * b).TotalSeconds(), 8);
  EXPECT_TRUE(b < a);
  // NaN becomes a zero span, while values too large for 64-bit ticks keep their sign instead of
  // overflowing.
  EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")).ticks, 0);
  EXPECT_GT(TimeSpan::FromDays(1e300).ticks, 0);
  EXPECT_LT(TimeSpan::FromDays(-1e300).ticks, 0);
  EXPECT_EQ(TimeSpan::FromSeconds(1e-7).ticks, 1);
}

class ClockTest : public ::testing::Test {
 protected:
  // The manual clocks are locals of the test bodies, so the global pointer must not go on
  // referring to one after its test.
  void TearDown() override { Clock::SetCurrent(nullptr); }
};

TEST_F(ClockTest, ManualClockIsUsedWhileSetAndAdvancesOnRequest) {
  ScopedTimeZone zone("Asia/Kolkata");
  ManualClock manual(Utc(2026, 1, 1, 0, 0, 0));
  Clock::SetCurrent(&manual);
  EXPECT_EQ(Clock::Current().UtcNow(), Utc(2026, 1, 1));
  manual.Advance(90.5);
  EXPECT_EQ(Clock::Current().UtcNow(), Utc(2026, 1, 1, 0, 1, 30, 500));
  // 00:01:30.5 UTC plus 5:30 is 05:31:30.5 in India.
  const DateTime now = Clock::Current().Now();
  EXPECT_EQ(now.kind, DateTimeKind::Local);
  EXPECT_EQ(now.Hour(), 5);
  EXPECT_EQ(now.Minute(), 31);
  // The clock is given a local moment but must report the same instant as UTC.
  manual.Set(Utc(2027, 2, 3).ToLocalTime());
  EXPECT_EQ(manual.UtcNow().kind, DateTimeKind::Utc);
  EXPECT_EQ(manual.UtcNow().ticks, Utc(2027, 2, 3).ticks);
}

TEST_F(ClockTest, NullRestoresTheSystemClock) {
  ManualClock manual(Utc(2000, 1, 1));
  Clock::SetCurrent(&manual);
  Clock::SetCurrent(nullptr);
  EXPECT_NE(dynamic_cast<SystemClock*>(&Clock::Current()), nullptr);
  const double now = Clock::Current().UtcNow().ToUnixSeconds();
  // The two clocks are read one after the other and time() drops the fraction, so a few seconds of
  // difference are allowed.
  EXPECT_NEAR(now, static_cast<double>(std::time(nullptr)), 5.0);
}

}  // namespace
}  // namespace engine
