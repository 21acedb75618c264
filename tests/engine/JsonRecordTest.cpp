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

TEST(JsonRecord, NumbersBeyondADoubleAndDeepNestingAreRefusedNotThrown)
{
    const std::string deep = std::string(60000, '[') + std::string(60000, ']');
    const std::string justDeepEnough
        = std::string(Engine::Json::kMaxDepth, '[') + std::string(Engine::Json::kMaxDepth, ']');
    struct Case {
        std::string text;
        const char* said;
    };
    const Case cases[] = {
        { R"({"LimitValue": 1e400})", "not valid JSON" },
        { R"({"a": [-1e999]})", "not valid JSON" },
        { deep, "nested deeper than" },
        { "{\"a\": \"[[[[\", \"b\": " + deep + "}", "nested deeper than" },
    };
    for (const Case& c : cases) {
        TestSupport::LogCapture log;
        EXPECT_TRUE(Engine::Json::Parse(c.text, "Level_9.json").is_discarded());
        EXPECT_TRUE(Engine::Json::ParseOrdered(c.text, "Level_9.json").is_discarded());
        EXPECT_TRUE(log.Has(Engine::LogType::Error, { "Level_9.json", c.said })) << c.said;
    }
    // Brackets inside strings do not count, and the bound itself is allowed.
    EXPECT_FALSE(Engine::Json::Parse(justDeepEnough, "ok").is_discarded());
    EXPECT_FALSE(Engine::Json::Parse("[\"" + std::string(1000, '[') + "\\\"\"]", "ok").is_discarded());
}

namespace {
struct Numbers {
    int i = -1;
    unsigned u = 7;
    float f = 1.5f;
    std::int64_t l = 5;
};
ENGINE_JSON_RECORD(Numbers, i, u, f, l)
} // namespace

TEST(JsonRecord, NumbersOutOfTheFieldsRangeAreLoggedAndKeepTheDefault)
{
    const char* outOfRange[] = {
        R"({"i": 1e300, "u": -1, "f": 1e39, "l": 1e19})",
        R"({"i": "nan", "u": 4294967297, "f": "inf", "l": "nan"})",
        R"({"i": 3e9, "u": "-1", "f": "-1e39", "l": 18446744073709551615})",
        R"({"i": 2147483648, "u": 1e10, "f": "1e400", "l": "-1e19"})",
    };
    for (const char* text : outOfRange) {
        TestSupport::LogCapture log;
        Numbers n;
        Engine::Json::DocumentScope scope("Table.json");
        Engine::Json::ReadRecord(nlohmann::json::parse(text), n);
        EXPECT_EQ(n.i, -1) << text;
        EXPECT_EQ(n.u, 7u) << text;
        EXPECT_EQ(n.f, 1.5f) << text;
        EXPECT_EQ(n.l, 5) << text;
        EXPECT_EQ(log.Count(Engine::LogType::Error), 4u) << text;
        EXPECT_TRUE(log.Has(Engine::LogType::Error, { "Table.json: i: number out of range" })) << text;
    }
    Numbers n;
    Engine::Json::ReadRecord(
        nlohmann::json::parse(R"({"i": -2147483648, "u": 4294967295, "f": "-3.5", "l": -9000000000})"), n);
    EXPECT_EQ(n.i, -2147483647 - 1);
    EXPECT_EQ(n.u, 4294967295u);
    EXPECT_EQ(n.f, -3.5f);
    EXPECT_EQ(n.l, -9000000000);
    Engine::Json::ReadRecord(nlohmann::json::parse(R"({"i": 2.9, "u": "12.0"})"), n);
    EXPECT_EQ(n.i, 2); // a fraction is cut off, as before
    EXPECT_EQ(n.u, 12u);
}
