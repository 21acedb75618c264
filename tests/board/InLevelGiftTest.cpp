// The in-level gift: offered when the moves left fall to the level's rule, in Playing, after
// enough failures and a winning roll; the item drawn by weight; a faulty weight list gives none.
#include "board/data/CoreTool.hpp"
#include "board/entity/GameState.hpp"
#include "board/gift/PresentedItemToPlayerManager.hpp"
#include "board/level/CoreManager.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Random.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/events/Native/GameEvent.hpp"

#include "support/LevelRunner.hpp"
#include "support/LogCapture.hpp"
#include "support/StubBackend.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace MatchCore;
using LevelTest::Core;

namespace {

struct Rule {
    int id;
    int probability;
    std::vector<int> weights;
};

// Every rule: 2 failures needed, items 31 and 32, considered at 3 moves left.
const Rule kRules[] = {
    { 9001, 100, { 0, 1 } }, // gives 32
    { 9002, 0, { 0, 1 } }, // never wins the roll
    { 9004, 100, {} },
    { 9005, 100, { 0, 0 } },
};
constexpr int kNoRuleLevel = 9003;

class InLevelGiftTest : public LevelTest::LevelRunner {
protected:
    InLevelGiftTest()
        : backend(TestSupport::StubBackend::Install())
    {
        nlohmann::json rows = nlohmann::json::array();
        for (const Rule& rule : kRules)
            rows.push_back({ { "id", rule.id }, { "failCount", 2 },
                { "probabilityOfOccurrence", rule.probability }, { "itemList", { 31, 32 } },
                { "itemProbabilityList", rule.weights }, { "remainStepLimit", 3 } });
        GameDataModule::GameDataManager::CacheDataSet("LevelAssetAdditionalDataSet",
            nlohmann::json { { "LevelAssetAdditionalDataList", rows } }.dump());
        for (const Rule& rule : kRules)
            AddLevel(LevelTest::AsciiLevel({ "R B Y", "B R R", "R Y B" }, 10, FillType::NoFill), rule.id);
        AddLevel(LevelTest::AsciiLevel({ "R B Y", "B R R", "R Y B" }, 10, FillType::NoFill), kNoRuleLevel);
        Engine::MessageBus::Instance().AddListener<int>(
            Native::GameEvent::RandomRewardItemInLevel, [this](int item) { gifts.push_back(item); });
    }

    // Enters and plays `levelID`, then sets the moves left to `limit`.
    void PlayTo(int levelID, int limit)
    {
        CoreTool::EnterLevel(levelID, false);
        ASSERT_TRUE(Play(levelID));
        Core().AddLimit(limit - Core().Limit());
    }

    std::shared_ptr<TestSupport::StubBackend> backend;
    std::vector<int> gifts;
};

TEST_F(InLevelGiftTest, TheGiftIsOfferedOnlyWhenEveryConditionHolds)
{
    struct Case {
        const char* name;
        int level;
        int failed;
        int limit;
        bool pause;
        std::vector<int> expected;
    };
    const Case cases[] = {
        { "every condition", 9001, 2, 3, false, { 32 } },
        { "too few failures", 9001, 1, 3, false, {} },
        { "other moves left", 9001, 5, 4, false, {} },
        { "not playing", 9001, 2, 3, true, {} },
        { "lost roll", 9002, 2, 3, false, {} },
        { "no rule", kNoRuleLevel, 2, 3, false, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gifts.clear();
        backend->failedCount = c.failed;
        CoreTool::EnterLevel(c.level, false);
        ASSERT_TRUE(Play(c.level));
        if (c.pause)
            Core().ChangeGameState(GameState::Pause);
        Core().AddLimit(c.limit - Core().Limit());
        EXPECT_EQ(gifts, c.expected);
    }
}

TEST_F(InLevelGiftTest, ReachingTheNumberAgainOffersItAgainAndASecondEntryNeverDoublesIt)
{
    backend->failedCount = 2;
    CoreTool::EnterLevel(9001, false);
    PlayTo(9001, 3); // entered twice
    EXPECT_EQ(gifts, (std::vector<int> { 32 }));
    Core().AddLimit(-1);
    Core().AddLimit(1);
    EXPECT_EQ(gifts, (std::vector<int> { 32, 32 }));
    PresentedItemToPlayerManager::Instance().OnFinishLevel();
    Core().AddLimit(1);
    Core().AddLimit(-1);
    EXPECT_EQ(gifts, (std::vector<int> { 32, 32 })) << "a finished level offers nothing";
}

TEST_F(InLevelGiftTest, WeightsThatGiveNothingToDrawGiveNoGiftAndALoggedLine)
{
    backend->failedCount = 2;
    for (const int level : { 9004, 9005 }) {
        SCOPED_TRACE(level);
        gifts.clear();
        TestSupport::LogCapture log;
        PlayTo(level, 3);
        EXPECT_TRUE(gifts.empty());
        EXPECT_TRUE(log.Has(Engine::LogType::Warning, { "gift", std::to_string(level) }));
    }
    // Fewer weights than items (the table itself trims such a row to its shorter list).
    EXPECT_EQ(PresentedItemToPlayerManager::GetItemIdByProbability({ 31, 32 }, { 5 }), -1);
}

TEST_F(InLevelGiftTest, ItemsAreDrawnInProportionToTheirWeights)
{
    Engine::Random::Instance().InitState(5);
    int drawn[3] = { 0, 0, 0 };
    for (int i = 0; i < 4000; ++i)
        ++drawn[PresentedItemToPlayerManager::GetItemIdByProbability({ 41, 42, 43 }, { 0, 3, 1 })];
    EXPECT_EQ(drawn[0], 0);
    EXPECT_NEAR(static_cast<double>(drawn[1]) / drawn[2], 3.0, 0.4);
}

} // namespace
