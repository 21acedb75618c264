// The table-driven in-level guide path: its three step kinds, the tap that ends a step, the time
// limit and the state it leaves on the board's side.
#include "map/guide/GuideInLevelManager.hpp"
#include "board/input/GuideHelper.hpp"
#include "engine/input/PointerInput.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/render/AtlasManager.hpp"
#include "ui/UIManager.hpp"
#include "ui/UITypes.hpp"

#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

using namespace HotfixModule;
using MatchCore::CurLevelGuideState;

namespace {

class GuideInLevelManagerTest : public TestSupport::EngineFixture {
protected:
    GuideInLevelManagerTest()
    {
        AtlasManager::Init();
        UITypes::Register();
        UIManager::Init();
        GameDataModule::GameDataManager::CacheDataSet("GuideInLevelDataSet", R"({"GuideInLevelDataList": [
            {"id": 1, "levelID": 4, "lightSquareList": [], "fingerSlideRange": [], "dialogContent": "null",
             "dialogPosition": "0,0", "lightLevelTarget": false, "lightRemainStep": false, "nextLevelGuideId": 0,
             "timeLimit": 0},
            {"id": 2, "levelID": 5, "lightSquareList": [], "fingerSlideRange": [], "dialogContent": "null",
             "dialogPosition": "0,0", "lightLevelTarget": false, "lightRemainStep": false, "nextLevelGuideId": 3,
             "timeLimit": 1}]})");
    }
    void Tap()
    {
        auto& pointer = Engine::PointerInput::Instance();
        pointer.Inject({ Engine::PointerEvent::Kind::Press, { 5.f, 5.f }, Engine::PointerInput::kPrimary });
        StepFrames(1);
        pointer.Inject({ Engine::PointerEvent::Kind::Release, { 5.f, 5.f }, Engine::PointerInput::kPrimary });
        StepFrames(2);
    }
};

TEST(GuideInLevelCreator, TwoFingerSquaresSwapOneTapsAPowerUpAnythingElseWaitsForATap)
{
    GameDataModule::GuideInLevelData row;
    row.fingerSlideRange = { "1,1", "1,2" };
    EXPECT_NE(dynamic_cast<SwitchGuide*>(GuideInLevelManager::GuideCreator(&row).get()), nullptr);
    row.fingerSlideRange = { "3,3" };
    EXPECT_NE(dynamic_cast<UsePropGuide*>(GuideInLevelManager::GuideCreator(&row).get()), nullptr);
    for (std::vector<std::string> range :
        { std::vector<std::string> {}, { "null" }, { "1,1", "1,2", "1,3" } }) {
        row.fingerSlideRange = range;
        EXPECT_NE(dynamic_cast<ShowSomeOtherGuide*>(GuideInLevelManager::GuideCreator(&row).get()), nullptr);
    }
    EXPECT_EQ(GuideInLevelManager::GuideCreator(nullptr), nullptr);
}

TEST_F(GuideInLevelManagerTest, AStepShieldsTheWindowsUntilATapAndLeavesNoGuideBehind)
{
    GuideInLevelManager& guides = GuideInLevelManager::Instance();
    guides.StartGuideCheck(4);
    EXPECT_EQ(guides.CurGuideState(), CurLevelGuideState::Guiding);
    EXPECT_EQ(MatchCore::GuideHelper::Instance().CurLevelGuideState(), CurLevelGuideState::Guiding);
    EXPECT_EQ(MatchCore::GuideHelper::Instance().CurExcuteGuideId(), 1);
    EXPECT_FALSE(UIManager::IsCanUIOperation());
    Tap();
    EXPECT_EQ(guides.CurGuideState(), CurLevelGuideState::NoneGudie);
    EXPECT_EQ(MatchCore::GuideHelper::Instance().CurExcuteGuideId(), -1);
    EXPECT_TRUE(UIManager::IsCanUIOperation());
}

TEST_F(GuideInLevelManagerTest, ATimeLimitEndsTheStepAndItsChain)
{
    GuideInLevelManager& guides = GuideInLevelManager::Instance();
    guides.StartGuideCheck(5);
    StepSeconds(0.9);
    EXPECT_EQ(guides.CurGuideState(), CurLevelGuideState::Guiding);
    StepSeconds(0.2);
    EXPECT_EQ(guides.CurGuideState(), CurLevelGuideState::NoneGudie);
    EXPECT_EQ(MatchCore::GuideHelper::Instance().CurExcuteGuideId(), -1) << "a skipped step chains nothing";
    EXPECT_TRUE(UIManager::IsCanUIOperation());
}

} // namespace
