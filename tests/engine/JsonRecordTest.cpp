#include "engine/json/JsonRecord.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

namespace {

struct Inner {
    int count = 7;
};
ENGINE_JSON_RECORD(Inner, count)

struct Record {
    int id = -1;
    float speed = 1.5f;
    bool on = false;
    std::string name = "none";
    std::vector<int> list;
    Inner inner;
    std::vector<Inner> inners;
};
ENGINE_JSON_RECORD(Record, id, speed, on, name, list, inner, inners)

} // namespace

TEST(JsonRecord, MissingKeysKeepDefaultsAndStringsBecomeNumbers)
{
    Record r;
    Engine::Json::ReadRecord(nlohmann::json::parse(R"({"id": "12", "speed": "0.25", "on": 1,
        "inner": {}, "inners": [{"count": 3}, {}]})"),
        r);
    EXPECT_EQ(r.id, 12);
    EXPECT_FLOAT_EQ(r.speed, 0.25f);
    EXPECT_TRUE(r.on);
    EXPECT_EQ(r.name, "none");
    EXPECT_EQ(r.inner.count, 7);
    ASSERT_EQ(r.inners.size(), 2u);
    EXPECT_EQ(r.inners[0].count, 3);
    EXPECT_EQ(r.inners[1].count, 7);
}

TEST(JsonRecord, WrongTypeIsLoggedWithDocumentAndKeyAndKeepsDefault)
{
    TestSupport::LogCapture log;
    Record r;
    {
        Engine::Json::DocumentScope scope("Level_3.json");
        Engine::Json::ReadRecord(nlohmann::json::parse(R"({"id": [1], "list": "x", "speed": "fast"})"), r);
    }
    EXPECT_EQ(r.id, -1);
    EXPECT_TRUE(r.list.empty());
    EXPECT_FLOAT_EQ(r.speed, 1.5f);
    ASSERT_EQ(log.Count(Engine::LogType::Error), 3u);
    EXPECT_EQ(log.lines[0].text, "Level_3.json: id: unexpected array");
}

TEST(JsonRecord, ParseFailureIsLoggedAndDiscarded)
{
    TestSupport::LogCapture log;
    auto j = Engine::Json::Parse("{not json", "Bad.json");
    EXPECT_TRUE(j.is_discarded());
    ASSERT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "Bad.json" }));
}
