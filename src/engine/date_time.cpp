/*
 * Converts between 100 ns ticks, calendar fields, Unix seconds, local time and the stored binary
 * form, and supplies the current time. Calendar work goes through day numbers counted from 1970,
 * which are shifted to the tick origin in year 1. Zone conversions ask the C library for the
 * offset at a UTC instant, and local times are turned into UTC by guessing and correcting. Most
 * results pass through FromTicks, which clamps them into the valid range. Clock users share one
 * replaceable clock pointer, with the system clock as fallback.
 */
#include "engine/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

#include "engine/number_text.h"

namespace engine {
namespace {

constexpr uint64_t KindUtcBit = uint64_t{1} << 62;
constexpr uint64_t LocalBit = uint64_t{1} << 63;
// The low 62 bits. MaxTicks is below 2^62, so valid ticks never touch the two kind bits.
constexpr uint64_t TicksMask = KindUtcBit - 1;
constexpr int64_t TicksCeiling = int64_t{1} << 62;

int64_t SaturatingTicks(double ticks) {
  // NaN has to be caught first: clamp would let it through, and rounding it to an integer has no
  // defined result.
  if (std::isnan(ticks)) return 0;
  constexpr double limit = 9.2e18;  // just inside int64
  return static_cast<int64_t>(std::llround(std::clamp(ticks, -limit, limit)));
}

int64_t ClampTicks(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks); }

// Rounds toward negative infinity, where plain division rounds toward zero: -1 / 400 gives 0, but
// FloorDiv(-1, 400) gives -1. Dates before an origin need this to land in the right day or era.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days from 1970-01-01 to a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so a leap day falls at the end of the year and January and
  // February belong to the year before.
  y -= m <= 2;
  const int64_t era = FloorDiv(y, 400);
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // March to July last 153 days, and the pattern repeats, so this gives the days before a month:
  // for April (153 * 1 + 2) / 5 = 31.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // A 400-year era has 146097 days. For 1970-01-01 the era is 4, yoe 369, doy 306 and doe 135080,
  // so 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
  int year;
  unsigned month;
  unsigned day;
};

Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = FloorDiv(z, 146097);
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing by 365. On the last day of an era, doe 146096, this is
  // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would be 400, one year too many.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  // Month 0 is March, so 10 and 11 are January and February, which belong to the next calendar
  // year; the line below adds that year back.
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
  return {static_cast<int>(y), m, d};
}

// Equals -719162. Subtracting it turns days since 1970 into days since 0001-01-01, and adding it
// does the reverse.
const int64_t EpochDaysOfYearOne = DaysFromCivil(1, 1, 1);  // negative: days before 1970

Civil CivilOfTicks(int64_t ticks) { return CivilFromDays(FloorDiv(ticks, TimeSpan::TicksPerDay) + EpochDaysOfYearOne); }

int64_t TimeOfDayTicks(int64_t ticks) { return ticks - FloorDiv(ticks, TimeSpan::TicksPerDay) * TimeSpan::TicksPerDay; }

// Offset of the process time zone from UTC at a UTC instant, in ticks.
int64_t ZoneOffsetAtUtc(int64_t utcTicks) {
  // Floored, so a moment before 1970 with a fraction belongs to the second it lies in, not the one
  // after.
  const std::time_t seconds =
      static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return 0;
  return static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

int64_t UtcToLocalTicks(int64_t utcTicks) { return utcTicks + ZoneOffsetAtUtc(utcTicks); }

// Unclamped: a local moment near 0001-01-01 east of Greenwich lies before the tick origin in UTC.
int64_t LocalToUtcTicks(int64_t localTicks) {
  // The first offset is looked up as if the local ticks were UTC, so it can be wrong near a clock
  // change. Take a zone going from +1 to +2 at 01:00 UTC. Local 01:30 first gives 23:30 UTC the
  // day before; the offset there is +1, so the second guess is 00:30 UTC, where +1 still holds,
  // and that is returned.
  const int64_t firstGuess = localTicks - ZoneOffsetAtUtc(localTicks);
  const int64_t offset = ZoneOffsetAtUtc(firstGuess);
  const int64_t secondGuess = localTicks - offset;
  if (secondGuess == firstGuess) return firstGuess;
  // Inside a skipped hour no UTC instant matches; keep the first guess then.
  return ZoneOffsetAtUtc(secondGuess) == offset ? secondGuess : firstGuess;
}

// Unspecified values are read as local here, which also decides how values of different kinds
// compare.
int64_t UtcTicksOf(DateTime t) { return t.kind == DateTimeKind::Utc ? t.ticks : LocalToUtcTicks(t.ticks); }

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return {SaturatingTicks(seconds * TicksPerSecond)}; }
TimeSpan TimeSpan::FromMinutes(double minutes) { return {SaturatingTicks(minutes * TicksPerMinute)}; }
TimeSpan TimeSpan::FromHours(double hours) { return {SaturatingTicks(hours * TicksPerHour)}; }
TimeSpan TimeSpan::FromDays(double days) { return {SaturatingTicks(days * TicksPerDay)}; }

double TimeSpan::TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
double TimeSpan::TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
double TimeSpan::TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
double TimeSpan::TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }

int TimeSpan::Days() const { return static_cast<int>(ticks / TicksPerDay); }
int TimeSpan::Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
int TimeSpan::Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
int TimeSpan::Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
int TimeSpan::Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }

TimeSpan operator*(TimeSpan a, double factor) { return {SaturatingTicks(static_cast<double>(a.ticks) * factor)}; }

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) { return {ClampTicks(ticks), kind}; }

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind,
                             int millisecond) {
  // The day is limited to 31 whatever the month, so 30 February 2023 becomes 2 March. Hours and
  // smaller fields are not limited on their own: hour 25 carries into the next day.
  year = std::clamp(year, 1, 9999);
  month = std::clamp(month, 1, 12);
  day = std::clamp(day, 1, 31);
  const int64_t days =
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - EpochDaysOfYearOne;
  const int64_t ticks = days * TimeSpan::TicksPerDay + int64_t{hour} * TimeSpan::TicksPerHour +
                        int64_t{minute} * TimeSpan::TicksPerMinute + int64_t{second} * TimeSpan::TicksPerSecond +
                        int64_t{millisecond} * TimeSpan::TicksPerMillisecond;
  return FromTicks(ticks, kind);
}

DateTime DateTime::MinValue() { return {0, DateTimeKind::Unspecified}; }
DateTime DateTime::MaxValue() { return {MaxTicks, DateTimeKind::Unspecified}; }

DateTime DateTime::FromUnixSeconds(double utcSeconds) {
  if (std::isnan(utcSeconds)) utcSeconds = 0;
  // Whole seconds apart from the fraction: near today's tick counts a double holds only
  // about 128-tick steps.
  constexpr double range = 4e11;  // beyond year 9999 either way
  // Floor keeps the fraction from 0 up to 1 for negative input too: -0.25 becomes whole -1 and
  // fraction 0.75, or 7,500,000 ticks.
  const double whole = std::floor(std::clamp(utcSeconds, -range, range));
  const int64_t fraction = SaturatingTicks((std::clamp(utcSeconds, -range, range) - whole) * TimeSpan::TicksPerSecond);
  const int64_t ticks = UnixEpochTicks + static_cast<int64_t>(whole) * TimeSpan::TicksPerSecond + fraction;
  return FromTicks(ticks, DateTimeKind::Utc);
}

double DateTime::ToUnixSeconds() const {
  return static_cast<double>(UtcTicksOf(*this) - UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

DateTime DateTime::ToUniversalTime() const {
  if (kind == DateTimeKind::Utc) return *this;
  return FromTicks(LocalToUtcTicks(ticks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind == DateTimeKind::Local) return *this;
  return FromTicks(UtcToLocalTicks(ticks), DateTimeKind::Local);
}

int64_t DateTime::ToBinary() const {
  switch (kind) {
    case DateTimeKind::Utc:
      return static_cast<int64_t>(static_cast<uint64_t>(ticks) | KindUtcBit);
    case DateTimeKind::Local: {
      int64_t utc = LocalToUtcTicks(ticks);
      // A negative value would set the kind bits, so it is moved up by 2^62: -1 is stored as 2^62
      // - 1.
      if (utc < 0) utc += TicksCeiling;
      return static_cast<int64_t>(static_cast<uint64_t>(utc) | LocalBit);
    }
    case DateTimeKind::Unspecified:
      break;
  }
  return ticks;
}

namespace {

// Ticks stay unclamped so that the two readers can differ: FromBinary clamps a bad value,
// ParseStoredText rejects it.
struct DecodedBinary {
  int64_t ticks;  // unclamped, in the value's own kind
  DateTimeKind kind;
};

DecodedBinary DecodeBinary(int64_t binary) {
  const uint64_t bits = static_cast<uint64_t>(binary);
  int64_t ticks = static_cast<int64_t>(bits & TicksMask);
  if ((bits & LocalBit) != 0) {
    // Reverses the wrap made by ToBinary. A zone offset is shorter than a day, so wrapped values
    // lie in the last day below 2^62, far above MaxTicks.
    if (ticks > TicksCeiling - TimeSpan::TicksPerDay) ticks -= TicksCeiling;
    return {UtcToLocalTicks(ticks), DateTimeKind::Local};
  }
  return {ticks, (bits & KindUtcBit) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified};
}

}  // namespace

DateTime DateTime::FromBinary(int64_t binary) {
  const DecodedBinary decoded = DecodeBinary(binary);
  return FromTicks(decoded.ticks, decoded.kind);
}

std::string DateTime::ToStoredText() const { return std::to_string(ToBinary()); }

std::optional<DateTime> DateTime::ParseStoredText(std::string_view text) {
  const std::optional<int64_t> binary = ParseInt64(text);
  if (!binary) return std::nullopt;
  const DecodedBinary decoded = DecodeBinary(*binary);
  if (decoded.ticks < 0 || decoded.ticks > MaxTicks) return std::nullopt;
  return DateTime{decoded.ticks, decoded.kind};
}

std::string DateTime::ToIso8601Utc() const {
  const DateTime utc = ToUniversalTime();
  char text[96];  // room for any int the compiler thinks a field may hold
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.Year(), utc.Month(), utc.Day(),
                utc.Hour(), utc.Minute(), utc.Second(), utc.Millisecond());
  return text;
}

int DateTime::Year() const { return CivilOfTicks(ticks).year; }
int DateTime::Month() const { return static_cast<int>(CivilOfTicks(ticks).month); }
int DateTime::Day() const { return static_cast<int>(CivilOfTicks(ticks).day); }
// Needs no remainder by 24, because the time of day is already less than one day.
int DateTime::Hour() const { return static_cast<int>(TimeOfDayTicks(ticks) / TimeSpan::TicksPerHour); }
int DateTime::Minute() const { return static_cast<int>(TimeOfDayTicks(ticks) / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDayTicks(ticks) / TimeSpan::TicksPerSecond % 60); }
int DateTime::Millisecond() const {
  return static_cast<int>(TimeOfDayTicks(ticks) / TimeSpan::TicksPerMillisecond % 1000);
}

DateTime operator+(DateTime t, TimeSpan s) { return DateTime::FromTicks(t.ticks + s.ticks, t.kind); }
DateTime operator-(DateTime t, TimeSpan s) { return DateTime::FromTicks(t.ticks - s.ticks, t.kind); }

TimeSpan operator-(DateTime a, DateTime b) {
  if (a.kind == b.kind) return {a.ticks - b.ticks};
  return {UtcTicksOf(a) - UtcTicksOf(b)};
}

bool operator==(DateTime a, DateTime b) { return (a <=> b) == 0; }

std::strong_ordering operator<=>(DateTime a, DateTime b) {
  if (a.kind == b.kind) return a.ticks <=> b.ticks;
  return UtcTicksOf(a) <=> UtcTicksOf(b);
}

Clock::~Clock() = default;

// Derived from UtcNow, so a replaced clock controls local time as well.
DateTime Clock::Now() const { return UtcNow().ToLocalTime(); }

namespace {
// Not owned: a clock set here must outlive its use, or be removed with SetCurrent(nullptr).
Clock* currentClock = nullptr;
}

Clock& Clock::Current() {
  static SystemClock systemClock;
  return currentClock != nullptr ? *currentClock : systemClock;
}

void Clock::SetCurrent(Clock* clock) { currentClock = clock; }

DateTime SystemClock::UtcNow() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // One tick is 100 ns, hence the division.
  const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
  return DateTime::FromTicks(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc);
}

// Converted on entry, as in Set, so UtcNow returns a Utc value whatever kind was passed; Advance
// keeps that kind.
ManualClock::ManualClock(DateTime utcStart) : now_(utcStart.ToUniversalTime()) {}

DateTime ManualClock::UtcNow() const { return now_; }

void ManualClock::Advance(double seconds) { now_ = now_ + TimeSpan::FromSeconds(seconds); }

void ManualClock::Set(DateTime utc) { now_ = utc.ToUniversalTime(); }

}  // namespace engine
