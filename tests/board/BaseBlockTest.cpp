/*
 * Checks when a block accepts a direct strike, a strike on its neighbour, an absolute strike or a
 * collection, and which answers it takes from its json record. Most tests build a box through
 * MakeBox, strike it, then compare the returned value with the box's own counters and with the
 * score messages the fixture gathers. The record has to be on disk and the cached records dropped
 * before the box loads, or it would answer from an earlier case. Strike ids and score messages
 * pile up within a test, so the table loops take a new box and clear the messages for each row.
 */
#include "board/entity/BaseBlock.hpp"

#include "board/data/DataLoader.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/eliminate/EliminateResult.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/score/EliminateScoreArgs.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/events/Native/GameEvent.hpp"

#include "support/BoardModelSupport.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

using Box = BoardTest::TestBlock<BlockType::Box>;

// One kind record with the switches the strike protocol reads.
struct Record {
    // Kinds are bit flags kept as int: a case may join several with |, and the json takes plain
    // numbers.
    int destroyType = static_cast<int>(DestroyType::Normal);
    int nearDestroyType = 0;
    int nearDestroyResult = 0;
    bool canDestroy = true;
    bool isBreaker = false;
    bool canCollect = false;
};

// The listener is added in the constructor, so it is in place before a test strikes its first box.
class BaseBlockTest : public BoardTest::BoardFixture {
protected:
    BaseBlockTest()
    {
        Engine::MessageBus::Instance().AddListener<EliminateScoreArgs>(Native::GameEvent::GetEliminateScore,
            [this](const EliminateScoreArgs& args) { scored.push_back(args); });
    }

    // Writes r as the record of the Box kind and returns a box loaded from it. The file is shared
    // by all boxes, so a second call replaces the record for boxes loaded later.
    std::shared_ptr<Box> MakeBox(const Record& r)
    {
        nlohmann::json record = { { "BlockType", 1 }, { "Order", 3 }, { "PrefabName", "Box" },
            { "DestroyType", r.destroyType }, { "NearDestroyType", r.nearDestroyType },
            { "NearDestroyResult", r.nearDestroyResult }, { "CanDestroy", r.canDestroy },
            { "IsBreaker", r.isBreaker }, { "CanCollect", r.canCollect } };
        WriteAsset("MatchCoreJsonDatas/Block/Box.json", record.dump());
        // Records are read once per run: this one changes from case to case.
        Data::DataLoader::ReadKindRecordsAgain();
        auto box = std::make_shared<Box>();
        // EXPECT rather than ASSERT, since a fatal googletest assertion can't be used in a
        // function that returns a value.
        EXPECT_TRUE(box->LoadData({}));
        box->InitCoreEntity(7, nullptr);
        return box;
    }

    // Copies of the score messages in order of arrival. Nothing empties it within a test except
    // the table loops.
    std::vector<EliminateScoreArgs> scored;
};

constexpr int kNormal = static_cast<int>(DestroyType::Normal);
constexpr int kExplosion = static_cast<int>(DestroyType::Explosion);
constexpr int kAbsolute = static_cast<int>(DestroyType::Absolute);

// One row of the strike table. The breaker flag is kept apart from affected because a refused
// strike can still report a breaker, as the last row shows.
struct StrikeCase {
    const char* name;
    Record record;
    EntityState state;
    DestroyType strike;
    bool idSeenBefore;
    bool affected; // returned true, eliminated, scored, DestroyBlock set, id remembered
    bool breaker; // the result's IsBreaker afterwards
};

// A strike has to pass the record (kind listed, destroying allowed), the state and the id check.
// Failing any one of them leaves the box without a hit, a score or a new id.
TEST_F(BaseBlockTest, TryEliminateFollowsTheRecordStateAndIds)
{
    // An empty record keeps the defaults, which list Normal only. With kNormal | kExplosion an
    // Explosion strike finds its bit and hits; with kExplosion alone a Normal strike finds none
    // and is refused.
    const StrikeCase cases[] = {
        { "matching strike", {}, EntityState::Idle, DestroyType::Normal, false, true, false },
        { "unchaining may be destroyed", {}, EntityState::Unchaining, DestroyType::Normal, false, true,
            false },
        { "kind not in DestroyType", { kExplosion }, EntityState::Idle, DestroyType::Normal, false, false,
            false },
        { "one of several kinds", { kNormal | kExplosion }, EntityState::Idle, DestroyType::Explosion, false,
            true, false },
        { "id already hit", {}, EntityState::Idle, DestroyType::Normal, true, false, false },
        { "record forbids destroying", { .canDestroy = false }, EntityState::Idle, DestroyType::Normal, false,
            false, false },
        { "falling", {}, EntityState::Falling, DestroyType::Normal, false, false, false },
        { "destroying", {}, EntityState::Destroying, DestroyType::Normal, false, false, false },
        { "breaker affected", { .isBreaker = true }, EntityState::Idle, DestroyType::Normal, false, true,
            true },
        { "breaker unaffected", { kExplosion, 0, 0, true, true }, EntityState::Idle, DestroyType::Normal,
            false, false, true },
    };
    for (const StrikeCase& c : cases) {
        SCOPED_TRACE(c.name);
        scored.clear();
        auto box = MakeBox(c.record);
        box->ChangeState(c.state);
        auto info = std::make_shared<EliminateInfo>(c.strike, false, true);
        // Checking the id also stores it, so the strike below arrives with an id the box already
        // knows.
        if (c.idSeenBefore)
            box->CheckEliminateID(*info);
        // Taken after the id may have been stored above, so the difference is what the strike
        // itself adds: one id on a hit, none on a refusal.
        const std::size_t idsBefore = box->lastEliminateID().size();
        EliminateResult result;
        result.IsBreaker = !c.breaker; // the strike must overwrite it either way

        EXPECT_EQ(box->TryEliminate(info, result), c.affected);
        EXPECT_EQ(result.IsBreaker, c.breaker);
        EXPECT_EQ(result.CheckDestroyResult(DestroyResult::Block), c.affected);
        EXPECT_EQ(box->eliminated, c.affected ? 1 : 0);
        EXPECT_EQ(box->postEliminated, c.affected ? 1 : 0);
        EXPECT_EQ(scored.size(), c.affected ? 1u : 0u);
        EXPECT_EQ(box->lastEliminateID().size(), idsBefore + (c.affected ? 1 : 0));
    }
}

// One row of the near-strike table. The two neighbour flags say what the strike destroyed next
// door, which decides whether the box feels it.
struct NearCase {
    const char* name;
    Record record;
    bool neighbourDestroyedFairy;
    bool neighbourDestroyedBlock;
    bool affected;
};

// A near strike needs its kind in NearDestroyType and something the neighbour destroyed in
// NearDestroyResult; CanDestroy can still forbid it.
TEST_F(BaseBlockTest, TryNearEliminateNeedsWhatTheNeighbourDestroyed)
{
    const int fairy = static_cast<int>(DestroyResult::Fairy);
    const int props = static_cast<int>(DestroyResult::Props);
    // The first four rows list only Explosion for direct strikes yet are struck with Normal, so a
    // hit there can come only from the near list. The fifth row turns the two lists round and is
    // refused.
    const NearCase cases[] = {
        { "piece next door", { kExplosion, kNormal, fairy }, true, false, true },
        { "piece or power-up listed, piece destroyed", { kExplosion, kNormal, fairy | props }, true, false,
            true },
        { "only a blocker next door", { kExplosion, kNormal, fairy }, false, true, false },
        { "nothing next door", { kExplosion, kNormal, fairy }, false, false, false },
        { "near kind not listed", { kNormal, kExplosion, fairy }, true, false, false },
        { "record forbids destroying", { kNormal, kNormal, fairy, false }, true, false, false },
    };
    for (const NearCase& c : cases) {
        SCOPED_TRACE(c.name);
        scored.clear();
        auto box = MakeBox(c.record);
        auto info = std::make_shared<EliminateInfo>(DestroyType::Normal, false, true);
        // Stands for the outcome of the strike next door. With both flags off it reports nothing
        // destroyed, and the box stays untouched.
        EliminateResult neighbour;
        if (c.neighbourDestroyedFairy)
            neighbour.DestroyFairy();
        if (c.neighbourDestroyedBlock)
            neighbour.DestroyBlock();

        EXPECT_EQ(box->TryNearEliminate(info, neighbour), c.affected);
        EXPECT_EQ(box->eliminated, c.affected ? 1 : 0);
        EXPECT_EQ(scored.size(), c.affected ? 1u : 0u);
    }
}

// Direct and near strikes share one list of ids, so a request that reaches the box both ways hits
// it once.
TEST_F(BaseBlockTest, OneIdHitsOnceUntilTheTurnEnds)
{
    auto box = MakeBox({ .destroyType = kNormal,
        .nearDestroyType = kNormal,
        .nearDestroyResult = static_cast<int>(DestroyResult::Fairy) });
    // Each EliminateInfo made here carries its own id; reusing this object means reusing its id.
    auto info = std::make_shared<EliminateInfo>();
    EliminateResult hit;
    EXPECT_TRUE(box->TryEliminate(info, hit));
    EliminateResult neighbour;
    neighbour.DestroyFairy();
    EXPECT_FALSE(box->TryNearEliminate(info, neighbour)); // the near strike of the same request
    // A new request has a new id, so the same neighbour result now hits.
    EXPECT_TRUE(box->TryNearEliminate(std::make_shared<EliminateInfo>(), neighbour));

    // The end of the fall empties the id list, which is why the first info, refused a moment ago,
    // can hit again below.
    EXPECT_FALSE(box->OnFallEndEvent());
    EXPECT_TRUE(box->lastEliminateID().empty());
    EliminateResult again;
    EXPECT_TRUE(box->TryEliminate(info, again));
    // Three hits: the first direct strike, the near strike of the second request and the repeat
    // after the ids were cleared. The refused near strike adds none.
    EXPECT_EQ(box->eliminated, 3);
}

// An absolute strike is accepted only if the record lists Absolute and the box isn't being
// destroyed yet. It puts the box into Destroying itself.
TEST_F(BaseBlockTest, AbsoluteStrikeNeedsAbsoluteAndNotDestroying)
{
    auto plain = MakeBox({});
    EliminateResult result;
    EXPECT_FALSE(plain->TryAbsoluteEliminate(std::make_shared<EliminateInfo>(), result));
    EXPECT_EQ(plain->CurState(), EntityState::Idle);

    auto box = MakeBox({ .destroyType = kNormal | kAbsolute, .isBreaker = true });
    auto info = std::make_shared<EliminateInfo>(DestroyType::Absolute, false, true);
    // Set beforehand so the check below shows that an accepted absolute strike clears the flag,
    // even though this record makes the box a breaker.
    result.IsBreaker = true;
    EXPECT_TRUE(box->TryAbsoluteEliminate(info, result));
    EXPECT_EQ(box->CurState(), EntityState::Destroying);
    EXPECT_FALSE(result.IsBreaker);
    EXPECT_FALSE(box->IsFinished());
    // Fatal on purpose: the next lines read scored[0], which must exist.
    ASSERT_EQ(scored.size(), 1u);
    EXPECT_EQ(scored[0].calRatioType, ScoreCalculateRatioType::OtherType);
    EXPECT_EQ(scored[0].CEntity.get(), box.get());
    // The box is already in Destroying, so the second strike is refused and no second score is
    // sent.
    EXPECT_FALSE(box->TryAbsoluteEliminate(info, result));
    EXPECT_EQ(scored.size(), 1u);
}

// Collecting asks the record first and then the state: a box already in Destroying is refused, and
// its count stays at 1.
TEST_F(BaseBlockTest, CollectingNeedsTheRecordAndADestroyableBlocker)
{
    auto fixed = MakeBox({});
    EXPECT_FALSE(fixed->TryCollectBlock());
    EXPECT_EQ(fixed->collected, 0);

    auto collectable = MakeBox({ .canCollect = true });
    EXPECT_TRUE(collectable->TryCollectBlock());
    EXPECT_EQ(collectable->collected, 1);
    collectable->ChangeState(EntityState::Destroying);
    EXPECT_FALSE(collectable->TryCollectBlock());
    EXPECT_EQ(collectable->collected, 1);
}

// Shows how json values become answers: the text "true" counts as true, MaskLevel 1 becomes
// NoAnim, and the absent CanMoveOut reads as false.
TEST_F(BaseBlockTest, RecordGivesLayerGoalAndAnswers)
{
    WriteAsset("MatchCoreJsonDatas/Block/Box.json",
        R"({"Order": 3, "PrefabName": "Box", "CanMoveIn": true, "CanFall": true, "MaskLevel": 1,
                   "IsStripObstruct": "true"})");
    Box box;
    ASSERT_TRUE(box.LoadData({}));
    EXPECT_EQ(box.Order(), 3);
    EXPECT_EQ(box.EntityType(), EntityType::Block);
    EXPECT_EQ(box.LevelTargetType(), LevelTargetType::Box);
    EXPECT_TRUE(box.CanMoveIn());
    EXPECT_FALSE(box.CanMoveOut());
    EXPECT_TRUE(box.IsStripObstruct());
    EXPECT_EQ(box.MaskLevel(), MaskLevel::NoAnim);
    EXPECT_TRUE(box.CanFall());
    // The record allows falling, but a switching entity may not fall: both have to agree.
    box.ChangeState(EntityState::Switching);
    EXPECT_FALSE(box.CanFall()); // the entity's own rule as well
    EXPECT_FALSE(box.CheckMotionless());
}

// No record is written here, so loading returns false and logs an error that names the record's
// path.
TEST_F(BaseBlockTest, MissingRecordIsRefused)
{
    // Has to exist before LoadData, or the error would be logged unobserved.
    TestSupport::LogCapture log;
    Box box;
    EXPECT_FALSE(box.LoadData({}));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "MatchCoreJsonDatas/Block/Box" }));
}

} // namespace
