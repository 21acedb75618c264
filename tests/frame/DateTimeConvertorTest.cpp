#include "frame/tools/DateTimeConvertor.hpp"

#include "frame/tools/DateTime.hpp"
#include "frame/tools/Tools.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

// Sets the process time zone for one test.
class TimeZone final {
public:
    explicit TimeZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            previous_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone()
    {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

constexpr const char* kUtcPlus8 = "CST-8";
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

} // namespace

TEST(DateTimeConvertor, TimeStampsAreMillisecondsOfUniversalTime)
{
    TimeZone zone(kUtcPlus8);
    EXPECT_EQ(DateTimeConvertor::DateTimeToTimeStamp(
                  DateTime::FromParts(1970, 1, 1, 0, 0, 1, 0, DateTimeKind::Utc)),
        1000);
    // Local and unstated values are read as local time.
    EXPECT_EQ(DateTimeConvertor::DateTimeToTimeStamp(
                  DateTime::FromParts(1970, 1, 1, 8, 0, 1, 250, DateTimeKind::Local)),
        1250);
    EXPECT_EQ(DateTimeConvertor::DateTimeToTimeStamp(DateTime::FromParts(1970, 1, 1, 8)), 0);

    const DateTime back = DateTimeConvertor::TimeStampToDateTime(1999);
    EXPECT_EQ(back, DateTime::FromParts(1970, 1, 1, 8, 0, 1));
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);

    // Wall ticks minus local midnight 1970 as universal time (1969-12-31 16:00).
    EXPECT_EQ(DateTimeConvertor::ConvertDateTimeToUtc(DateTime::FromParts(1970, 1, 1, 8)), 16 * 3600 * 1000);
}

TEST(DateTimeConvertor, LocalTimeFollowsSummerTime)
{
    TimeZone zone(kCentralEurope);
    const DateTime summer = DateTime::FromParts(2024, 7, 1, 12, 0, 0, 0, DateTimeKind::Local);
    const DateTime winter = DateTime::FromParts(2024, 1, 1, 12, 0, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(summer.ToUniversalTime(), DateTime::FromParts(2024, 7, 1, 10));
    EXPECT_EQ(winter.ToUniversalTime(), DateTime::FromParts(2024, 1, 1, 11));
    // Back from a time stamp with the offset of that moment, not the one of 1970.
    EXPECT_EQ(
        DateTimeConvertor::TimeStampToDateTime(DateTimeConvertor::DateTimeToTimeStamp(summer) + 999), summer);
    EXPECT_EQ(Tools::ConvertLongToDateTime(Tools::ConvertDateTimeToLong(winter)), winter);
    EXPECT_EQ(Tools::ConvertDateTimeToLong(summer), 1719828000);
}

TEST(DateTimeConvertor, ToolsSecondsCountFromTheLocalEpoch)
{
    TimeZone zone(kUtcPlus8);
    const DateTime time = DateTime::FromParts(1970, 1, 1, 8, 0, 10, 900, DateTimeKind::Local);
    EXPECT_EQ(Tools::ConvertDateTimeToLong(time), 10);
    EXPECT_EQ(Tools::ConvertLongToDateTime(10), DateTime::FromParts(1970, 1, 1, 8, 0, 10));
    EXPECT_EQ(Tools::ConvertDateTimeToLong(DateTime::FromParts(2024, 5, 1, 8)), 1714521600);
}

TEST(DateTime, ParsesServerTexts)
{
    TimeZone zone(kUtcPlus8);
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
        DateTimeKind kind;
    };
    const Case cases[] = {
        { "2024-05-01", DateTime::FromParts(2024, 5, 1), DateTimeKind::Unspecified },
        { "2024-05-01T10:20:30", DateTime::FromParts(2024, 5, 1, 10, 20, 30), DateTimeKind::Unspecified },
        { "2024-05-01 10:20", DateTime::FromParts(2024, 5, 1, 10, 20), DateTimeKind::Unspecified },
        { "2024-05-01T10:20:30.25Z", DateTime::FromParts(2024, 5, 1, 10, 20, 30, 250), DateTimeKind::Utc },
        { "2024-05-01T10:20:30+02:00", DateTime::FromParts(2024, 5, 1, 16, 20, 30), DateTimeKind::Local },
        { "2024-02-30", std::nullopt, {} },
        { "2024-05-01T25:00:00", std::nullopt, {} },
        { "2024-05-01T10:20:30Q", std::nullopt, {} },
        { "tomorrow", std::nullopt, {} },
        { "", std::nullopt, {} },
    };
    for (const Case& c : cases) {
        const auto parsed = DateTime::Parse(c.text);
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(*parsed, *c.expected) << c.text;
            EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
        }
    }
    const DateTime d = DateTime::FromParts(2024, 2, 29, 23, 59, 58, 7);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 23);
    EXPECT_EQ(d.Minute(), 59);
    EXPECT_EQ(d.Second(), 58);
    EXPECT_EQ(d.Millisecond(), 7);
}
