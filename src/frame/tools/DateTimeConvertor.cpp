#include "frame/tools/DateTimeConvertor.hpp"

std::int64_t DateTimeConvertor::DateTimeToTimeStamp(DateTime dateTime)
{
    return (dateTime.ToUniversalTime().Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerMillisecond;
}

DateTime DateTimeConvertor::TimeStampToDateTime(std::int64_t timeStamp)
{
    return DateTime::UnixEpoch().AddSeconds(timeStamp / 1000).ToLocalTime();
}

std::int64_t DateTimeConvertor::ConvertDateTimeToUtc(DateTime dateTime)
{
    const DateTime localEpoch(DateTime::UnixEpochTicks, DateTimeKind::Local);
    return (dateTime.Ticks() - localEpoch.ToUniversalTime().Ticks()) / DateTime::TicksPerMillisecond;
}
