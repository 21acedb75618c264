/*
 * Checks how ScoreManager turns bus messages into points, combos, stars and interface updates. The
 * fixture caches small score, level and constant tables and records what the manager sends back; a
 * case broadcasts a request and then reads the total and those records. A kill's gain is its row's
 * score, or the goal score if its kind is a goal, times a ratio picked by the current combo.
 * Constants have to be set before the score is first read, and a frame has to pass between two
 * combo events for both to count.
 */
#include "board/score/ScoreManager.hpp"

#include "board/data/StartLevelData.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/level/CoreManager.hpp"
#include "board/score/ChargeScoreArgs.hpp"
#include "board/score/EliminateScoreArgs.hpp"
#include "board/score/RemainStepScoreArgs.hpp"
#include "board/score/SquarePopScoreInfo.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/headless/HeadlessAudioBackend.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/events/Native/GameEvent.hpp"

#include "support/FieldTestSupport.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace MatchCore;

namespace {

using Bus = Engine::MessageBus;
using Native::GameEvent;

// The smallest power-up that can be created: its elimination hooks do nothing, and its PropType is
// what leads to the score row worth 80.
class Rocket final : public BaseProp {
public:
    MatchCore::PropType PropType() const override { return MatchCore::PropType::HorStrip; }
    std::vector<Square*> NoNearEliminateSquares(Square*) override { return {}; }
    void SetIcon() override { }
    bool TryEliminate(const std::shared_ptr<EliminateInfo>&, EliminateResult&) override { return false; }
    void Eliminate(const std::shared_ptr<EliminateInfo>&, EliminateResult&) override { }
    void PostEliminate() override { }
    bool TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>&, EliminateResult&) override
    {
        return false;
    }
    bool CheckMotionless() override { return true; }
};

using Crate = BoardTest::TestBlock<BlockType::Box>;
using Grass = BoardTest::TestBlock<BlockType::Grass>;
using Hat = BoardTest::TestBlock<BlockType::MagicHat>; // charges, but has no score row here
using Plank = BoardTest::TestWall<PartType::CrossPlank>;

// Score rows: red 10, blue 7 (goal score 15), yellow 0; power-up 80; crate 50, grass 40 (goal
// 60) with a charge of 30; plank 25. Level 3 needs 1000, 3000 and 5000 points, level 4 none.
class ScoreTest : public BoardTest::FieldFixture {
protected:
    ScoreTest()
    {
        using GameDataModule::GameDataManager;
        // enumIndex repeats between entity classes: 1 is red, the crate and the plank. A row can
        // therefore be found only by class and index together.
        GameDataManager::CacheDataSet("ScoreDataSet", R"({"ScoreDataList": [
            {"id": 1001, "enumIndex": 1, "normalScore": 10, "levelTargetScore": 11},
            {"id": 1002, "enumIndex": 2, "normalScore": 7, "levelTargetScore": 15},
            {"id": 1003, "enumIndex": 3, "normalScore": 0},
            {"id": 2001, "enumIndex": 2, "normalScore": 80, "levelTargetScore": 90},
            {"id": 3001, "enumIndex": 1, "normalScore": 50, "levelTargetScore": 55, "chargeScore": 30},
            {"id": 3002, "enumIndex": 3, "normalScore": 40, "levelTargetScore": 60},
            {"id": 4001, "enumIndex": 1, "normalScore": 25}]})");
        GameDataManager::CacheDataSet("LevelDataSet", R"({"LevelDataList": [
            {"id": 3, "levelAssetId": 3, "starNeedScoreList": [1000, 3000, 5000]},
            {"id": 4, "levelAssetId": 4, "starNeedScoreList": []},
            {"id": 5, "levelAssetId": 5, "starNeedScoreList": [5000, 1000, 3000]}]})");
        GameDataManager::CacheDataSet("ConstantDataSet", R"({"ConstantDataList": [{"id": 1}]})");
        // SetGrass makes the grass block from inside the board, so its class and record must be in
        // place before a case calls it.
        EntityKindRegistry::Instance().Register<Grass>("MatchCore.GrassBlock");
        WriteBlockRecord("Grass", static_cast<int>(BlockType::Grass), 0);
        Bus& bus = Bus::Instance();
        bus.AddListener<SquarePopScoreInfo>(
            GameEvent::SHOW_SCORE, [this](const SquarePopScoreInfo& info) { shown.push_back(info); });
        bus.AddListener(GameEvent::UPDATE_SCOREUI, [this](const std::any&) { ++updates; });
        bus.AddListener<Square*>(GameEvent::SHOW_COIN, [this](Square* square) { coins.push_back(square); });
        bus.AddListener(GameEvent::RESET_SCORE_UI, [this](const std::any&) { ++resets; });
        ScoreManager::Instance(); // listens from here on, as once the level controller made it
    }

    // The constants table holds exactly `rows` (key, values). Call before the score is read.
    void Constants(const std::vector<std::pair<std::string, std::vector<std::string>>>& rows)
    {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [key, values] : rows)
            list.push_back({ { "id", list.size() + 1 }, { "key", key }, { "valuesList", values } });
        // Replaces the whole table, so constants from an earlier call don't linger; the refresh
        // below comes last so that it works on the new rows.
        GameDataModule::GameDataManager::CacheDataSet(
            "NormalConstantDataSet", nlohmann::json { { "NormalConstantDataList", list } }.dump());
        GameDataModule::GameDataManager::CacheBaseSets();
    }

    ScoreManager& score() { return ScoreManager::Instance(); }

    // One board step passes, so the next combo event counts again.
    void NextStep() { StepFrames(1); }
    void Combo(DestroyType type) { Bus::Instance().Broadcast(GameEvent::CastOneTimesEliminateCombo, type); }
    // Broadcasts the request directly instead of going through the entity's own sender, so a case
    // can choose the ratio type freely.
    void Eliminated(const std::shared_ptr<CoreEntity>& entity,
        ScoreCalculateRatioType type = ScoreCalculateRatioType::NormalEliminateType)
    {
        EliminateScoreArgs args;
        args.CEntity = entity;
        args.calRatioType = type;
        Bus::Instance().Broadcast(GameEvent::GetEliminateScore, args);
    }
    // A board whose goals are those of `goals` (kind, count).
    Field& BoardWithGoals(
        const std::vector<std::string>& rows, const std::vector<std::pair<LevelTargetType, int>>& goals)
    {
        // Goals go into the data before the board is built, because the target counter is given
        // the finished field.
        Data::FieldData data = TestSupport::AsciiBoard(rows, FillType::NoFill);
        for (const auto& [kind, count] : goals)
            data.LevelTargetDatas.push_back({ static_cast<int>(kind), count });
        Field& field = Build(std::move(data));
        BoardContext::Instance().LevelTargetCounter().AddTargetCounter(field);
        BoardContext::Instance().SetCurrentField(&field);
        return field;
    }
    std::vector<int> ShownValues() const
    {
        std::vector<int> values;
        for (const SquarePopScoreInfo& info : shown)
            values.push_back(info.ShowScoreValue);
        return values;
    }

    // One entry for each score message, in the order sent; a gain of zero leaves none.
    std::vector<SquarePopScoreInfo> shown;
    std::vector<Square*> coins;
    // Counts interface refreshes, which come from combo changes as well as from gains.
    int updates = 0;
    int resets = 0;
};

TEST_F(ScoreTest, EachEntityClassScoresItsRowAndGoalKindsTheirGoalScoreEvenWhenComplete)
{
    Constants({});
    // One blue goal makes blue worth 15 instead of 7, while red keeps its normal 10.
    Field& field = BoardWithGoals({ "R B Y" }, { { LevelTargetType::Blue, 1 } });
    const std::shared_ptr<BaseFairy> red = field.GetSquare(0, 0)->Fairy();
    const std::shared_ptr<BaseFairy> blue = field.GetSquare(1, 0)->Fairy();

    // Every class by its section; ratio lists unset weigh 1. Blue is a goal; yellow's 0 is no gain;
    // an entity of no scored class, a kind without a row and no entity add nothing.
    const struct {
        std::shared_ptr<CoreEntity> entity;
        int points;
    } cases[] = {
        { red, 10 },
        { blue, 15 },
        { field.GetSquare(2, 0)->Fairy(), 0 },
        { std::make_shared<Rocket>(), 80 },
        { std::make_shared<Crate>(), 50 },
        { std::make_shared<Plank>(), 25 },
        { std::make_shared<BoardTest::TestEntity<EntityType::Fairy>>(), 0 },
        { std::make_shared<Hat>(), 0 },
        { nullptr, 0 },
    };
    int total = 0;
    for (const auto& c : cases) {
        const std::size_t before = shown.size();
        Eliminated(c.entity);
        total += c.points;
        EXPECT_EQ(score().CurLevelTotalScore(), total);
        EXPECT_EQ(shown.size() - before, c.points > 0 ? 1u : 0u);
    }
    // Five of the nine entries gain points, 10 + 15 + 80 + 50 + 25 = 180, and only those five
    // refresh the interface.
    EXPECT_EQ(updates, 5);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0].Square, field.GetSquare(0, 0));
    EXPECT_EQ(shown[0].ShowColor, Engine::Color::White());
    EXPECT_EQ(shown[0].scale, 1.f);

    // Finishing the goal doesn't bring blue back to 7: being a goal kind decides the score, not
    // whether pieces are still needed.
    BoardContext::Instance().LevelTargetCounter().DoTarget(field, LevelTargetType::Blue);
    ASSERT_TRUE(BoardContext::Instance().LevelTargetCounter().IsCompleted(field));
    Eliminated(blue);
    EXPECT_EQ(shown.back().ShowScoreValue, 15);
}

TEST_F(ScoreTest, SendersWeighByTheDestroyTypeOfTheirRequest)
{
    // Each list has its own ratio, so the gain shows which list was read. Red's 10 becomes 20 for
    // a missing request or Normal, 30 for Explosion and 50 for Absolute. The rocket gives 80 * 3 =
    // 240 although its request says Normal.
    Constants({ { "combineEliminateComboRatioList", { "2" } },
        { "explosionEliminateComboRatioList", { "3" } }, { "otherEliminateComboRatioList", { "5" } } });
    Field& field = BoardWithGoals({ "R" }, {});
    CoreEntity& red = *field.GetSquare(0, 0)->Fairy();
    red.SendEliminateScoreMessage(nullptr);
    red.SendEliminateScoreMessage(std::make_shared<EliminateInfo>(DestroyType::Normal, false, true));
    red.SendEliminateScoreMessage(std::make_shared<EliminateInfo>(DestroyType::Explosion, false, true));
    red.SendEliminateScoreMessage(std::make_shared<EliminateInfo>(DestroyType::Absolute, false, true));
    // A power-up always counts as an explosion.
    std::make_shared<Rocket>()->SendEliminateScoreMessage(
        std::make_shared<EliminateInfo>(DestroyType::Normal, false, true));
    EXPECT_EQ(ShownValues(), (std::vector<int> { 20, 20, 30, 50, 240 }));
}

TEST_F(ScoreTest, ComboPicksTheRatioAndGainsAreTruncated)
{
    // Combos 0 and 1 both read the first entry, 2 the second and 3 the third; 4 is past the end
    // and stays on the last. At 1.5, blue's 10.5 points are cut to 10.
    Constants({ { "combineEliminateComboRatioList", { "1", "1.5", "2" } } });
    Field& field = BoardWithGoals({ "R B" }, {});
    const std::shared_ptr<BaseFairy> red = field.GetSquare(0, 0)->Fairy(); // 10
    const std::shared_ptr<BaseFairy> blue = field.GetSquare(1, 0)->Fairy(); // 7
    // combo: red's and blue's gain.
    const std::vector<std::pair<int, int>> expected { { 10, 7 }, { 10, 7 }, { 15, 10 }, { 20, 14 },
        { 20, 14 } };
    for (std::size_t combo = 0; combo < expected.size(); ++combo) {
        ASSERT_EQ(score().CurComboCount(), static_cast<int>(combo));
        shown.clear();
        Eliminated(red);
        Eliminated(blue);
        EXPECT_EQ(ShownValues(), (std::vector<int> { expected[combo].first, expected[combo].second }))
            << "combo " << combo;
        // Raised only after the gains are checked, and followed by a frame so that the next
        // round's event counts too.
        Combo(DestroyType::Normal);
        NextStep();
    }
    // Other ratio types read their own lists: unset, they weigh 1 at any combo.
    shown.clear();
    // The combo stands at 5 here, where the normal list would double the gain to 20.
    Eliminated(red, ScoreCalculateRatioType::ExplosionEliminateType);
    EXPECT_EQ(ShownValues(), (std::vector<int> { 10 }));
}

TEST_F(ScoreTest, ARatioOfZeroOrBelowAddsAndSendsNothing)
{
    Constants(
        { { "combineEliminateComboRatioList", { "0" } }, { "explosionEliminateComboRatioList", { "-1" } } });
    Field& field = BoardWithGoals({ "R" }, {});
    // Red's 10 points would become 0 and -10. Neither may reach the total, send a score message or
    // refresh the interface.
    Eliminated(field.GetSquare(0, 0)->Fairy());
    Eliminated(field.GetSquare(0, 0)->Fairy(), ScoreCalculateRatioType::ExplosionEliminateType);
    EXPECT_EQ(score().CurLevelTotalScore(), 0);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(updates, 0);
}

TEST_F(ScoreTest, TheComboGrowsOncePerStepAndExplosionsGrowItOnlyFromZero)
{
    Constants({});
    // Loads a clip for each of the seven match sounds, so that the backend has something to play
    // and record.
    for (int k = 1; k <= 7; ++k)
        AudioManager::Instance().LoadFinish(
            std::make_shared<Engine::AudioClip>("ElementMatch" + std::to_string(k) + "_comp", 0.1f));
    // Casting to a reference throws if another backend is running, so the case fails here and not
    // on an empty sound list.
    auto& backend = dynamic_cast<Engine::HeadlessAudioBackend&>(Engine::AudioSystem::Instance().Backend());

    Combo(DestroyType::Explosion); // from 0 an explosion counts
    Combo(DestroyType::Normal); // same step: ignored, nothing sent
    EXPECT_EQ(score().CurComboCount(), 1);
    EXPECT_EQ(updates, 1);
    NextStep();
    Combo(DestroyType::Absolute); // handled, does not count, and leaves the step open
    Combo(DestroyType::Normal);
    EXPECT_EQ(score().CurComboCount(), 2);
    // Two more than before: the Absolute event refreshes the interface without raising the combo,
    // and the Normal one does both.
    EXPECT_EQ(updates, 3);
    NextStep();
    // The constants hold no isAddComboCountForExplosion, so an explosion counts only when the
    // combo is 0, and it is 2 here.
    Combo(DestroyType::Explosion); // the switch is off
    EXPECT_EQ(score().CurComboCount(), 2);
    for (int k = 3; k <= 9; ++k) {
        // The wait also lets a board step pass, without which only the first of these events would
        // count.
        StepSeconds(0.3); // past the sound's limit window
        Combo(DestroyType::Normal);
    }
    EXPECT_EQ(score().CurComboCount(), 9);
    // Nine raises give nine sounds. The clip number follows the combo up to 7 and stays there, and
    // the ignored events play nothing.
    const std::vector<std::string> sounds { "ElementMatch1_comp", "ElementMatch2_comp", "ElementMatch3_comp",
        "ElementMatch4_comp", "ElementMatch5_comp", "ElementMatch6_comp", "ElementMatch7_comp",
        "ElementMatch7_comp", "ElementMatch7_comp" };
    EXPECT_EQ(backend.Played(), sounds);

    updates = 0;
    // Breaking the combo sends exactly one refresh, so the display can drop to zero at once.
    Bus::Instance().Broadcast(GameEvent::InterruptScoreCombo);
    EXPECT_EQ(score().CurComboCount(), 0);
    EXPECT_EQ(updates, 1);
}

TEST_F(ScoreTest, WithTheSwitchOnEveryExplosionGrowsTheCombo)
{
    Constants({ { "isAddComboCountForExplosion", { "1" } } });
    for (int step = 0; step < 3; ++step) {
        // With the switch off only the first of these would count and the combo would stay at 1.
        Combo(DestroyType::Explosion);
        NextStep();
    }
    EXPECT_EQ(score().CurComboCount(), 3);
}

TEST_F(ScoreTest, ChargesGrassAndTheEndOfLevelBonusScore)
{
    Constants({ { "chargeComboRatioList", { "1.5" } }, { "remainStepScoreRatio", { "300.9" } },
        { "genPropScoreInRewardRatioList", { "200", "250" } } });
    Field& field = BoardWithGoals({ ". ." }, {});
    Square* left = field.GetSquare(0, 0);

    // The crate's charge of 30 times 1.5 gives 45. The hat has no score row, so its charge sends
    // nothing and the list stays at one value.
    ChargeScoreArgs charge;
    charge.baseBlock = std::make_shared<Crate>();
    Bus::Instance().Broadcast(GameEvent::GetChargeScore, charge);
    charge.baseBlock = std::make_shared<Hat>();
    Bus::Instance().Broadcast(GameEvent::GetChargeScore, charge);
    EXPECT_EQ(ShownValues(), (std::vector<int> { 45 }));

    // Grass laid by the square scores its row (60 once grass is a goal of any board).
    left->SetGrass();
    EXPECT_EQ(shown.back().ShowScoreValue, 40);
    EXPECT_EQ(shown.back().Square, left);
    // The goal belongs to this second board, but grass laid on the first one now scores 60 as
    // well. The first field is still used below, so it must outlive this call.
    BoardWithGoals({ "." }, { { LevelTargetType::Grass, 3 } });
    field.GetSquare(1, 0)->SetGrass();
    EXPECT_EQ(shown.back().ShowScoreValue, 60);

    // A move left made into a power-up: the constant's points, whatever the combo.
    Combo(DestroyType::Normal);
    NextStep();
    // Two events with a frame between them bring the combo to 2, which both bonus checks below
    // rely on.
    Combo(DestroyType::Normal);
    const auto rocket = std::make_shared<Rocket>();
    RemainStepScoreArgs remain;
    remain.Centity = rocket;
    Bus::Instance().Broadcast(GameEvent::GetRemainStepConvertPropScore, remain);
    // The constant 300.9 is cut to 300; neither the rocket's row of 80 nor the combo plays a part.
    EXPECT_EQ(shown.back().ShowScoreValue, 300);

    // A power-up made in the bonus: the list's entry for the combo (2) is the points, and a coin.
    Bus::Instance().Broadcast(GameEvent::GetCombineScoreAfterRewardState, std::shared_ptr<BaseProp>(rocket));
    // Combo 2 reads the second entry, and 250 is the gain itself, not a factor for the rocket's
    // 80.
    EXPECT_EQ(shown.back().ShowScoreValue, 250);
    EXPECT_EQ(coins.size(), 1u);
    // The same event carrying a square in place of a power-up adds no coin and, as the total of
    // 695 shows, no points.
    Bus::Instance().Broadcast(GameEvent::GetCombineScoreAfterRewardState, left);
    EXPECT_EQ(coins.size(), 1u);
    EXPECT_EQ(score().CurLevelTotalScore(), 45 + 40 + 60 + 300 + 250);
}

TEST_F(ScoreTest, StarsCountTheThresholdsReachedEachOnItsOwn)
{
    Constants({});
    // A threshold counts as soon as it is equalled: 999 gives no star and 1000 gives one. In level
    // 5, 3000 points reach two of the thresholds 5000, 1000 and 3000; stopping at the first miss
    // would give none.
    const struct {
        int level;
        int score;
        int stars;
    } cases[] = {
        { 3, 0, 0 },
        { 3, 999, 0 },
        { 3, 1000, 1 },
        { 3, 2999, 1 },
        { 3, 3000, 2 },
        { 3, 4999, 2 },
        { 3, 5000, 3 },
        { 3, 1 << 30, 3 },
        { 5, 3000, 2 },
        { 5, 999, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(score().CalculateStarNumByScore(c.level, c.score), c.stars) << c.level << " " << c.score;

    TestSupport::LogCapture log;
    // Level 4 has a row with no thresholds and level 99 has no row at all; both give zero stars
    // and the same kind of error.
    EXPECT_EQ(score().CalculateStarNumByScore(4, 9000), 0);
    EXPECT_EQ(score().CalculateStarNumByScore(99, 9000), 0);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "关卡4的分数为空，请检查" }));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "关卡99的分数为空，请检查" }));
}

TEST_F(ScoreTest, ALevelRestartResetsTheScoreAndTheCombo)
{
    Constants({});
    Field& field = BoardWithGoals({ "R" }, {});
    Eliminated(field.GetSquare(0, 0)->Fairy());
    // Leaves a combo of 1 and marks the current step as used, so the restart has both to clear.
    Combo(DestroyType::Normal);
    ASSERT_EQ(score().CurLevelTotalScore(), 10);

    StartLevelData data;
    data.LevelID = 3;
    TestSupport::LogCapture log; // level 3's file is not in this test's assets
    // The reset has to happen even though the level's own data can't be loaded here.
    CoreManager::Instance().InitLevel(&data);
    EXPECT_EQ(score().CurLevelTotalScore(), 0);
    EXPECT_EQ(score().CurComboCount(), 0);
    EXPECT_EQ(resets, 1);
    // The step counter starts again with the level: its first combo counts.
    Combo(DestroyType::Normal);
    // No frame has passed since the combo event before the restart; had the used step been kept,
    // this one would be ignored.
    EXPECT_EQ(score().CurComboCount(), 1);
}

TEST_F(ScoreTest, SavedStarsAndBestScoresComeFromTheProfile)
{
    EXPECT_EQ(score().GetLevelStarNum(1), 0);
    EXPECT_EQ(score().GetCurTotalLevelStarNum(), 0);
    // Each record holds the level, its best score and its stars. Until a source is set, every
    // lookup gives 0, the same answer as for a level without a record.
    score().SetLevelRecordSource([] {
        return std::vector<LevelScoreRecord> { { 1, 4200, 2 }, { 2, 9100, 3 } };
    });
    EXPECT_EQ(score().GetLevelStarNum(1), 2);
    EXPECT_EQ(score().GetLevelStarNum(7), 0);
    EXPECT_EQ(score().GetScoreByLevelId(1), 4200);
    EXPECT_EQ(score().GetScoreByLevelId(7), 0);
    // The total is the sum over all saved records, 2 + 3.
    EXPECT_EQ(score().GetCurTotalLevelStarNum(), 5);
}

} // namespace
