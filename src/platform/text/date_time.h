// Dates and lengths of time, counted in ticks of 100 ns as the save files store them.
#pragma once

#include <compare>
#include <cstdint>

namespace zambro {

inline constexpr int64_t kTicksPerMillisecond = 10'000;
inline constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

struct TimeSpan {
  int64_t ticks = 0;

  // Rounded to a whole millisecond. Throws std::out_of_range for a length that ticks cannot hold.
  static TimeSpan FromSeconds(double seconds);

  double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

  // The fields of "d.hh:mm:ss", each with the sign of the whole.
  int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  TimeSpan operator-() const { return {-ticks}; }
  auto operator<=>(const TimeSpan&) const = default;
};

enum class DateKind : uint8_t { Unspecified, Utc, Local };

// A moment of the years 1 to 9999; whatever would leave that range throws std::out_of_range. The default is
// the earliest one. The kind is only a label: comparisons and differences ignore it.
class DateTime {
 public:
  static constexpr int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;

  DateTime() = default;
  explicit DateTime(int64_t ticks, DateKind kind = DateKind::Unspecified);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateKind kind = DateKind::Unspecified);

  static DateTime UnixEpoch() { return {1970, 1, 1, 0, 0, 0, DateKind::Utc}; }
  static DateTime FromUnixSeconds(int64_t seconds);
  int64_t ToUnixSeconds() const;

  // The stored form: the ticks, with the kind in the top two bits.
  static DateTime FromBits(uint64_t bits);
  uint64_t ToBits() const;

  int64_t Ticks() const { return mTicks; }
  DateKind Kind() const { return mKind; }

  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;  // From 1.
  int DayOfWeek() const;  // Sunday is 0.
  int Hour() const { return TimeOfDay().Hours(); }
  int Second() const { return TimeOfDay().Seconds(); }

  TimeSpan TimeOfDay() const { return {mTicks % kTicksPerDay}; }
  // The start of the day.
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return {mTicks - other.mTicks}; }
  bool operator==(DateTime other) const { return mTicks == other.mTicks; }
  std::strong_ordering operator<=>(DateTime other) const { return mTicks <=> other.mTicks; }

 private:
  int64_t mTicks = 0;
  DateKind mKind = DateKind::Unspecified;
};

}  // namespace zambro
