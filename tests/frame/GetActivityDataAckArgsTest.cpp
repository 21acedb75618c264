#include "frame/events/Native/GetActivityDataAckArgs.hpp"

#include "engine/json/JsonRecord.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

TEST(GetActivityDataAckArgs, ReadsTheServerKeysAndKeepsDefaultsForMissingOnes)
{
    Native::GetActivityDataAckArgs args;
    Engine::Json::ReadRecord(
        nlohmann::json::parse(R"({"prizewheelTimes": 2, "prizewheelTimestamp": 1714557600123,
        "freeGiftDate": "2024-05-01T10:20:30Z", "canSignin": true, "starGift": "3", "result": true})"),
        args);
    EXPECT_FALSE(args.result);
    EXPECT_EQ(args.prizewheelTimes, 2);
    EXPECT_EQ(args.prizewheelTimestamp, 1714557600123);
    EXPECT_EQ(args.prizewheelWithAdTimes, 0);
    EXPECT_EQ(args.freeGiftDate, DateTime::FromParts(2024, 5, 1, 10, 20, 30));
    EXPECT_EQ(args.freeGiftDate.Kind(), DateTimeKind::Utc);
    EXPECT_TRUE(args.canSignin);
    EXPECT_EQ(args.starGift, 3);
}

TEST(GetActivityDataAckArgs, ABadDateIsLoggedWithDocumentAndKeyAndKeepsTheDefault)
{
    TestSupport::LogCapture log;
    Native::GetActivityDataAckArgs args;
    {
        Engine::Json::DocumentScope scope("GetActivityDataAck");
        Engine::Json::ReadRecord(
            nlohmann::json::parse(R"({"freeGiftDate": "yesterday", "signinGiftTimes": 4})"), args);
    }
    EXPECT_EQ(args.freeGiftDate, DateTime());
    EXPECT_EQ(args.signinGiftTimes, 4);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "GetActivityDataAck: freeGiftDate: not a date: string \"yesterday\"");
}
