#include "board/data/LevelDataChecker.hpp"

#include "board/field/Field.hpp"

#include "support/FieldTestSupport.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace MatchCore;
using Data::LevelDataChecker;

namespace {

Data::LevelAssetData GoodLevel()
{
    Data::FieldData field = TestSupport::AsciiBoard(
        {
            ".^ .^ .^",
            ".  .  .",
            "R  .  #",
        },
        FillType::FillEmpty);
    TestSupport::Cell(field, 0, 1).IsTeleportEnter = true;
    TestSupport::Cell(field, 0, 1).TeleportExitPos = { 2, 2 };
    TestSupport::Cell(field, 2, 2).IsTeleportExit = true;
    TestSupport::Cell(field, 2, 2).TeleportEnterPos = { 0, 1 };
    Data::LevelAssetData level;
    level.Fields.push_back(field);
    return level;
}

struct Fault {
    const char* name;
    std::function<void(Data::FieldData&)> spoil;
    const char* said; // a part of the logged text
};

TEST(LevelDataCheckerTest, AGoodLevelPasses)
{
    EXPECT_EQ(LevelDataChecker::FindFault(GoodLevel(), "Level_1"), "");
}

TEST(LevelDataCheckerTest, EveryFaultIsFoundWithItsPlace)
{
    const std::vector<Fault> faults = {
        { "grid too wide", [](auto& f) { f.MaxCols = 17; }, "grid 17 x 3" },
        { "no rows", [](auto& f) { f.MaxRows = 0; }, "grid 3 x 0" },
        { "huge grid", [](auto& f) { f.MaxCols = f.MaxRows = 1 << 30; }, "is outside 1-16" },
        { "fill type", [](auto& f) { f.FillType = 3; }, "fill type 3" },
        { "off the grid",
            [](auto& f) {
                f.LevelSquares[4].Position = { 3, 0 };
            },
            "(3, 0): off the grid" },
        { "twice",
            [](auto& f) {
                f.LevelSquares[4].Position = { 0, 0 };
            },
            "a second square at this position" },
        { "direction",
            [](auto& f) {
                f.LevelSquares[0].Direction = { 1, 1 };
            },
            "fall direction (1, 1)" },
        { "six entities", [](auto& f) { f.LevelSquares[0].EntityArr.resize(6); }, "6 entities" },
        { "unknown kind", [](auto& f) { f.LevelSquares[6].EntityArr[2].Type = 9; },
            "kind 9 of entity type 1" },
        { "unknown type", [](auto& f) { f.LevelSquares[0].EntityArr[1].EntityType = 7; }, "entity type 7" },
        { "teleport nowhere",
            [](auto& f) {
                TestSupport::Cell(f, 0, 1).TeleportExitPos = { 2, 9 };
            },
            "teleport" },
        { "teleport into a hole",
            [](auto& f) {
                TestSupport::Cell(f, 0, 1).TeleportExitPos = { 2, 0 };
            },
            "teleport" },
        { "exit of another",
            [](auto& f) {
                TestSupport::Cell(f, 2, 2).TeleportEnterPos = { 1, 1 };
            },
            "teleport entrance (1, 1)" },
        { "spawn kind", [](auto& f) { f.FallWeights[0].Weights[0].Type = 40; },
            "FallWeights[0].Weights[0]: kind 40" },
        { "spawn wall", [](auto& f) { f.FallWeights[0].Weights[0].EntityType = 4; }, "cannot spawn" },
        { "weight", [](auto& f) { f.FallWeights[0].Weights[1].Weight = -1; }, "weight -1" },
        { "count", [](auto& f) { f.FallWeights[0].Weights[1].Count = 100000; }, "count 100000" },
        { "own table",
            [](auto& f) {
                TestSupport::Cell(f, 1, 2).GeneratorData.Weight.Weights.push_back(
                    { 1, 0, -5, 0, 0, 0, 0, 0, 0 });
            },
            "GeneratorData.Weights[0]" },
        { "goal kind",
            [](auto& f) {
                f.LevelTargetDatas.push_back({ 13, 5 });
            },
            "goal kind 13" },
        { "goal of no kind",
            [](auto& f) {
                f.LevelTargetDatas.push_back({ 0, 5 });
            },
            "goal kind 0" },
        { "goal count",
            [](auto& f) {
                f.LevelTargetDatas.push_back({ 1, -3 });
            },
            "goal count -3" },
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        Data::LevelAssetData level = GoodLevel();
        fault.spoil(level.Fields[0]);
        const std::string found = LevelDataChecker::FindFault(level, "Level_5");
        EXPECT_NE(found.find("Level_5: Fields[0]."), std::string::npos) << found;
        EXPECT_NE(found.find(fault.said), std::string::npos) << found;
    }
    EXPECT_NE(
        LevelDataChecker::FindFault(Data::LevelAssetData {}, "Level_5").find("0 boards"), std::string::npos);
}

TEST(LevelDataCheckerTest, AMoveLimitBelowOneIsRefused)
{
    for (const int limit : { 0, -1, -2147483647 - 1 }) {
        Data::LevelAssetData level = GoodLevel();
        level.LimitValue = limit;
        EXPECT_NE(LevelDataChecker::FindFault(level, "Level_5").find("move limit " + std::to_string(limit)),
            std::string::npos);
    }
    Data::LevelAssetData level = GoodLevel();
    level.LimitValue = 1;
    level.Fields[0].LevelTargetDatas = { { 1, 0 }, { 101, 4 } };
    EXPECT_EQ(LevelDataChecker::FindFault(level, "Level_5"), "");
}

class RefusedBoardTest : public BoardTest::FieldFixture { };

TEST_F(RefusedBoardTest, ABoardWithAFaultIsNotBuilt)
{
    Data::LevelAssetData level = GoodLevel();
    level.Fields[0].MaxCols = 100000; // a grid no one should allocate
    TestSupport::LogCapture log;
    Field& field = Build(level.Fields[0]);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "grid 100000 x 3", "not built" }));
    EXPECT_TRUE(field.GetAllSquare(true).empty());
    EXPECT_EQ(field.GlobalGenerator(), nullptr);
}

} // namespace
