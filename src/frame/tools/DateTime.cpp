#include "frame/tools/DateTime.hpp"

#include <cassert>
#include <charconv>
#include <chrono>
#include <ctime>

namespace {

constexpr std::int64_t kTicksPerMinute = DateTime::TicksPerSecond * 60;
constexpr std::int64_t kTicksPerHour = kTicksPerMinute * 60;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kEpochDays = DateTime::UnixEpochTicks / DateTime::TicksPerDay;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

constexpr Civil CivilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return { static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d };
}

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

Civil CivilOf(std::int64_t ticks)
{
    return CivilFromDays(FloorDiv(ticks, DateTime::TicksPerDay) - kEpochDays);
}

int DaysInMonth(int year, int month)
{
    static constexpr int days[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// Wall-clock seconds since 1970 of the local time at universal `seconds`.
std::int64_t LocalWallOfUtc(std::time_t seconds)
{
    std::tm local {};
    if (!localtime_r(&seconds, &local))
        return seconds;
    return timegm(&local);
}

// Universal seconds since 1970 of the local wall-clock `wall`.
std::int64_t UtcOfLocalWall(std::time_t wall)
{
    std::tm fields {};
    if (!gmtime_r(&wall, &fields))
        return wall;
    fields.tm_isdst = -1;
    const std::time_t utc = std::mktime(&fields);
    return utc == static_cast<std::time_t>(-1) ? wall : utc;
}

// Splits ticks into whole seconds since 1970 and the remaining ticks (0 .. TicksPerSecond - 1).
std::pair<std::int64_t, std::int64_t> SplitSeconds(std::int64_t ticks)
{
    const std::int64_t since = ticks - DateTime::UnixEpochTicks;
    const std::int64_t seconds = FloorDiv(since, DateTime::TicksPerSecond);
    return { seconds, since - seconds * DateTime::TicksPerSecond };
}

std::int64_t JoinSeconds(std::int64_t seconds, std::int64_t rest)
{
    return DateTime::UnixEpochTicks + seconds * DateTime::TicksPerSecond + rest;
}

// Reads exactly `digits` decimal digits at `at`, advancing it.
bool ReadNumber(std::string_view text, std::size_t& at, std::size_t digits, int& out)
{
    if (at + digits > text.size())
        return false;
    const char* first = text.data() + at;
    auto [end, ec] = std::from_chars(first, first + digits, out);
    if (ec != std::errc() || end != first + digits)
        return false;
    at += digits;
    return true;
}

bool Expect(std::string_view text, std::size_t& at, char c)
{
    if (at >= text.size() || text[at] != c)
        return false;
    ++at;
    return true;
}

} // namespace

DateTime DateTime::FromParts(
    int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
{
    assert(month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) && "date out of range");
    assert(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60
        && millisecond >= 0 && millisecond < 1000 && "time of day out of range");
    const std::int64_t days
        = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kEpochDays;
    return DateTime(days * TicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute
            + second * TicksPerSecond + millisecond * TicksPerMillisecond,
        kind);
}

DateTime DateTime::UtcNow()
{
    using namespace std::chrono;
    const auto since = duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(
        system_clock::now().time_since_epoch());
    return DateTime(UnixEpochTicks + since.count(), DateTimeKind::Utc);
}

DateTime DateTime::Now()
{
    return UtcNow().ToLocalTime();
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    std::size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadNumber(text, at, 4, year) || !Expect(text, at, '-') || !ReadNumber(text, at, 2, month)
        || !Expect(text, at, '-') || !ReadNumber(text, at, 2, day))
        return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    std::int64_t fraction = 0;
    if (at < text.size() && (text[at] == 'T' || text[at] == ' ')) {
        ++at;
        if (!ReadNumber(text, at, 2, hour) || !Expect(text, at, ':') || !ReadNumber(text, at, 2, minute))
            return std::nullopt;
        if (at < text.size() && text[at] == ':') {
            ++at;
            if (!ReadNumber(text, at, 2, second))
                return std::nullopt;
        }
        if (hour > 23 || minute > 59 || second > 59)
            return std::nullopt;
        if (at < text.size() && text[at] == '.') {
            ++at;
            std::int64_t scale = TicksPerSecond;
            const std::size_t start = at;
            for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
                scale /= 10;
                fraction += (text[at] - '0') * scale;
            }
            if (at == start)
                return std::nullopt;
        }
    }
    DateTime value = FromParts(year, month, day, hour, minute, second).AddTicks(fraction);
    if (at == text.size())
        return value;
    if (text[at] == 'Z' && at + 1 == text.size())
        return DateTime(value.ticks_, DateTimeKind::Utc);
    if (text[at] == '+' || text[at] == '-') {
        const std::int64_t sign = text[at] == '-' ? -1 : 1;
        ++at;
        int offsetHours = 0, offsetMinutes = 0;
        if (!ReadNumber(text, at, 2, offsetHours))
            return std::nullopt;
        if (at < text.size() && text[at] == ':')
            ++at;
        if (at < text.size() && !ReadNumber(text, at, 2, offsetMinutes))
            return std::nullopt;
        if (at != text.size() || offsetHours > 14 || offsetMinutes > 59)
            return std::nullopt;
        const std::int64_t offset = sign * (offsetHours * kTicksPerHour + offsetMinutes * kTicksPerMinute);
        return DateTime(value.ticks_ - offset, DateTimeKind::Utc).ToLocalTime();
    }
    return std::nullopt;
}

int DateTime::Year() const
{
    return static_cast<int>(CivilOf(ticks_).year);
}
int DateTime::Month() const
{
    return static_cast<int>(CivilOf(ticks_).month);
}
int DateTime::Day() const
{
    return static_cast<int>(CivilOf(ticks_).day);
}
int DateTime::Hour() const
{
    return static_cast<int>(FloorDiv(ticks_, kTicksPerHour) % 24);
}
int DateTime::Minute() const
{
    return static_cast<int>(FloorDiv(ticks_, kTicksPerMinute) % 60);
}
int DateTime::Second() const
{
    return static_cast<int>(FloorDiv(ticks_, TicksPerSecond) % 60);
}
int DateTime::Millisecond() const
{
    return static_cast<int>(FloorDiv(ticks_, TicksPerMillisecond) % 1000);
}

DateTime DateTime::ToUniversalTime() const
{
    if (kind_ == DateTimeKind::Utc)
        return *this;
    auto [wall, rest] = SplitSeconds(ticks_);
    return DateTime(JoinSeconds(UtcOfLocalWall(static_cast<std::time_t>(wall)), rest), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const
{
    if (kind_ == DateTimeKind::Local)
        return *this;
    auto [utc, rest] = SplitSeconds(ticks_);
    return DateTime(JoinSeconds(LocalWallOfUtc(static_cast<std::time_t>(utc)), rest), DateTimeKind::Local);
}
