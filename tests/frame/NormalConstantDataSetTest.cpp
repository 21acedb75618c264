#include "support/LogCapture.hpp"

#include "frame/data/DataSetReader.hpp"
#include "frame/data/NormalConstantDataSet.hpp"

#include <gtest/gtest.h>

using namespace GameDataModule;

namespace {

std::unique_ptr<NormalConstantDataSet> Constants()
{
    return BuildDataSet<NormalConstantDataSet>(R"({"NormalConstantDataList": [
        {"id": 1, "key": "CapOfLife", "valuesList": ["4"]},
        {"id": 2, "key": "CapOfLife", "valuesList": ["5"]},
        {"id": 3, "key": "isOn", "valuesList": ["1"]},
        {"id": 4, "key": "isTrueText", "valuesList": ["true"]},
        {"id": 5, "key": "ratio", "valuesList": [" 0.25 "]},
        {"id": 6, "key": "word", "valuesList": ["abc"]},
        {"id": 7, "key": "empty", "valuesList": []},
        {"id": 8, "key": "ints", "valuesList": ["1", "-2", "30"]},
        {"id": 9, "key": "otherInts", "valuesList": ["7"]},
        {"id": 10, "key": "floats", "valuesList": ["1", "1.5", "2e0"]},
        {"id": 11, "key": "badInts", "valuesList": ["1", "x", "3"]},
        {"id": 12, "key": "colours", "valuesList": ["100:FF0000", "100:00FF00", "abc", "300:0000FF:x", "z:123456"]},
        {"id": 13, "key": "fraction", "valuesList": ["1.5"]}]})");
}

} // namespace

TEST(NormalConstantDataSet, LaterRowWithTheSameKeyWinsAndBothKeepTheirIds)
{
    auto constants = Constants();
    EXPECT_EQ(constants->GetIntByKey("CapOfLife"), 5);
    EXPECT_EQ(constants->GetConstantDataByID(1)->valuesList[0], "4");
    EXPECT_EQ(constants->GetConstantDataByID(2)->valuesList[0], "5");
    EXPECT_EQ(constants->GetConstantDataByID(99), nullptr);
}

// Each getter on a present, a malformed, an empty and a missing key, and what it logs.
TEST(NormalConstantDataSet, GettersFollowTheirValueRuleAndDefaults)
{
    auto constants = Constants();
    struct Case {
        const char* what;
        std::function<void()> check;
        const char* logged; // nullptr: nothing logged
    };
    const Case cases[] = {
        { "int", [&] { EXPECT_EQ(constants->GetIntByKey("ints"), 1); }, nullptr },
        { "int of a word", [&] { EXPECT_EQ(constants->GetIntByKey("word"), 0); }, nullptr },
        { "int of a fraction", [&] { EXPECT_EQ(constants->GetIntByKey("fraction"), 0); }, nullptr },
        { "int missing", [&] { EXPECT_EQ(constants->GetIntByKey("nope"), 0); }, "key:nope is not find!" },
        { "int empty", [&] { EXPECT_EQ(constants->GetIntByKey("empty"), 0); }, "key:empty has no value!" },
        { "float", [&] { EXPECT_FLOAT_EQ(constants->GetFloatByKey("ratio"), 0.25f); }, nullptr },
        { "float of a word", [&] { EXPECT_EQ(constants->GetFloatByKey("word"), 0.0f); }, nullptr },
        { "float missing", [&] { EXPECT_EQ(constants->GetFloatByKey("remainStepScoreRatio"), 0.0f); },
            nullptr },
        { "float empty", [&] { EXPECT_EQ(constants->GetFloatByKey("empty"), 0.0f); },
            "key:empty has no value!" },
        { "string", [&] { EXPECT_EQ(constants->GetStringByKey("word"), "abc"); }, nullptr },
        { "string missing", [&] { EXPECT_EQ(constants->GetStringByKey("nope"), ""); },
            "key:nope is not find!" },
        { "string empty", [&] { EXPECT_EQ(constants->GetStringByKey("empty"), ""); },
            "key:empty has no value!" },
        { "bool 1", [&] { EXPECT_TRUE(constants->GetBoolByKey("isOn", false)); }, nullptr },
        { "bool true text", [&] { EXPECT_FALSE(constants->GetBoolByKey("isTrueText", true)); }, nullptr },
        { "bool missing", [&] { EXPECT_FALSE(constants->GetBoolByKey("isOpenAds", false)); },
            "key:isOpenAds is not find!" },
        { "bool missing default", [&] { EXPECT_TRUE(constants->GetBoolByKey("nope", true)); },
            "key:nope is not find!" },
        { "bool empty", [&] { EXPECT_FALSE(constants->GetBoolByKey("empty", false)); },
            "key:empty has no value!" },
        { "int list",
            [&] {
                EXPECT_EQ(constants->GetIntListByKey("ints"), (std::vector<int> { 1, -2, 30 }));
            },
            nullptr },
        { "int list with a word", [&] { EXPECT_TRUE(constants->GetIntListByKey("badInts").empty()); },
            "key:badInts value \"x\" is not a number!" },
        { "int list missing", [&] { EXPECT_TRUE(constants->GetIntListByKey("nope").empty()); },
            "key:nope is not find!" },
        { "int list empty", [&] { EXPECT_TRUE(constants->GetIntListByKey("empty").empty()); }, nullptr },
        { "float list",
            [&] {
                EXPECT_EQ(constants->GetFloatListByKey("floats"), (std::vector<float> { 1, 1.5f, 2 }));
            },
            nullptr },
        { "float list missing", [&] { EXPECT_TRUE(constants->GetFloatListByKey("nope").empty()); },
            "key:nope is not find!" },
        { "string list", [&] { EXPECT_EQ(constants->GetStringListByKey("ints").size(), 3u); }, nullptr },
        { "string list missing", [&] { EXPECT_TRUE(constants->GetStringListByKey("nope").empty()); },
            "key:nope is not find!" },
        { "map missing", [&] { EXPECT_TRUE(constants->GetIntStringDicByKey("nope").empty()); },
            "key:nope is not find!" },
    };
    for (const Case& c : cases) {
        TestSupport::LogCapture log;
        c.check();
        EXPECT_EQ(log.Count(Engine::LogType::Error), c.logged ? 1u : 0u) << c.what;
        if (c.logged) {
            EXPECT_TRUE(log.Has(Engine::LogType::Error, { c.logged })) << c.what;
        }
    }
}

TEST(NormalConstantDataSet, IntStringDicKeepsTheFirstPairOfEachThresholdInValueOrder)
{
    auto constants = Constants();
    const NormalConstantDataSet::IntStringDic expected { { 100, "FF0000" }, { 300, "0000FF" },
        { 0, "123456" } };
    EXPECT_EQ(constants->GetIntStringDicByKey("colours"), expected);
}

TEST(NormalConstantDataSet, AListIsNotChangedByTheNextCall)
{
    auto constants = Constants();
    const std::vector<int> first = constants->GetIntListByKey("ints");
    const std::vector<int> second = constants->GetIntListByKey("otherInts");
    EXPECT_EQ(first, (std::vector<int> { 1, -2, 30 }));
    EXPECT_EQ(second, std::vector<int> { 7 });
}

TEST(NormalConstantDataSet, ReleaseEmptiesTheRowsButKeysStillAnswer)
{
    auto constants = Constants();
    constants->Release();
    EXPECT_TRUE(constants->NormalConstantDataList.empty());
    EXPECT_EQ(constants->GetIntByKey("CapOfLife"), 5);
}
