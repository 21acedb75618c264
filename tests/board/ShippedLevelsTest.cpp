// The levels the game ships, read through the game's own loader: every level the level table plays
// must load cleanly and be playable in shape. Whether each one can be won is for the hint-driven
// benchmark to show.

#include "board/data/DataLoader.hpp"
#include "board/data/EntityType.hpp"
#include "board/data/FillType.hpp"
#include "board/data/LevelTargetType.hpp"
#include "frame/data/DataSetReader.hpp"
#include "frame/data/LevelDataSet.hpp"

#include "board/data/LevelDataChecker.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/generator/EntityTeleportObject.hpp"
#include "board/generator/ExitArrow.hpp"
#include "board/match/CombineManager.hpp"
#include "board/pool/BoardTemplateTypes.hpp"
#include "board/pool/ObjectTool.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "frame/tools/TransformExt.hpp"
#include "support/EngineFixture.hpp"
#include "support/FieldTestSupport.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using MatchCore::Vector2Int;
using MatchCore::Data::FallWeightElemtnData;
using MatchCore::Data::FieldData;
using MatchCore::Data::LevelAssetData;
using MatchCore::Data::SquareData;

namespace {

// Level data keeps entity types as plain integers, so the enum values are converted once here for
// the comparisons below.
constexpr int kFairy = static_cast<int>(MatchCore::EntityType::Fairy);
constexpr int kProp = static_cast<int>(MatchCore::EntityType::Prop);
constexpr int kBlock = static_cast<int>(MatchCore::EntityType::Block);

std::string ReadText(const std::filesystem::path& path)
{
    // A file that can't be opened gives an empty string and no error at this point; the parser
    // then has to deal with it.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One board of a shipped level with its squares by position.
class Board {
public:
    // Indexes the squares by position. When two squares claim one cell, emplace keeps the first
    // and the second position goes to `duplicates`. Squares outside the grid are left out of the
    // index and caught by the test that calls Inside on the raw list.
    Board(const FieldData& data, std::string name)
        : data(data)
        , name(std::move(name))
    {
        for (const SquareData& square : data.LevelSquares)
            if (Inside(square.Position) && !squares_.emplace(Key(square.Position), &square).second)
                duplicates.push_back(square.Position);
    }

    bool Inside(Vector2Int p) const
    {
        // Upper bounds are exclusive: with MaxCols 9, x runs from 0 to 8.
        return p.x >= 0 && p.y >= 0 && p.x < data.MaxCols && p.y < data.MaxRows;
    }

    // The square at p, or nullptr outside the grid, where the file has none and on a hole.
    const SquareData* Playable(Vector2Int p) const
    {
        // Needs no bounds check, because positions outside the grid were never entered in the map.
        // Callers can therefore pass p plus an offset at the border and simply get nullptr.
        const auto it = squares_.find(Key(p));
        return it == squares_.end() || it->second->IsNull ? nullptr : it->second;
    }

    // Every playable square, row by row from the bottom.
    std::vector<const SquareData*> PlayableSquares() const
    {
        std::vector<const SquareData*> out;
        for (const auto& [key, square] : squares_)
            if (!square->IsNull)
                out.push_back(square);
        return out;
    }

    std::string Where(Vector2Int p) const
    {
        // Builds the prefix of the failure messages, for example "Level_9001 board 0 (4,5)".
        return name + " (" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    }

    // Only a reference: the level owns the data and has to outlive the board. The pointers in the
    // index lead into this data and not into the Board, so they stay valid when a vector of boards
    // grows and copies its elements.
    const FieldData& data;
    const std::string name;
    std::vector<Vector2Int> duplicates;

private:
    // Row before column, so that the map's own order is row by row: (8,0) comes before (0,1).
    static std::pair<int, int> Key(Vector2Int p) { return { p.y, p.x }; }
    std::map<std::pair<int, int>, const SquareData*> squares_;
};

bool IsUnitStep(Vector2Int d)
{
    // The first half demands that exactly one axis moves, the second that it moves by one. (0,-1)
    // passes, (0,0) and (1,1) fail the first half, and (0,2) fails the second.
    return (d.x == 0) != (d.y == 0) && std::abs(d.x) + std::abs(d.y) == 1;
}

// The square a square takes its pieces from straight: its entrance on a teleport exit, else the
// neighbour behind its fall direction. A teleport entrance gives nothing straight: its pieces go
// through the teleport.
const SquareData* StraightSupply(const Board& board, const SquareData& square)
{
    // An exit has no fallback to its neighbour: if the named entrance is a hole or absent, the
    // result is null.
    if (square.IsTeleportExit)
        return board.Playable(square.TeleportEnterPos);
    // Subtracting the fall direction steps upstream: for a square at (4,3) that falls by (0,-1),
    // the supplier is (4,4).
    const SquareData* previous = board.Playable(square.Position - square.Direction);
    return previous && !previous->IsTeleportEnter ? previous : nullptr;
}

// The two upstream diagonal neighbours a square may pull a piece from.
std::vector<const SquareData*> DiagonalSupply(const Board& board, const SquareData& square)
{
    const Vector2Int up { -square.Direction.x, -square.Direction.y };
    // The absolute values give the axis at right angles to the fall. A fall of (0,-1) has up (0,1)
    // and across (1,0), so the offsets are (1,1) and (-1,1); a fall of (1,0) has up (-1,0) and
    // across (0,1), giving (-1,1) and (-1,-1).
    const Vector2Int across { std::abs(square.Direction.y), std::abs(square.Direction.x) };
    std::vector<const SquareData*> out;
    // Holes and cells beyond the border drop out, so the result has zero to two entries. Unlike
    // the straight supply, a teleport entrance is accepted here as a source.
    for (const Vector2Int offset : { up + across, up - across })
        if (const SquareData* near = board.Playable(square.Position + offset))
            out.push_back(near);
    return out;
}

bool Spawns(const std::vector<FallWeightElemtnData>& table, int entityType, int kind)
{
    // One positive number among weight, minimum and count is enough. An entry with weight 0 and
    // Count 3 therefore still counts as a source of its piece.
    for (const FallWeightElemtnData& e : table)
        if (e.EntityType == entityType && e.Type == kind && (e.Weight > 0 || e.Min > 0 || e.Count > 0))
            return true;
    return false;
}

// Loads the level table and every level it names anew for each test. Loading problems are only
// recorded here, so the tests on board shape still run over the levels that did load, and the
// first test reports the rest.
class ShippedLevels : public TestSupport::EngineFixture {
protected:
    // The three members hang together: `row` points into the table, `data` is owned here, and each
    // board refers to one entry of `data.Fields`. Changing Fields after the boards exist would
    // leave them dangling.
    struct Level {
        const GameDataModule::LevelData* row;
        LevelAssetData data;
        std::vector<Board> boards;
    };

    void SetUp() override
    {
        table_ = GameDataModule::BuildDataSet<GameDataModule::LevelDataSet>(
            ReadText(Engine::ShippedAssetsDir() / "JsonData" / "LevelDataSet.json"));
        // Starts after the table is parsed, so the errors counted below come from loading the
        // levels.
        TestSupport::LogCapture log;
        levels_.reserve(table_->LevelDataList.size());
        for (const GameDataModule::LevelData& row : table_->LevelDataList) {
            auto data = MatchCore::Data::DataLoader::LoadLevel(row.levelAssetId);
            if (!data) {
                missing_.push_back(row.levelAssetId);
                continue;
            }
            levels_.push_back({ &row, std::move(*data), {} });
        }
        // Boards are added in a second pass, once every level has its final place in `levels_` and
        // its Fields no longer change.
        for (Level& level : levels_) {
            for (std::size_t i = 0; i < level.data.Fields.size(); ++i)
                level.boards.emplace_back(level.data.Fields[i],
                    "Level_" + std::to_string(level.row->levelAssetId) + " board " + std::to_string(i));
        }
        loadErrors_ = log.Count(Engine::LogType::Error);
        if (loadErrors_)
            firstError_ = log.lines.front().text;
    }

    // Owns the rows that `levels_` points to. It is declared first and so destroyed last.
    std::unique_ptr<GameDataModule::LevelDataSet> table_;
    std::vector<Level> levels_;
    std::vector<int> missing_;
    std::size_t loadErrors_ = 0;
    std::string firstError_;
};

} // namespace

TEST_F(ShippedLevels, EveryLevelOfTheTableLoadsCleanlyWithItsStarScores)
{
    EXPECT_GE(table_->LevelDataList.size(), 30u);
    // The text after << is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(missing_.empty()) << "first missing level asset: " << missing_.front();
    EXPECT_EQ(loadErrors_, 0u) << firstError_;
    for (const Level& level : levels_) {
        const int asset = level.row->levelAssetId;
        EXPECT_EQ(level.data.LevelID, asset);
        EXPECT_GT(level.data.LimitValue, 0) << asset;
        EXPECT_FALSE(level.data.Fields.empty()) << asset;
        // Play reads the table's scores; the file carries the same ones.
        const std::vector<int>& stars = level.row->starNeedScoreList;
        EXPECT_EQ(level.data.StarNeedScoreList, stars) << asset;
        // Stops the test before the three indexed reads below when a row has another number of
        // scores. The reads then demand 0 < first < second < third, with no two equal.
        ASSERT_EQ(stars.size(), 3u) << asset;
        EXPECT_GT(stars[0], 0) << asset;
        EXPECT_LT(stars[0], stars[1]) << asset;
        EXPECT_LT(stars[1], stars[2]) << asset;
    }
}

TEST_F(ShippedLevels, BoardsHaveOneSquarePerCellAndPairedTeleports)
{
    for (const Level& level : levels_) {
        for (const Board& board : level.boards) {
            const FieldData& data = board.data;
            EXPECT_GE(data.MaxCols, 3) << board.name;
            EXPECT_LE(data.MaxCols, 11) << board.name;
            EXPECT_GE(data.MaxRows, 3) << board.name;
            EXPECT_LE(data.MaxRows, 11) << board.name;
            // Together with the next two checks this proves one square per cell: a 9 by 9 board
            // has 81 squares, no two share a position and none lies outside, so no cell can be
            // left over.
            EXPECT_EQ(data.LevelSquares.size(), static_cast<std::size_t>(data.MaxCols * data.MaxRows))
                << board.name;
            EXPECT_TRUE(board.duplicates.empty()) << board.Where(board.duplicates.front()) << " twice";
            for (const SquareData& square : data.LevelSquares)
                EXPECT_TRUE(board.Inside(square.Position))
                    << board.Where(square.Position) << " outside the grid";

            bool hasGenerator = false;
            for (const SquareData* square : board.PlayableSquares()) {
                const std::string where = board.Where(square->Position);
                hasGenerator = hasGenerator || square->IsGenerator;
                EXPECT_TRUE(IsUnitStep(square->Direction)) << where << ": fall direction";
                EXPECT_FALSE(square->IsTeleportEnter && square->IsTeleportExit) << where;
                if (square->IsTeleportEnter) {
                    const SquareData* exit = board.Playable(square->TeleportExitPos);
                    // Fatal because the exit is dereferenced next. An entrance has to lead to an
                    // exit that names it back, so two entrances can't share one exit: its
                    // TeleportEnterPos can equal only one of them.
                    ASSERT_TRUE(exit && exit->IsTeleportExit) << where << ": entrance without an exit";
                    EXPECT_EQ(exit->TeleportEnterPos, square->Position)
                        << where << ": the exit names another entrance";
                }
                if (square->IsTeleportExit) {
                    const SquareData* entrance = board.Playable(square->TeleportEnterPos);
                    ASSERT_TRUE(entrance && entrance->IsTeleportEnter)
                        << where << ": exit without an entrance";
                }
                // The accepted numbers are 1 to 6 for fairies, 1 to 5 for props and 1 to 18 for
                // blocks, and a block also needs at least one floor. A new kind beyond these
                // ranges has to be let in here before a level can place it.
                for (const auto& entity : square->EntityArr)
                    EXPECT_TRUE((entity.EntityType == kFairy && entity.Type >= 1 && entity.Type <= 6)
                        || (entity.EntityType == kProp && entity.Type >= 1 && entity.Type <= 5)
                        || (entity.EntityType == kBlock && entity.Type >= 1 && entity.Type <= 18
                            && entity.Floor >= 1))
                        << where << ": placed entity " << entity.EntityType << "/" << entity.Type;
            }
            EXPECT_TRUE(hasGenerator) << board.name;
            for (const SquareData& square : data.LevelSquares) {
                // Holes were skipped in the loop above, which sees playable squares only, so they
                // get their own pass over the raw list.
                if (square.IsNull) {
                    EXPECT_TRUE(!square.IsGenerator && !square.IsTeleportEnter && !square.IsTeleportExit
                        && square.EntityArr.empty())
                        << board.Where(square.Position) << ": a hole with a role";
                }
            }
        }
    }
}

// Pieces reach a square straight from behind it, through its teleport, or sliding in diagonally;
// every square must be reachable that way from a generator, or it would stay empty after its first
// piece leaves.
TEST_F(ShippedLevels, EverySquareIsFedFromAGenerator)
{
    for (const Level& level : levels_) {
        for (const Board& board : level.boards) {
            std::set<const SquareData*> fed;
            const std::vector<const SquareData*> squares = board.PlayableSquares();
            // Generators are the starting set, since they need no supplier.
            for (const SquareData* square : squares)
                if (square->IsGenerator)
                    fed.insert(square);
            // Repeats until a whole pass adds nothing. The set only grows and can't exceed the
            // number of squares, so the loop ends, even where squares supply each other in a ring.
            // Squares are visited from the bottom, so in a single column of nine that falls down
            // from a generator at the top, each pass feeds one more row: eight passes to reach row
            // 0 and a ninth to stop.
            for (bool grew = true; grew;) {
                grew = false;
                for (const SquareData* square : squares) {
                    if (fed.count(square))
                        continue;
                    std::vector<const SquareData*> supply = DiagonalSupply(board, *square);
                    // May append null when nothing comes in straight, hence the test of `from`
                    // before the lookup.
                    supply.push_back(StraightSupply(board, *square));
                    for (const SquareData* from : supply) {
                        if (from && fed.count(from)) {
                            fed.insert(square);
                            grew = true;
                            break;
                        }
                    }
                }
            }
            for (const SquareData* square : squares)
                EXPECT_TRUE(fed.count(square)) << board.Where(square->Position) << " never gets a piece";
        }
    }
}

TEST_F(ShippedLevels, SpawnTablesServeEveryGoal)
{
    for (const Level& level : levels_) {
        for (const Board& board : level.boards) {
            const FieldData& data = board.data;
            // Fatal because front() is read next. The first table has to be the one for zero
            // failed attempts.
            ASSERT_FALSE(data.FallWeights.empty()) << board.name;
            EXPECT_EQ(data.FallWeights.front().FailedCount, 0)
                << board.name << ": no table for a first attempt";
            // Tables that generators carry themselves. The pointers lead into the board's data,
            // and generators with an empty table are left out, so they add nothing to the goal
            // check below.
            std::vector<const std::vector<FallWeightElemtnData>*> ownTables;
            for (const SquareData* square : board.PlayableSquares())
                if (square->IsGenerator && !square->GeneratorData.Weight.Weights.empty())
                    ownTables.push_back(&square->GeneratorData.Weight.Weights);
            for (const auto& table : data.FallWeights) {
                int weight = 0;
                for (const FallWeightElemtnData& e : table.Weights) {
                    weight += e.Weight;
                    EXPECT_EQ(e.Interval + e.Count, 0)
                        << board.name << ": the board's table is never scheduled";
                }
                // Single entries may weigh 0, but the sum has to be positive: 0, 20 and 30 pass
                // with 50, while a table of zeros has nothing to draw from.
                EXPECT_GT(weight, 0) << board.name << " table " << table.FailedCount << " spawns nothing";
            }

            EXPECT_FALSE(data.LevelTargetDatas.empty()) << board.name << " has no goal";
            for (const auto& goal : data.LevelTargetDatas) {
                EXPECT_GT(goal.TargetCount, 0) << board.name;
                // One number carries three sorts of goal: the power-up range is skipped, numbers
                // above 100 are blockers, and what remains has to be a colour.
                const int kind = goal.TargetType;
                if (kind >= static_cast<int>(MatchCore::LevelTargetType::Bomb)
                    && kind <= static_cast<int>(MatchCore::LevelTargetType::Rainbow))
                    continue; // power-ups come from matches
                if (kind > 100) {
                    // A blocker goal: the board places that blocker (grass spreads from it).
                    int placed = 0;
                    bool machine = false; // chocolate machines pour more chocolate
                    for (const SquareData* square : board.PlayableSquares())
                        for (const auto& entity : square->EntityArr) {
                            // The goal number less 100 is the block type, so goal 108 counts
                            // blocks of type 8. Each true comparison adds 1.
                            placed += entity.EntityType == kBlock && entity.Type == kind - 100;
                            machine = machine || (entity.EntityType == kBlock && entity.Type == 17);
                        }
                    // Goals that can grow may ask for more than the board holds, but at least one
                    // blocker has to be there to start from. A goal of 12 for kind 103 passes with
                    // one placed, while kind 105 needs all 12. Kind 108 grows only with a block of
                    // type 17 on the board.
                    const bool grows = kind == 103 || (kind == 108 && machine);
                    EXPECT_TRUE(placed > 0 && (grows || goal.TargetCount <= placed))
                        << board.name << ": goal kind " << kind << " for " << placed << " placed";
                    continue;
                }
                // From here on the goal number is also used as the fairy type, so the two enums
                // have to agree on their numbers from Red to Bread.
                ASSERT_TRUE(kind >= static_cast<int>(MatchCore::LevelTargetType::Red)
                    && kind <= static_cast<int>(MatchCore::LevelTargetType::Bread))
                    << board.name << ": goal kind " << kind << " has nothing on the board to collect";
                // Whichever table an attempt draws, the goal's colour keeps coming (bread also from
                // a bread machine on the board).
                bool fromGenerators = false;
                if (kind == static_cast<int>(MatchCore::LevelTargetType::Bread))
                    for (const SquareData* square : board.PlayableSquares())
                        for (const auto& entity : square->EntityArr)
                            fromGenerators
                                = fromGenerators || (entity.EntityType == kBlock && entity.Type == 11);
                for (const auto* table : ownTables)
                    fromGenerators = fromGenerators || Spawns(*table, kFairy, kind);
                // One generator table with the colour satisfies all of the board's tables at once.
                // Without it, each table has to spawn the colour itself: if the table for zero
                // failures has it and the one for three failures does not, the second is reported.
                for (const auto& table : data.FallWeights)
                    EXPECT_TRUE(fromGenerators || Spawns(table.Weights, kFairy, kind))
                        << board.name << " table " << table.FailedCount << " never spawns goal colour "
                        << kind;
            }
        }
    }
}

// A fixed piece is never replaced when the board fills, so fixed pieces that already match would
// keep the board from ever starting without a match.
TEST_F(ShippedLevels, FixedPiecesFormNoReadyMadeMatch)
{
    for (const Level& level : levels_) {
        for (const Board& board : level.boards) {
            // Gives the type of the first fairy on a cell, or 0 for a hole, a cell off the board
            // or one without a fairy. Placed fairies are numbered from 1, so 0 can't be mistaken
            // for a colour.
            const auto colour = [&](Vector2Int p) {
                const SquareData* square = board.Playable(p);
                for (const auto& entity :
                    square ? square->EntityArr : std::vector<MatchCore::Data::EntityData> {})
                    if (entity.EntityType == kFairy)
                        return entity.Type;
                return 0;
            };
            for (const SquareData* square : board.PlayableSquares()) {
                const Vector2Int p = square->Position;
                const int c = colour(p);
                // Without this, three cells in a row with no fairy would compare equal and be
                // taken for a match.
                if (c == 0)
                    continue;
                // Looking right and up is enough, since each square gets its turn as the starting
                // corner. Three pieces of one colour at (3,4), (4,4) and (5,4) are found from
                // (3,4), and a two by two block from its lower left square.
                const bool row = colour(p + Vector2Int { 1, 0 }) == c && colour(p + Vector2Int { 2, 0 }) == c;
                const bool column
                    = colour(p + Vector2Int { 0, 1 }) == c && colour(p + Vector2Int { 0, 2 }) == c;
                const bool block = colour(p + Vector2Int { 1, 0 }) == c
                    && colour(p + Vector2Int { 0, 1 }) == c && colour(p + Vector2Int { 1, 1 }) == c;
                EXPECT_FALSE(row || column || block) << board.Where(p) << ": fixed pieces already match";
            }
        }
    }
}

TEST_F(ShippedLevels, TogetherTheLevelsUseEveryBoardFeature)
{
    // Gathers one label for each feature seen in some level. Adding a feature takes two edits with
    // the same spelling: an insert in the loop and an entry in the list at the end.
    std::set<std::string> used;
    const auto fill = [](MatchCore::FillType type) { return static_cast<int>(type); };
    for (const Level& level : levels_) {
        if (level.boards.size() > 1)
            used.insert("several boards");
        for (const Board& board : level.boards) {
            const FieldData& data = board.data;
            if (data.FillType == fill(MatchCore::FillType::NoFill))
                used.insert("pour-in start");
            if (data.FillType == fill(MatchCore::FillType::FillEmpty))
                used.insert("full start");
            if (data.FillType == fill(MatchCore::FillType::FillByGenerator))
                used.insert("start along the generators");
            if (data.FallWeights.size() > 1)
                used.insert("tables by failed attempts");
            if (!data.PreEntities.empty())
                used.insert("pieces released first");
            for (const auto& goal : data.LevelTargetDatas)
                used.insert(goal.TargetType <= static_cast<int>(MatchCore::LevelTargetType::Bread)
                        ? "colour goal"
                        : "power-up goal");
            for (const SquareData& square : data.LevelSquares) {
                if (square.IsNull) {
                    used.insert("hole");
                    continue;
                }
                const Vector2Int d = square.Direction;
                // The vertical part is tested first, so the last branch is reached only when y is
                // 0 and x is not negative.
                used.insert(d.y < 0 ? "fall down"
                        : d.y > 0   ? "fall up"
                        : d.x < 0   ? "fall left"
                                    : "fall right");
                if (square.IsTeleportEnter)
                    used.insert("teleport");
                // With neither a generator nor a straight supplier, a square can be filled only
                // from the side, which is what makes it count as a slide.
                if (!square.IsGenerator && !StraightSupply(board, square))
                    used.insert("diagonal slide");
                if (!square.EntityArr.empty())
                    used.insert("fixed piece");
                if (square.GeneratorData.Style != 0)
                    used.insert("generator marker");
                for (const FallWeightElemtnData& e : square.GeneratorData.Weight.Weights) {
                    used.insert("generator table");
                    if (e.Count > 0)
                        used.insert("scheduled spawn");
                }
            }
        }
    }
    const std::set<std::string> all { "several boards", "pour-in start", "full start",
        "start along the generators", "tables by failed attempts", "pieces released first", "colour goal",
        "power-up goal", "hole", "fall down", "fall up", "fall left", "fall right", "teleport",
        "diagonal slide", "fixed piece", "generator marker", "generator table", "scheduled spawn" };
    std::vector<std::string> missing;
    // Needs both ranges sorted alike, which the sets provide. The result is what `all` has and
    // `used` lacks; a label that is only in `used` passes unnoticed.
    std::set_difference(all.begin(), all.end(), used.begin(), used.end(), std::back_inserter(missing));
    EXPECT_TRUE(missing.empty()) << "no level uses: " << missing.front();
}

namespace {

using namespace MatchCore;

// Every level file the game ships, built with the test piece kind standing in for the colours.
class ShippedLevelBoards : public TestSupport::EngineFixture {
protected:
    // The kinds have to be in the registry before a test generates a field. They are the six fairy
    // colours, so levels with other entities are only put through the data check.
    ShippedLevelBoards()
    {
        RegisterBoardTemplateTypes(Engine::ComponentFactory::Instance());
        EntityKindRegistry& registry = EntityKindRegistry::Instance();
        registry.Register<BoardTest::TestFairy<FairyType::Red>>("MatchCore.RedFairy");
        registry.Register<BoardTest::TestFairy<FairyType::Blue>>("MatchCore.BlueFairy");
        registry.Register<BoardTest::TestFairy<FairyType::Yellow>>("MatchCore.YellowFairy");
        registry.Register<BoardTest::TestFairy<FairyType::Purple>>("MatchCore.PurpleFairy");
        registry.Register<BoardTest::TestFairy<FairyType::Green>>("MatchCore.GreenFairy");
        registry.Register<BoardTest::TestFairy<FairyType::Bread>>("MatchCore.BreadFairy");
        BoardTest::RegisterPlainShapes();
    }

    void TearDown() override
    {
        // Clearing comes before the context and the engine go down. The Field objects themselves
        // are freed later, together with the fixture.
        for (const std::unique_ptr<Field>& field : fields)
            field->ClearField();
        BoardContext::Instance().ClearLevel();
        EngineFixture::TearDown();
    }

    static std::vector<int> ShippedLevelIds()
    {
        std::vector<int> ids;
        const std::regex name("Level_([0-9]+)\\.json");
        for (const auto& entry :
            std::filesystem::directory_iterator(Engine::ShippedAssetsDir() / "MatchCoreJsonDatas/Level")) {
            std::smatch match;
            const std::string file = entry.path().filename().string();
            // Takes the number from the first group of a full match: "Level_12.json" gives 12, and
            // names with anything before or after the pattern are ignored.
            if (std::regex_match(file, match, name))
                ids.push_back(std::stoi(match[1]));
        }
        return ids;
    }

    static bool PlacesPowerUps(const Data::LevelAssetData& level)
    {
        for (const Data::FieldData& board : level.Fields)
            for (const Data::SquareData& square : board.LevelSquares)
                for (const Data::EntityData& entity : square.EntityArr)
                    if (entity.EntityType == static_cast<int>(EntityType::Prop))
                        return true;
        return false;
    }

    // Wider than its name: parts, blocks and props each make the answer true, and the first one
    // found ends the search.
    static bool UsesBlockers(const Data::LevelAssetData& level)
    {
        for (const Data::FieldData& board : level.Fields)
            for (const Data::SquareData& square : board.LevelSquares) {
                if (!square.PartList.empty())
                    return true;
                for (const Data::EntityData& entity : square.EntityArr)
                    if (entity.EntityType == kBlock || entity.EntityType == kProp)
                        return true;
            }
        return false;
    }

    // The fixture holds the fields, so the ones built before a fatal assertion are still cleared
    // in TearDown.
    std::vector<std::unique_ptr<Field>> fields;
};

TEST_F(ShippedLevelBoards, EveryShippedLevelPassesTheCheckAndBuildsWithoutMatches)
{
    const std::vector<int> ids = ShippedLevelIds();
    ASSERT_FALSE(ids.empty());
    for (int id : ids) {
        SCOPED_TRACE("level " + std::to_string(id));
        TestSupport::LogCapture log;
        const std::optional<Data::LevelAssetData> level = Data::DataLoader::LoadLevel(id);
        ASSERT_TRUE(level.has_value());
        EXPECT_EQ(Data::LevelDataChecker::FindFault(*level, "shipped"), "");
        // Levels that leave here have passed the data check, but the log counts at the end of the
        // loop are not applied to them.
        if (UsesBlockers(*level) || PlacesPowerUps(*level))
            continue; // built by the blockers' and the pieces' tests, which have those kinds
        RandomSeed::Init(level->Seed);
        for (std::size_t i = 0; i < level->Fields.size(); ++i) {
            fields.push_back(ObjectTool::GenField());
            Field& field = *fields.back();
            // The index tells the boards of one level apart; they are built in file order after a
            // single seeding, so the order is part of what makes the result repeatable.
            field.InitField(level->Fields[i], static_cast<int>(i));
            field.GenField();
            EXPECT_FALSE(field.GetAllSquare(false).empty());
            EXPECT_TRUE(CombineManager::Instance().GetCombines(field).empty());
        }
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
        EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);
    }
}

TEST_F(ShippedLevelBoards, MarkersTurnWithTheFallDirectionAndStandWhereTheyBelong)
{
    // Tied to the layout of level 9001, so moving its generator, teleport or exit means changing
    // the positions used here.
    const std::optional<Data::LevelAssetData> level = Data::DataLoader::LoadLevel(9001);
    ASSERT_TRUE(level.has_value());
    RandomSeed::Init(level->Seed);
    fields.push_back(ObjectTool::GenField());
    Field& field = *fields.back();
    field.InitField(level->Fields[0], 0);
    field.GenField();

    // A styled generator shows its marker 0.8 upstream; the others show none.
    const Engine::GameObject* marker = field.GetSquare(0, 8)->Generator().effectObj().object();
    // Fatal, as are the other null checks in this test, because the pointer is dereferenced right
    // after.
    ASSERT_NE(marker, nullptr);
    EXPECT_FLOAT_EQ(marker->transform().localPosition().y, 0.8f);
    EXPECT_EQ(field.GetSquare(1, 8)->Generator().effectObj().object(), nullptr);
    ASSERT_NE(TransformExt::FindTransform(const_cast<Engine::GameObject*>(marker)->transform(), "Sprite_x"),
        nullptr);

    const EntityTeleportObject* entrance = field.GetSquare(4, 5)->TeleportEnterObject();
    const EntityTeleportObject* exit = field.GetSquare(4, 3)->TeleportExitObject();
    ASSERT_NE(entrance, nullptr);
    ASSERT_NE(exit, nullptr);
    EXPECT_FLOAT_EQ(entrance->effectObject().object()->transform().localRotation(), 0.f);
    // The exit's marker is turned half way round against the entrance's, which stays at 0.
    EXPECT_FLOAT_EQ(exit->effectObject().object()->transform().localRotation(), 180.f);
    EXPECT_EQ(field.GetSquare(4, 5)->GetNextSquare(), field.GetSquare(4, 3));

    const ExitArrow* arrow = field.GetSquare(0, 0)->ExitArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_FLOAT_EQ(arrow->effectObj().object()->transform().localPosition().y, -0.6f);
    // The neighbour in the same row has no arrow, so the one at (0, 0) comes from that square's
    // own data.
    EXPECT_EQ(field.GetSquare(1, 0)->ExitArrow(), nullptr);
}

} // namespace
