#pragma once

#include "board/data/EntityType.hpp"
#include "board/data/FallWeightData.hpp"
#include "board/generator/EntityGeneratorElement.hpp"

#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace MatchCore {

class Field;

// One spawn table: which kind a generator releases next. Pre-set spawns come first, then kinds
// below their minimum on the board, then scheduled spawns, then a weighted draw from the level's
// random source; kinds past their total are dropped and kinds at their cap are passed over. A
// square's table that cannot choose hands the choice to its board's table. Owned by its board;
// main thread only.
class EntityGenerator final {
public:
    using Element = std::shared_ptr<EntityGeneratorElement>;

    explicit EntityGenerator(Field& field)
        : field_(&field)
    {
    }
    EntityGenerator(const EntityGenerator&) = delete;
    EntityGenerator& operator=(const EntityGenerator&) = delete;

    // Adds each record under its entity key, in order. A key given twice keeps its first record; a
    // negative weight counts as 0. Both are logged. Call Init afterwards.
    void SetData(const std::vector<Data::FallWeightElemtnData>& records);
    // Rebuilds the live entries and their cumulative weights from the records; the queues stay.
    void Init();
    void Reset() { Init(); }

    // The next kind to spawn; none when neither this table nor its board's can give one (logged
    // once until the table changes). Draws from the level's random source only for a weighted
    // draw. Never loops without end: every round consumes a queued spawn, drops an entry or
    // passes one over for the rest of this choice.
    Element GetGeneratorElement();
    // Live entries or a pre-set spawn exist.
    bool ElementIsValid() const { return !elements_.empty() || !prepareSpwan_.empty(); }
    // Drops the live entry of that kind when `enforcement` is set, or when its Total is above 0
    // and at most `currentCount`; the entries after it lose its weight. Nothing for a kind the
    // table has no record of.
    void RemoveElement(EntityType entityType, int kind, int currentCount, bool enforcement);
    // The record of that kind; null when the table has none. Valid until the next SetData.
    const Data::FallWeightElemtnData* GetElementData(EntityType entityType, int kind) const;
    // Queues a pre-set spawn of that kind; it is served before anything else and does not count
    // toward its kind's Total.
    void AddPrepareSpwan(EntityType entityType, int kind);
    // After each move (`activeCount` moves so far): every entry with an interval or a count
    // counts the move and, on every Interval-th move from move Start on, queues itself Count
    // times.
    void AwaitSpwan(int activeCount);
    // Some live entry has a minimum or scheduled spawns.
    bool IsAirplaneTarget() const;

    // Total weight of the live entries + 1; the weighted draw is Range(0, sumWeight).
    int sumWeight() const { return sumWeight_; }
    const std::vector<Element>& elements() const { return elements_; }
    std::size_t PrepareSpwanCount() const { return prepareSpwan_.size(); }
    std::size_t AwaitSpwanCount() const { return awaitSpwan_.size(); }

private:
    // Enough for a draw to miss every kind at its cap many times over; with all of them capped
    // no draw can succeed.
    static constexpr int kMaxFreshChoices = 32;

    bool IsBoardTable() const;
    bool WasTried(const Element& element) const;
    Element FindMinimum() const;
    Element DrawByWeight();
    // The board's table's choice. The board's table itself makes a fresh choice with a new draw,
    // at most kMaxFreshChoices times in a row; then none (logged).
    Element HandToBoardTable();
    // The entry's cap on the board: its own Max, else the board table's Max for the kind.
    int CapOf(const EntityGeneratorElement& element) const;

    Field* field_;
    std::vector<std::pair<int, Data::FallWeightElemtnData>> datas_; // by entity key, in file order
    std::vector<Element> elements_;
    std::vector<Element> foundElements_; // tried in the current choice
    int sumWeight_ = 1;
    std::deque<Element> prepareSpwan_;
    std::deque<Element> awaitSpwan_;
    bool reportedEmpty_ = false;
    int freshChoices_ = 0; // fresh choices the board's table is making inside one another
};

} // namespace MatchCore
