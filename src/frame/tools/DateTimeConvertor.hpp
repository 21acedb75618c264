#pragma once

#include "frame/tools/DateTime.hpp"

#include <cstdint>

// Time stamps in milliseconds since 1970, the unit of the server and of the local save.
class DateTimeConvertor final {
public:
    DateTimeConvertor() = delete;

    // Milliseconds from 1970-01-01 00:00 universal time to `dateTime` (converted to universal time
    // first; an Unspecified value counts as local).
    static std::int64_t DateTimeToTimeStamp(DateTime dateTime);
    // The local time of a time stamp, whole seconds only (the milliseconds are dropped). The zone's
    // offset at that moment applies, summer time included.
    static DateTime TimeStampToDateTime(std::int64_t timeStamp);
    // The ticks of `dateTime`, whatever its kind, minus those of 1970-01-01 00:00 local time
    // expressed in universal time, in milliseconds.
    static std::int64_t ConvertDateTimeToUtc(DateTime dateTime);
};
