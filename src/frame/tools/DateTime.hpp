#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

// Which clock a DateTime's fields are read on.
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A date and time of day: 100 ns ticks since 0001-01-01 00:00 on the clock its kind names. Local
// time is the process's time zone (TZ). Comparison looks at the ticks only, not at the kind.
class DateTime final {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
    // Ticks of 1970-01-01 00:00.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks)
        , kind_(kind)
    {
    }
    // A civil date and time: month 1-12, day 1-31, hour 0-23. Asserts on fields out of range.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
        int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    // 1970-01-01 00:00 universal time.
    static constexpr DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }

    // The wall clock. Never used by board rules, which run on the engine clock.
    static DateTime Now();
    static DateTime UtcNow();

    // ISO 8601 as a server writes it: "2024-05-01", "2024-05-01T10:00:00", optional fraction,
    // "T" or a space between date and time, optional "Z" (a Utc value) or "+08:00" (converted to a
    // Local value); none without a zone is Unspecified. None when the text is no such date.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;

    // A Utc value as is; a Local or Unspecified value read as local time.
    DateTime ToUniversalTime() const;
    // A Local value as is; a Utc or Unspecified value read as universal time.
    DateTime ToLocalTime() const;

    constexpr DateTime AddTicks(std::int64_t ticks) const { return DateTime(ticks_ + ticks, kind_); }
    constexpr DateTime AddSeconds(std::int64_t seconds) const { return AddTicks(seconds * TicksPerSecond); }

    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};
