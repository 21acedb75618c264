// Boosters played through the level controller: pre-level boosters placed when the board is
// first filled, in-level boosters armed with UseItem and aimed with the pointer, and what each use
// costs.
#include "board/data/EntityType.hpp"
#include "board/data/ItemEffectType.hpp"
#include "board/data/PropType.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/level/CoreManager.hpp"
#include "board/score/EliminateScoreArgs.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/headless/HeadlessAudioBackend.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "pieces/PieceKinds.hpp"

#include "support/LevelRunner.hpp"
#include "support/StubBackend.hpp"
#include "support/SwapBoardSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace MatchCore;
using LevelTest::Core;

namespace {

// No three in a line anywhere, one move that makes one (so the board is never reshuffled);
// nothing spawns.
const std::vector<std::string> kBoard {
    "R B Y R B",
    "Y R B Y R",
    "B Y R B Y",
    "R B Y R B",
    "Y R B Y Y",
};

// Base of the booster tests. A level is played until it settles, a booster is armed with UseItem()
// and aimed with pointer events, and the listeners below record what it struck and which use was
// reported. Payment is seen in two places: calls on the bridge for the stock, and the backend's
// list of buffs taken.
class BoosterTest : public LevelTest::LevelRunner {
protected:
    BoosterTest()
        : LevelRunner(MatchCore::RegisterPieceKinds)
        , backend(TestSupport::StubBackend::Install())
    {
        Engine::MessageBus& bus = Engine::MessageBus::Instance();
        bus.AddListener<int>(Native::GameEvent::UseItem, [this](int itemID) { usedItems.push_back(itemID); });
        bus.AddListener<int>(
            Native::GameEvent::UseItemInLevelFinish, [this](int kind) { finishedKinds.push_back(kind); });
        bus.AddListener<EliminateScoreArgs>(
            Native::GameEvent::GetEliminateScore, [this](const EliminateScoreArgs& args) {
                // An entity may be missing or no longer on a square. Such events, and those for
                // anything other than a Fairy entity, are left out of both sets.
                const Square* at = args.CEntity ? args.CEntity->square() : nullptr;
                if (at && args.CEntity->EntityType() == EntityType::Fairy) {
                    struck.insert({ at->Col(), at->Row() });
                    // Every exploded square is also in struck, so a test about a blast compares
                    // exploded and a test about a match compares struck.
                    if (args.calRatioType == ScoreCalculateRatioType::ExplosionEliminateType)
                        exploded.insert({ at->Col(), at->Row() });
                }
            });
        AudioManager::Instance().LoadFinish(std::make_shared<Engine::AudioClip>("not_allow", 0.1f));
    }

    Data::LevelAssetData Level(const std::vector<std::string>& rows = kBoard, int seed = 7) const
    {
        // With NoFill nothing new drops in, so the outcome depends only on the board as drawn.
        // None of the boards holds a purple piece, so the goal stays open and the level cannot be
        // won in the middle of a test.
        Data::LevelAssetData level = LevelTest::AsciiLevel(rows, 10, FillType::NoFill);
        level.Seed = seed;
        LevelTest::AddGoal(level, LevelTargetType::Purple, 5);
        return level;
    }

    // Playing, the board at rest and its entrance over (its squares take touches).
    template <class L> bool PlaySettled(const L& level)
    {
        // Settled() reads the current field, so it is only asked once Play() has succeeded.
        if (!Play(level) || !Settled())
            return false;
        StepSeconds(1.0);
        return true;
    }

    static Square* At(int col, int row) { return Core().CurrentField()->GetSquare(col, row); }

    // Steps until nothing moves and no square is locked. All the conditions are needed together,
    // since a booster may still hold a lock or a listener while the pieces themselves lie still.
    // Returns false if that state is not reached in time.
    bool Settled()
    {
        return StepUntil([] {
            for (const auto& listener : BoardContext::Instance().FieldListeners())
                if (!listener->CheckMotionless())
                    return false;
            for (Square* square : Core().CurrentField()->GetAllSquare(true))
                if (square->LockCount() != 0)
                    return false;
            return Core().IsFieldStatic() && Core().CurrentField()->IsMotionless();
        });
    }

    // Counts every such call made during the test, not just those of the current level. A test
    // that plays several levels has to compare with the count from before.
    std::size_t Spent() const { return bridge.Count("HotfixModule.ItemDataManager", "SendUseItemMessage"); }

    static std::vector<std::string> Sounds()
    {
        return dynamic_cast<Engine::HeadlessAudioBackend&>(Engine::AudioSystem::Instance().Backend())
            .Played();
    }

    // The power-ups on the board, by kind, as (column, row).
    static std::map<PropType, std::set<std::pair<int, int>>> Props()
    {
        // A kind that is not on the board has no entry, so two boards with the same power-ups in
        // the same places compare equal.
        std::map<PropType, std::set<std::pair<int, int>>> props;
        for (Square* square : Core().CurrentField()->GetAllSquare(false))
            if (square->HasProp())
                props[square->Prop()->PropType()].insert({ square->Col(), square->Row() });
        return props;
    }

    std::shared_ptr<TestSupport::StubBackend> backend;
    std::vector<int> usedItems;
    std::vector<int> finishedKinds;
    std::set<std::pair<int, int>> struck;
    // Struck by an explosion (not by a match).
    std::set<std::pair<int, int>> exploded;
};

TEST_F(BoosterTest, PreLevelBoostersTurnDistinctPiecesIntoTheirPowerUpsTheSameForTheSameSeed)
{
    // Keyed by item id. The map runs in ascending order, which matches the order 11 to 14 expected
    // in usedItems.
    const std::map<int, ItemEffectType> chosen { { 11, ItemEffectType::MultipleBomb },
        { 12, ItemEffectType::MultipleStrip }, { 13, ItemEffectType::MultipleAirPlane },
        { 14, ItemEffectType::MultipleRainbow } };
    const int levelID = AddLevel(Level());
    Start(levelID, chosen);
    ASSERT_TRUE(StepUntil([] { return Core().GameIsPlaying(); }));
    const auto props = Props();
    const auto count = [&props](PropType kind) { return props.contains(kind) ? props.at(kind).size() : 0u; };
    EXPECT_EQ(count(PropType::Bomb), 2u);
    // A strip booster may give either direction, so only the sum of the two is fixed.
    EXPECT_EQ(count(PropType::HorStrip) + count(PropType::VerStrip), 2u);
    EXPECT_EQ(count(PropType::AirPlane), 2u);
    EXPECT_EQ(count(PropType::Rainbow), 1u);
    std::set<std::pair<int, int>> all;
    for (const auto& [kind, at] : props)
        all.insert(at.begin(), at.end());
    // 2 + 2 + 2 + 1 = 7 pieces, so no booster has overwritten the power-up of another.
    EXPECT_EQ(all.size(), 7u) << "every power-up on a piece of its own";
    EXPECT_EQ(Spent(), 4u);
    EXPECT_EQ(usedItems, (std::vector<int> { 11, 12, 13, 14 }));
    EXPECT_TRUE(finishedKinds.empty()) << "pre-level boosters are no in-level use";

    // The same level carries the same seed, so a second start must choose the same pieces. The
    // payment checks stand above this, because starting again pays again.
    Start(levelID, chosen);
    ASSERT_TRUE(StepUntil([] { return Core().GameIsPlaying(); }));
    EXPECT_EQ(Props(), props);
}

TEST_F(BoosterTest, APreLevelBoosterWithFewerPiecesThanItsCountConvertsWhatThereIsAndIsPaid)
{
    // The buff must be running before Start(), since pre-level boosters are paid for while the
    // level starts.
    backend->runningBuffs.insert(static_cast<int>(ItemEffectType::MultipleBomb));
    // The board has a single piece, at (1, 1), while the booster would make two bombs. One
    // conversion is enough for it to count as used.
    Start(AddLevel(Level({ "# # #", "# R #", "# # #" })), { { 21, ItemEffectType::MultipleBomb } });
    ASSERT_TRUE(StepUntil([] { return Core().GameIsPlaying(); }));
    EXPECT_EQ(
        Props(), (std::map<PropType, std::set<std::pair<int, int>>> { { PropType::Bomb, { { 1, 1 } } } }));
    // Paid by the running buff: the stock is untouched.
    EXPECT_EQ(backend->taken, (std::vector<int> { static_cast<int>(ItemEffectType::MultipleBomb) }));
    EXPECT_EQ(Spent(), 0u);
    EXPECT_TRUE(usedItems.empty());
}

// The hammer on the centre, paid each way.
TEST_F(BoosterTest, AnInLevelBoosterIsFreeOrPaidByARunningBuffOrElseByTheStock)
{
    // One way of paying. An itemID of -1 marks a free use; the "free" case also has a buff
    // running, which must be left untaken.
    struct Case {
        const char* name;
        int itemID;
        bool buff;
        std::size_t spent;
        std::vector<int> used;
        std::size_t buffsTaken;
    };
    const Case cases[] = {
        { "free", -1, true, 0, {}, 0 },
        { "buff", 7, true, 0, {}, 1 },
        { "stock", 7, false, 1, { 7 }, 0 },
    };
    const int levelID = AddLevel(Level());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(PlaySettled(levelID));
        // The bridge's count carries over from the earlier cases, so only the difference belongs
        // to this one. The other records are simply emptied.
        const std::size_t spentBefore = Spent();
        usedItems.clear();
        finishedKinds.clear();
        backend->taken.clear();
        backend->runningBuffs.clear();
        if (c.buff)
            backend->runningBuffs.insert(static_cast<int>(ItemEffectType::SingleExplode));
        // Only arms the hammer; nothing is struck until the pointer picks a square.
        Core().UseItem(ItemEffectType::SingleExplode, c.itemID, {});
        // The hammer has no buff of its own kind: a running buff of another kind never pays.
        backend->runningBuffs.insert(static_cast<int>(ItemEffectType::MultipleBomb));
        SwapTest::PointerAt(Engine::PointerEvent::Kind::Press, *At(2, 2));
        SwapTest::PointerAt(Engine::PointerEvent::Kind::Release, *At(2, 2));
        // Checked right after the release and before settling: payment and the finish message come
        // with the aim, not with the end of the animation.
        EXPECT_EQ(Spent() - spentBefore, c.spent);
        EXPECT_EQ(usedItems, c.used);
        EXPECT_EQ(backend->taken.size(), c.buffsTaken);
        EXPECT_EQ(finishedKinds, (std::vector<int> { static_cast<int>(ItemEffectType::SingleExplode) }));
        ASSERT_TRUE(Settled());
        EXPECT_EQ(Core().Limit(), 10);
    }
}

TEST_F(BoosterTest, TheHammerSmashesOneSquareAndOnlyPushesItsNeighbours)
{
    ASSERT_TRUE(PlaySettled(Level()));
    Core().UseItem(ItemEffectType::SingleExplode, -1, {});
    SwapTest::PointerAt(Engine::PointerEvent::Kind::Press, *At(2, 2));
    SwapTest::PointerAt(Engine::PointerEvent::Kind::Release, *At(2, 2));
    // Read before any waiting, as Settled() only succeeds once all locks are gone.
    EXPECT_GT(At(2, 2)->LockCount(), 0) << "the target is held while the hammer falls";
    ASSERT_TRUE(Settled());
    EXPECT_EQ(exploded, (std::set<std::pair<int, int>> { { 2, 2 } }));
    EXPECT_EQ(Core().Limit(), 10);
    EXPECT_EQ(Core().GameState(), GameState::Playing);
}

TEST_F(BoosterTest, TheHammerOnAnEmptySquareIsRefusedAndCostsNothing)
{
    ASSERT_TRUE(PlaySettled(Level({ ". B Y R B", "Y R B Y R", "B Y R B Y", "R B Y R B", "Y R B Y Y" })));
    const std::vector<std::string> before = Board();
    // Taken before the booster is armed, so the later comparison shows that the refusal itself
    // unlocked the items.
    const std::size_t unlocked = bridge.Count("HotfixModule.ItemDataManager", "UnlockItems");
    // A real item id is used here, because a free use would leave no payment to look for.
    Core().UseItem(ItemEffectType::SingleExplode, 7, {});
    SwapTest::PointerAt(Engine::PointerEvent::Kind::Press, *At(0, 4));
    SwapTest::PointerAt(Engine::PointerEvent::Kind::Release, *At(0, 4));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Board(), before);
    EXPECT_EQ(Spent(), 0u);
    EXPECT_TRUE(usedItems.empty());
    EXPECT_TRUE(finishedKinds.empty());
    EXPECT_GT(bridge.Count("HotfixModule.ItemDataManager", "UnlockItems"), unlocked);
    // The refused hammer is also put away, so the next touch is an ordinary one.
    EXPECT_EQ(Core().ActivatedItem(), nullptr);
}

TEST_F(BoosterTest, TheDynamiteStrikesTheRowAndTheColumnOfItsSquare)
{
    ASSERT_TRUE(PlaySettled(Level()));
    Core().UseItem(ItemEffectType::AreaExplode, -1, {});
    SwapTest::PointerAt(Engine::PointerEvent::Kind::Press, *At(1, 3));
    SwapTest::PointerAt(Engine::PointerEvent::Kind::Release, *At(1, 3));
    ASSERT_TRUE(Settled());
    std::set<std::pair<int, int>> cross;
    // Gives row 3 and column 1 of the 5 x 5 board. Both pass through (1, 3), so the set holds 9
    // squares.
    for (int i = 0; i < 5; ++i) {
        cross.insert({ i, 3 });
        cross.insert({ 1, i });
    }
    EXPECT_EQ(exploded, cross);
    EXPECT_EQ(Core().Limit(), 10);
}

TEST_F(BoosterTest, TheGloveSwapsWithoutAMatchAndNeverSwapsBack)
{
    ASSERT_TRUE(PlaySettled(Level()));
    Core().UseItem(ItemEffectType::FreeMove, -1, {});
    SwapTest::Swipe(*At(0, 0), *At(1, 0));
    ASSERT_TRUE(Settled());
    // The bottom row was YRBYY. Exchanging its first two pieces makes no three in a line, and the
    // row still stays changed.
    EXPECT_EQ(Board().back(), "RYBYY");
    EXPECT_EQ(Core().Limit(), 10) << "the glove uses no move";
    EXPECT_EQ(finishedKinds, (std::vector<int> { static_cast<int>(ItemEffectType::FreeMove) }));
    // A glove swap that makes a match is resolved like any match, still without a move.
    Core().UseItem(ItemEffectType::FreeMove, -1, {});
    // Brings the Y at (2, 1) down into RYBYY, which becomes RYYYY: a match of four from column 1
    // to column 4. The first swap struck nothing, so struck holds only these.
    SwapTest::Swipe(*At(2, 0), *At(2, 1));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(struck, (std::set<std::pair<int, int>> { { 1, 0 }, { 2, 0 }, { 3, 0 }, { 4, 0 } }));
    EXPECT_EQ(Core().Limit(), 10);
}

TEST_F(BoosterTest, TheGloveFromAnEmptySquareIsRefusedWithNotAllowAndCostsNothing)
{
    ASSERT_TRUE(PlaySettled(Level({ ". B Y R B", "Y R B Y R", "B Y R B Y", "R B Y R B", "Y R B Y Y" })));
    const std::vector<std::string> before = Board();
    Core().UseItem(ItemEffectType::FreeMove, 7, {});
    // The swipe starts at the empty top left square and ends on a piece, so it is the start square
    // that causes the refusal.
    SwapTest::Swipe(*At(0, 4), *At(1, 4));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Board(), before);
    EXPECT_NE(std::find(Sounds().begin(), Sounds().end(), "not_allow"), Sounds().end());
    EXPECT_EQ(Spent(), 0u);
    EXPECT_TRUE(finishedKinds.empty());
}

TEST_F(BoosterTest, AGloveWhoseMoveIsKilledStillReleasesItsSquares)
{
    ASSERT_TRUE(PlaySettled(Level()));
    Core().UseItem(ItemEffectType::FreeMove, -1, {});
    SwapTest::Swipe(*At(0, 0), *At(1, 0));
    // Waits until the swap really holds its squares; otherwise the checks at the end would pass
    // without a lock ever having been taken.
    ASSERT_TRUE(StepUntil([] { return At(0, 0)->LockCount() > 0; }, 2.0));
    // The level's board motions and delayed steps are dropped, as when the level is left.
    BoardContext::Instance().onFixedUpdateEvent.Clear();
    // With both the board motions and the delayed steps gone, the swap cannot reach its normal
    // end. The locks must still be released within the next frame.
    CoroutineManager::KillAllDelayToDo();
    StepFrames(1);
    EXPECT_EQ(At(0, 0)->LockCount(), 0);
    EXPECT_EQ(At(1, 0)->LockCount(), 0);
}

TEST_F(BoosterTest, TheSoapReshufflesThroughRegenFieldAndReturnsToPlaying)
{
    ASSERT_TRUE(PlaySettled(Level()));
    Core().UseItem(ItemEffectType::RegenField, -1, {});
    SwapTest::PointerAt(Engine::PointerEvent::Kind::Press, *At(2, 2));
    SwapTest::PointerAt(Engine::PointerEvent::Kind::Release, *At(2, 2));
    // The state changes as soon as the pointer is released, before any settling, and goes back to
    // Playing once the new board lies still.
    EXPECT_EQ(Core().GameState(), GameState::RegenField);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Core().GameState(), GameState::Playing);
    EXPECT_EQ(Core().Limit(), 10);
    EXPECT_EQ(finishedKinds, (std::vector<int> { static_cast<int>(ItemEffectType::RegenField) }));
}

} // namespace
