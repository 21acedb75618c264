#include "engine/core/Log.hpp"
#include "engine/json/JsonRecord.hpp"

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

struct LogCapture {
    LogCapture()
    {
        Engine::Debug::SetEcho(false);
        previous = Engine::Debug::SetSink([this](Engine::LogType t, std::string_view m) {
            if (t == Engine::LogType::Error)
                errors.emplace_back(m);
        });
    }
    ~LogCapture()
    {
        Engine::Debug::SetSink(previous);
        Engine::Debug::SetEcho(true);
    }
    Engine::Debug::Sink previous;
    std::vector<std::string> errors;
};

} // namespace

TEST(JsonRecord, MissingKeysKeepDefaultsAndStringsBecomeNumbers)
{
    Record r;
    Engine::Json::ReadRecord(nlohmann::json::parse(R"({"id": "12", "speed": "0.25", "on": 1,
        "inner": {}, "inners": [{"count": 3}, {}]})"), r);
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
    LogCapture log;
    Record r;
    {
        Engine::Json::DocumentScope scope("Level_3.json");
        Engine::Json::ReadRecord(nlohmann::json::parse(R"({"id": [1], "list": "x", "speed": "fast"})"), r);
    }
    EXPECT_EQ(r.id, -1);
    EXPECT_TRUE(r.list.empty());
    EXPECT_FLOAT_EQ(r.speed, 1.5f);
    ASSERT_EQ(log.errors.size(), 3u);
    EXPECT_EQ(log.errors[0], "Level_3.json: id: unexpected array");
}

TEST(JsonRecord, ParseFailureIsLoggedAndDiscarded)
{
    LogCapture log;
    auto j = Engine::Json::Parse("{not json", "Bad.json");
    EXPECT_TRUE(j.is_discarded());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("Bad.json"), std::string::npos);
}
