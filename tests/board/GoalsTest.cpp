#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/goals/DoLevelTargetArgs.hpp"
#include "board/goals/FieldTargetCounter.hpp"
#include "board/goals/LevelTargetCounter.hpp"
#include "board/goals/LevelTargetTool.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "frame/events/Native/GameEvent.hpp"

#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;
using Target::FieldTargetCounter;
using Target::LevelTargetTool;

namespace {

Data::LevelTargetData Goal(LevelTargetType kind, int count)
{
    return { static_cast<int>(kind), count };
}

void InitField(Field& field, std::vector<Data::LevelTargetData> goals, int index = 0)
{
    Data::FieldData data;
    data.LevelTargetDatas = std::move(goals);
    field.InitField(data, index);
}

class GoalsTest : public TestSupport::EngineFixture {
protected:
    GoalsTest()
        : EngineFixture(TestSupport::TempAssets::Yes)
    {
        Engine::MessageBus::Instance().AddListener<DoLevelTargetArgs>(Native::GameEvent::UpdateLevelTarget,
            [this](const DoLevelTargetArgs& args) { sent.push_back(args); });
    }

    std::vector<DoLevelTargetArgs> sent;
};

TEST(FieldTargetCounterTest, CountsDownToZeroAndAnswersPerKind)
{
    FieldTargetCounter counter(
        { Goal(LevelTargetType::Red, 3), Goal(LevelTargetType::Box, 2), Goal(LevelTargetType::Red, 1) });
    for (int i = 0; i < 5; ++i)
        counter.DoTarget(LevelTargetType::Red);
    EXPECT_EQ(counter.GetCurrentCount(LevelTargetType::Red), 0); // never below 0
    EXPECT_EQ(counter.CurrentLevelTargets()[2].CurrentTargetCount(), 0); // both goals of the kind
    EXPECT_EQ(counter.CurrentLevelTargets()[0].TargetCount(), 3);
    EXPECT_TRUE(counter.IsCompletedOfType(LevelTargetType::Red));
    EXPECT_FALSE(counter.IsCompleted());
    EXPECT_EQ(counter.GetCurrentUncompleteType(), std::vector<LevelTargetType> { LevelTargetType::Box });

    EXPECT_EQ(counter.GetCurrentCount(LevelTargetType::Blue), 0); // no such goal
    EXPECT_TRUE(counter.IsCompletedOfType(LevelTargetType::Blue));
    counter.AddLevelTarget(LevelTargetType::Blue);
    EXPECT_EQ(counter.GetCurrentCount(LevelTargetType::Blue), 0);

    counter.AddLevelTarget(LevelTargetType::Red); // the first Red goal grows again
    EXPECT_EQ(counter.GetCurrentCount(LevelTargetType::Red), 1);
    EXPECT_EQ(counter.CurrentLevelTargets()[2].CurrentTargetCount(), 0);
    EXPECT_EQ(counter.GetCurrentUncompleteType(),
        (std::vector<LevelTargetType> { LevelTargetType::Red, LevelTargetType::Box }));

    counter.DoTarget(LevelTargetType::Red);
    counter.DoTarget(LevelTargetType::Box);
    counter.DoTarget(LevelTargetType::Box);
    EXPECT_TRUE(counter.IsCompleted());
    EXPECT_TRUE(FieldTargetCounter({}).IsCompleted());
}

TEST(LevelTargetCounterTest, KeepsOneCounterPerBoardInGenerationOrder)
{
    Field first;
    Field second;
    Field unknown;
    InitField(first, { Goal(LevelTargetType::Red, 1) });
    InitField(second, { Goal(LevelTargetType::Ice, 2) }, 1);
    Target::LevelTargetCounter counter;
    counter.AddTargetCounter(first);
    counter.AddTargetCounter(second);
    counter.AddTargetCounter(first); // known already

    ASSERT_EQ(counter.GetAllFieldTargets().size(), 2u);
    EXPECT_EQ(
        counter.GetAllFieldTargets()[1]->CurrentLevelTargets()[0].LevelTargetType(), LevelTargetType::Ice);
    counter.DoTarget(first, LevelTargetType::Red);
    EXPECT_TRUE(counter.IsCompleted(first));
    EXPECT_FALSE(counter.IsAllCompleted());
    EXPECT_FALSE(counter.IsCompleted(unknown));
    EXPECT_TRUE(counter.IsCompletedOfTargetType(unknown, LevelTargetType::Red));
    EXPECT_EQ(counter.GetCurrentFieldCount(second, LevelTargetType::Ice), 2);
    EXPECT_TRUE(counter.IsUncompleteLevelTarget(second, LevelTargetType::Ice));
    EXPECT_FALSE(counter.IsUncompleteLevelTarget(first, LevelTargetType::Red));
    counter.DoTarget(second, LevelTargetType::Ice);
    counter.DoTarget(second, LevelTargetType::Ice);
    EXPECT_TRUE(counter.IsAllCompleted());
    counter.ClearTargetCounter();
    EXPECT_TRUE(counter.GetAllFieldTargets().empty());
}

TEST(LevelTargetToolTest, KindsMapToGoalsByName)
{
    EXPECT_EQ(LevelTargetTool::GetLevelTargetType(FairyType::Bread), LevelTargetType::Bread);
    EXPECT_EQ(LevelTargetTool::GetLevelTargetType(PropType::Rainbow), LevelTargetType::Rainbow);
    EXPECT_EQ(LevelTargetTool::GetLevelTargetType(PropType::None), LevelTargetType::None);
    EXPECT_EQ(LevelTargetTool::GetLevelTargetType(BlockType::AirFan), LevelTargetType::AirFan);
    EXPECT_EQ(LevelTargetTool::GetLevelTargetType("Boomerang"), LevelTargetType::Boomerang);
    EXPECT_EQ(LevelTargetTool::GetLevelTargetType("Normal"), LevelTargetType::None);

    struct Range {
        int value;
        bool fairy, prop, block;
    };
    const Range ranges[] = { { 0, false, false, false }, { 1, true, false, false }, { 7, true, false, false },
        { 8, false, true, false }, { 12, false, true, false }, { 13, false, false, false },
        { 100, false, false, false }, { 101, false, false, true }, { 119, false, false, true },
        { 120, false, false, false } };
    for (const Range& r : ranges) {
        const auto kind = static_cast<LevelTargetType>(r.value);
        EXPECT_EQ(LevelTargetTool::IsFairyTarget(kind), r.fairy) << r.value;
        EXPECT_EQ(LevelTargetTool::IsPropTarget(kind), r.prop) << r.value;
        EXPECT_EQ(LevelTargetTool::IsBlockTarget(kind), r.block) << r.value;
    }
}

TEST_F(GoalsTest, TargetDataForUIAddsUpEveryBoard)
{
    WriteAsset("MatchCoreJsonDatas/Level/Level_42.json", R"({"LevelID": 42, "Fields": [
        {"LevelTargetDatas": [{"TargetType": 1, "TargetCount": 10}, {"TargetType": 102, "TargetCount": 4}]},
        {"LevelTargetDatas": [{"TargetType": 1, "TargetCount": "5"}]}]})");
    const auto totals = LevelTargetTool::GetTargetDataForUI(42);
    EXPECT_EQ(totals,
        (std::map<LevelTargetType, int> { { LevelTargetType::Red, 15 }, { LevelTargetType::Ice, 4 } }));
    TestSupport::LogCapture log;
    EXPECT_TRUE(LevelTargetTool::GetTargetDataForUI(43).empty());
}

TEST_F(GoalsTest, CountingSendsUpdateLevelTargetEvenPastTheGoal)
{
    BoardContext& context = BoardContext::Instance();
    Field field;
    InitField(field, { Goal(LevelTargetType::Red, 3) });
    context.LevelTargetCounter().AddTargetCounter(field);
    context.SetCurrentField(&field);

    for (int i = 0; i < 5; ++i)
        context.DoTarget(LevelTargetType::Red, DoLevelTargetArgs(static_cast<int>(LevelTargetType::Red)));
    context.DoTarget(LevelTargetType::Blue, DoLevelTargetArgs(static_cast<int>(LevelTargetType::Blue)));
    EXPECT_EQ(sent.size(), 6u);
    EXPECT_EQ(context.LevelTargetCounter().GetCurrentFieldCount(field, LevelTargetType::Red), 0);
    EXPECT_TRUE(context.LevelTargetCounter().IsCompleted(field));

    context.AddLevelTarget(field, LevelTargetType::Red);
    ASSERT_EQ(sent.size(), 7u);
    EXPECT_TRUE(sent.back().AddCount);
    EXPECT_EQ(sent.back().levelTargetType, static_cast<int>(LevelTargetType::Red));
    EXPECT_FALSE(context.LevelTargetCounter().IsCompleted(field));

    context.ClearLevel();
    EXPECT_EQ(context.CurrentField(), nullptr);
    EXPECT_TRUE(context.LevelTargetCounter().GetAllFieldTargets().empty());
}

TEST_F(GoalsTest, ArgsCarryTheMainCameraViewportPoint)
{
    EXPECT_EQ(DoLevelTargetArgs::GetTargetArgs(LevelTargetType::Red, 1.f, 1.f, true).pos, Engine::Vector3 {});

    Engine::GameObject* eye = Engine::SceneGraph::Instance().CreateGameObject("Main Camera");
    eye->transform().SetPosition({ 2.f, 0.f, -10.f });
    eye->AddComponent<Engine::Camera>()->orthographicSize = 5.f;
    const DoLevelTargetArgs args = DoLevelTargetArgs::GetTargetArgs(LevelTargetType::Ice, 2.f, 2.5f, true);
    EXPECT_EQ(args.levelTargetType, static_cast<int>(LevelTargetType::Ice));
    EXPECT_TRUE(args.useAnim);
    EXPECT_NEAR(args.pos.x, 0.5f, 1e-5f);
    EXPECT_NEAR(args.pos.y, 0.75f, 1e-5f);
    EXPECT_EQ(args.size, (Engine::Vector2 { 1.f, 1.f }));
}

} // namespace
