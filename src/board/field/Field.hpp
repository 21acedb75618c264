#pragma once

#include "board/data/EntityType.hpp"
#include "board/data/FieldData.hpp"
#include "board/data/FillType.hpp"
#include "board/data/LevelTargetType.hpp"
#include "board/data/Vector2Int.hpp"
#include "board/field/CheckedRef.hpp"
#include "board/field/FieldDelegate.hpp"
#include "board/generator/EntityGenerator.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace MatchCore {

class BaseBlock;
class BaseFairy;
class BasePart;
class BaseProp;
class Combine;
class Container;
class CoreObject;
class Square;

// One board of a level: a MaxCols x MaxRows grid of containers, each holding one square; row 0 is
// the bottom row, column 0 the left one. It turns its record of the level file into squares,
// entities, walls, spawn tables and teleports, orders the squares into fall chains, fills itself
// without ready-made matches and with a move, reshuffles on demand, and keeps per-kind counters.
// Every random choice draws from the level's RandomSeed. Owned by the level; main thread only.
class Field final {
public:
    // Rounds the fill and the reshuffle try before they keep the best board found.
    static constexpr int MAX_REGEN_ROUNDS = 500;

    Field();
    ~Field();
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    // --- life cycle
    // Keeps the board's record, its index among the level's boards (0 first) and the player's
    // failed attempts at the level (they choose the spawn table).
    void InitField(MatchCore::Data::FieldData fieldData, int index, int failedCount = 0);
    // Builds the board: spawn tables, squares, markers, fall chains, entities, walls, the first
    // fill without matches and with a move, and the pre-set spawns. A record that fails the level
    // check (LevelDataChecker) is logged and builds nothing.
    void GenField();
    // Releases every square and the board's object and forgets every list that points into the
    // board (when the level is left).
    void ClearField();

    // Lives as long as the board: what outlives a board clear holds the board through a
    // CheckedRef<Field>.
    const LifeToken& Life() const { return life_; }

    // --- record and scene
    const MatchCore::Data::FieldData& FieldData() const { return fieldData_; }
    int FieldIndex() const { return fieldIndex_; }
    int MaxCols() const { return MaxCols_; }
    int MaxRows() const { return MaxRows_; }
    MatchCore::FillType FillType() const { return FillType_; }
    // The board's scene component (from its pool); null before the factory set it or after its
    // object was destroyed.
    MatchCore::CoreObject* CoreObject() const { return coreObject_.Get(); }
    void SetCoreObject(MatchCore::CoreObject* coreObject);
    // The scene position of the board's pivot (its grid's centre); (0, 0) without an object.
    Engine::Vector2 GetPosition() const;
    // The rectangle spanned by the squares' positions, one unit larger in width and height.
    Engine::Rect GetFieldRect() const;

    // --- squares (none outside 0 <= col < MaxCols, 0 <= row < MaxRows)
    Square* GetSquare(int col, int row) const;
    // Both coordinates truncated toward zero.
    Square* GetSquare(Engine::Vector2 position) const;
    // The square with that id, or none.
    Square* GetSquare(int id) const;
    std::vector<Square*> GetSquaresByCol(int col) const;
    std::vector<Square*> GetSquaresByRow(int row) const;
    // Row by row from row 0, left to right; holes only with `includeNull`.
    std::vector<Square*> GetAllSquare(bool includeNull) const;
    // The level file's record at that position, or none. Valid while the board lives.
    const MatchCore::Data::SquareData* GetSquareData(int col, int row) const;
    const std::vector<Square*>& GeneratorList() const { return GeneratorList_; }
    // The fall chains, index 0 of each its most downstream square.
    const std::vector<std::vector<Square*>>& SquareSequence() const { return SquareSequence_; }

    // --- contents
    // Every coloured piece, row by row.
    std::vector<std::shared_ptr<BaseFairy>> GetAllFairy() const;
    // Every middle-layer power-up that can be destroyed; with `checkValid` only where pieces are
    // visible and there is no chain.
    std::vector<std::shared_ptr<BaseProp>> GetAllProp(bool checkValid) const;
    // Up to `count` distinct pieces drawn from the level's random source among the squares that
    // show a piece and hold no chain (ByPreItem: and allow pre-level boosters).
    std::vector<std::shared_ptr<BaseFairy>> GetRandomFairys(int count) const;
    std::vector<std::shared_ptr<BaseFairy>> GetRandomFairysByPreItem(int count) const;
    bool HasTargetType(LevelTargetType kind) const;

    // --- walls
    // Every distinct wall of the pair table.
    std::vector<std::shared_ptr<BasePart>> GetAllBaseParts() const;
    // The wall between two positions, or none.
    std::shared_ptr<BasePart> GetbasePartByFieldPosition(Vector2Int pos1, Vector2Int pos2) const;
    // Drops the wall between two positions from the pair table.
    void RemoveBasePart(Vector2Int pos1, Vector2Int pos2);

    // --- counters, by entity key
    void AddEntityCount(EntityType entityType, int kind);
    // Nothing for a key never added.
    void SubEntityCount(EntityType entityType, int kind);
    int GetEntityCount(EntityType entityType, int kind) const;
    void AddSpwanCount(EntityType entityType, int kind);
    int GetSpwanCount(EntityType entityType, int kind) const;

    // --- end of a turn
    // False while a generator square is empty and can take an entity in (a spawn is due).
    bool IsMotionless() const;
    // Every square's OnFallEnd, then BlockResetFlag; true when any square answered true.
    bool OnFallEnd();
    void EnforceFallEnd();
    // Remembers the blocker once for the life of the board.
    void AddToBlockResetFlagList(const std::shared_ptr<BaseBlock>& block);
    // ResetFlag of every remembered blocker.
    void BlockResetFlag();

    // --- reshuffle
    // Moves the regenerable pieces to other squares, drawing from the level's random source, until
    // the board has no match and a move; after MAX_REGEN_ROUNDS tries the best board found is kept
    // and logged. Pieces keep their kinds; squares without a regenerable piece are untouched.
    void RealignItems();

    // --- spawning
    // Draws from the player's failed attempts and returns the weight list of the last spawn table
    // whose FailedCount does not exceed the draw (empty when none does).
    std::vector<MatchCore::Data::FallWeightElemtnData> GetFallWeight() const;
    // The board's spawn table; null before GenField.
    EntityGenerator* GlobalGenerator() const { return GlobalGenerator_.get(); }
    // A new square table, owned by the board.
    EntityGenerator& AddLocalGenerators();
    const std::vector<std::unique_ptr<EntityGenerator>>& LocalGenerators() const { return LocalGenerators_; }
    // After each move the player makes: counts the move and schedules the square tables' timed
    // spawns.
    void GeneratorPrepareSpwan();
    int activeCount() const { return activeCount_; }
    // The board table has that kind and its Total is at most `count`.
    bool SpwanIsReached(EntityType entityType, int kind, int count) const;
    // Drops the kind from every square table; enforced when the board table's total is reached.
    void RemoveGeneratorElement(EntityType entityType, int kind, int currentCount);

    // --- show and hide (FieldAnim)
    // Starts the board's show sweep and returns; one draw from the level's source.
    void ShowFieldObject();
    // Plays every square's hide now; `callback` (may be empty) runs 0.5 game seconds later.
    void HideFieldObject(std::function<void()> callback);

    MatchCore::FieldDelegate& FieldDelegate() { return fieldDelegate_; }

private:
    void PlaceBoard();
    void CreateSquares();
    void GetSquareSequence();
    std::vector<Square*> GetSquareSequenceStep(Square* start) const;
    void InitPathBlocker();
    void AddBasePart(Vector2Int key1, Vector2Int key2, const std::shared_ptr<BasePart>& part);
    void GenFairies();
    void DeleteMatches();
    void ResetEntityGenerator();
    void RegenItems();
    void ChangeFoundCombines(const std::vector<std::shared_ptr<Combine>>& matches, bool noRegenTutorial);
    // Whole-board match search into allFoundCombines_; 0 for a board without a match and with a
    // move, lower is better otherwise.
    int SearchMatches();
    void SetPreSpwan();
    template <class Filter>
    std::vector<std::shared_ptr<BaseFairy>> GetRandomFairys(int count, Filter filter) const;
    std::size_t CellIndex(int col, int row) const;

    Engine::ComponentRef<MatchCore::CoreObject> coreObject_;
    Engine::ObjectRef pivot_;
    std::vector<std::unique_ptr<Container>> Containers_; // [col * MaxRows + row]
    int MaxCols_ = 0;
    int MaxRows_ = 0;
    MatchCore::Data::FieldData fieldData_;
    std::vector<const MatchCore::Data::SquareData*> squareData_; // by cell, into fieldData_
    MatchCore::FillType FillType_ = MatchCore::FillType::NoFill;
    int fieldIndex_ = 0;
    int failedCount_ = 0;
    std::vector<std::vector<Square*>> SquareSequence_;
    std::vector<Square*> GeneratorList_;
    std::unique_ptr<EntityGenerator> GlobalGenerator_;
    std::vector<std::unique_ptr<EntityGenerator>> LocalGenerators_;
    int activeCount_ = 0;
    std::map<int, int> spwanedDict_;
    std::vector<std::shared_ptr<Combine>> allFoundCombines_; // the last whole-board search of the fill
    std::map<int, int> CurrentEntityCountDict_;
    MatchCore::FieldDelegate fieldDelegate_;
    // The wall pair table, both orders of every pair; an entry may hold no wall.
    std::map<std::array<int, 4>, std::shared_ptr<BasePart>> basePartDict_;
    std::vector<std::shared_ptr<BaseBlock>> blockResetBlockList_;
    LifeToken life_;
};

} // namespace MatchCore
