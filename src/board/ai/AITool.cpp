/*
 * Searches the board for a move to hint at and replays that move's clips until told to stop.
 * BeginSearch copies the squares into a bordered grid, the finders test offset patterns against it
 * with _checkCombine as shared scratch, and EndSearch empties it, so finders must run between the
 * two. Starting a hint searches, picks, stores the square ids and schedules a repeating job.
 * Pausing cancels the job but keeps the hint and the time left, while stopping drops everything.
 * Line finds and the final pick draw from the random source, so altering their number or order
 * shifts later draws.
 */
#include "board/ai/AITool.hpp"

#include "board/ai/AITipItem.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BasePart.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/field/PathBlockerChecker.hpp"
#include "board/field/Square.hpp"
#include "board/level/CoreManager.hpp"
#include "engine/core/Time.hpp"
#include "frame/runtime/LogManager.hpp"

#include <algorithm>

namespace MatchCore {

namespace {

// A line move of one square S: the piece at S steps by `move` onto T; the cells (relative to S)
// are tried in order, the first two always, each further one only when the count of pieces so
// far (the mover included) is exactly, or at least, its `count`.
struct LinePattern {
    struct Further {
        Vector2Int cell;
        bool exactly;
        int count;
    };
    Vector2Int move;
    std::array<Vector2Int, 2> first;
    std::array<Further, 2> further;
    int furtherCount;
};

constexpr Vector2Int kDown { 0, -1 };
constexpr Vector2Int kUp { 0, 1 };
constexpr Vector2Int kLeft { -1, 0 };
constexpr Vector2Int kRight { 1, 0 };

// The first twelve rows step sideways into a line, the last four move along it. In the first row
// the piece goes down to (0, -1) and needs (-1, -1) and (-2, -1). With those the count is 3, so
// (1, -1) is tried; if it joins, the count is 4 and (2, -1) is tried. If it fails, the count stays
// 3 and (2, -1) is skipped, so nothing beyond a gap is counted. Rows landing between their first
// two cells use "at least", because their two outer ends do not depend on each other.
constexpr std::array<LinePattern, 16> kLinePatterns { {
    { kDown, { { { -1, -1 }, { -2, -1 } } }, { { { { 1, -1 }, true, 3 }, { { 2, -1 }, true, 4 } } }, 2 },
    { kUp, { { { -1, 1 }, { -2, 1 } } }, { { { { 1, 1 }, true, 3 }, { { 2, 1 }, true, 4 } } }, 2 },
    { kDown, { { { -1, -1 }, { 1, -1 } } }, { { { { 2, -1 }, false, 3 }, { { -2, -1 }, false, 3 } } }, 2 },
    { kUp, { { { -1, 1 }, { 1, 1 } } }, { { { { 2, 1 }, false, 3 }, { { -2, 1 }, false, 3 } } }, 2 },
    { kDown, { { { 1, -1 }, { 2, -1 } } }, { { { { -1, -1 }, true, 3 }, { { -2, -1 }, true, 4 } } }, 2 },
    { kUp, { { { 1, 1 }, { 2, 1 } } }, { { { { -1, 1 }, true, 3 }, { { -2, 1 }, true, 4 } } }, 2 },
    { kLeft, { { { -1, -1 }, { -1, -2 } } }, { { { { -1, 1 }, true, 3 }, { { -1, 2 }, true, 4 } } }, 2 },
    { kRight, { { { 1, -1 }, { 1, -2 } } }, { { { { 1, 1 }, true, 3 }, { { 1, 2 }, true, 4 } } }, 2 },
    { kRight, { { { 1, 1 }, { 1, -1 } } }, { { { { 1, 2 }, false, 3 }, { { 1, -2 }, false, 3 } } }, 2 },
    { kLeft, { { { -1, 1 }, { -1, -1 } } }, { { { { -1, 2 }, false, 3 }, { { -1, -2 }, false, 3 } } }, 2 },
    { kLeft, { { { -1, 1 }, { -1, 2 } } }, { { { { -1, -1 }, true, 3 }, { { -1, -2 }, true, 4 } } }, 2 },
    { kRight, { { { 1, 1 }, { 1, 2 } } }, { { { { 1, -1 }, true, 3 }, { { 1, -2 }, true, 4 } } }, 2 },
    { kRight, { { { 2, 0 }, { 3, 0 } } }, {}, 0 },
    { kLeft, { { { -2, 0 }, { -3, 0 } } }, {}, 0 },
    { kUp, { { { 0, 2 }, { 0, 3 } } }, {}, 0 },
    { kDown, { { { 0, -2 }, { 0, -3 } } }, {}, 0 },
} };

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

// The power-up a line of `count` pieces makes, as the shape rule decides it: a rainbow for five,
// for four the rocket across the line.
PropType LineProp(int count, bool horizontal)
{
    if (count >= 5)
        return PropType::Rainbow;
    if (count == 4)
        return horizontal ? PropType::VerStrip : PropType::HorStrip;
    return PropType::None;
}

// A side without a wall part does not block.
bool Blocks(const Square& square, RelativeLocation side)
{
    const std::shared_ptr<BasePart>& wall = square.GetBasePart(side);
    return wall && wall->CanBlockMatch();
}

// Stops whatever the square's slots hold, not just the hinted piece, because PlayTipOfSquare
// starts a clip on all of them.
void StopTipOfSquare(int squareId)
{
    const Field* field = BoardContext::Instance().CurrentField();
    const Square* square = field ? field->GetSquare(squareId) : nullptr;
    if (!square)
        return;
    for (int order = 0; order < MatchGlobalData::MAX_ENTITY_COUNT; ++order)
        if (const std::shared_ptr<CoreEntity> entity = square->GetEntityByIndex(order))
            entity->StopTipAnim();
}

void PlayTipOfSquare(int squareId, Vector2Int direction)
{
    const Field* field = BoardContext::Instance().CurrentField();
    const Square* square = field ? field->GetSquare(squareId) : nullptr;
    if (!square)
        return;
    const Engine::Vector2 toward { static_cast<float>(direction.x), static_cast<float>(direction.y) };
    for (int order = 0; order < MatchGlobalData::MAX_ENTITY_COUNT; ++order) {
        const std::shared_ptr<CoreEntity> entity = square->GetEntityByIndex(order);
        if (!entity)
            continue;
        // The middle entity's clip sets the length: when it ends, the clips of the whole square
        // stop. The callback captures the id, not a pointer, so it looks the square up afresh if
        // the board has changed by then.
        std::function<void()> onEnd;
        if (order == MatchGlobalData::INDEX_MIDDLE)
            onEnd = [squareId] { StopTipOfSquare(squareId); };
        entity->PlayTipAnim(toward, std::move(onEnd));
    }
}

} // namespace

// Pattern numbers index the offset grids filled in below. In { 0, 1, 3 }, 7 the cells are (-1, 1),
// (0, 1) and (-1, 0), which with the centre form a 2 x 2 block, and the piece starts at (0, -1),
// below the centre. In { 2, 7, 10, 11 }, 17 the cells are two above and two to the left of the
// centre, an L entered from below.
AITool::AITool()
    : _marmaladeMatchArray { {
        { { 0, 1, 3 }, 7 },
        { { 0, 1, 3 }, 5 },
        { { 1, 2, 5 }, 7 },
        { { 1, 2, 5 }, 3 },
        { { 5, 7, 8 }, 3 },
        { { 5, 7, 8 }, 1 },
        { { 3, 6, 7 }, 1 },
        { { 3, 6, 7 }, 5 },
    } }
    , _packageMatchArray { {
          { { 2, 7, 10, 11 }, 17 },
          { { 2, 7, 10, 11 }, 13 },
          { { 2, 7, 13, 14 }, 17 },
          { { 2, 7, 13, 14 }, 11 },
          { { 13, 14, 17, 22 }, 11 },
          { { 13, 14, 17, 22 }, 7 },
          { { 10, 11, 17, 22 }, 7 },
          { { 10, 11, 17, 22 }, 13 },
          { { 7, 10, 11, 17 }, 13 },
          { { 11, 13, 17, 22 }, 7 },
          { { 7, 13, 14, 17 }, 11 },
          { { 2, 7, 11, 13 }, 17 },
      } }
    , invoker_(Engine::Invoker::Instance())
{
    // Indices run down from the top row while y grows upward, hence the subtraction: index 7 gives
    // (7 % 5 - 2, 2 - 7 / 5) = (0, 1), the cell above the centre.
    for (int k = 0; k < 25; ++k)
        _packageDirection[static_cast<std::size_t>(k)] = { k % 5 - 2, 2 - k / 5 };
    for (int k = 0; k < 9; ++k)
        _marmaladeDirection[static_cast<std::size_t>(k)] = { k % 3 - 1, 1 - k / 3 };
    // A pattern has at most five pieces, the mover and four more.
    _checkCombine.reserve(5);
    _checkPriorities.reserve(10);
    _checkMatch3List.reserve(5);
}

AITool::~AITool()
{
    // The repeating job captures this, so it must not outlive the object.
    CancelShowJob();
}

// --- the entries

void AITool::StartPossibleCombines()
{
    LogManager::Log("StartPossibleCombines");
    // The old hint goes even when the state then forbids a new search.
    StopTipAnim();
    if (BoardContext::Instance().CurGameState() == GameState::Playing)
        CheckPossibleCombinesByRandom();
}

void AITool::StopPossibleCombines()
{
    LogManager::Log("StopPossibleCombines");
    StopTipAnim();
}

void AITool::PauseTipAnim()
{
    // Without a running job there is no time to save; this also keeps a second pause from
    // overwriting the first one's value.
    if (!_currentShowTipCor)
        return;
    // With the next run due at 12.0 and the time now 10.5, 1.5 seconds are held. The clamp matters
    // because a negative value means "not held".
    heldFor_ = std::max(0.f, static_cast<float>(nextShowTime_ - Engine::Time::Instance().GameTime()));
    CancelShowJob();
    StopTipPieces();
}

void AITool::ResumeTipAnim()
{
    if (heldFor_ < 0.f || !CurrentAiTipItem_)
        return;
    const float delay = heldFor_;
    // Cleared before the restart, so a second resume does nothing.
    heldFor_ = -1.f;
    StartShowJob(delay);
}

// --- the search

void AITool::BeginSearch(const Field& field)
{
    _maxCol = field.MaxCols();
    _maxRow = field.MaxRows();
    // With 9 columns the stride is 9 + 2 * 3 = 15, and square (0, 0) lies at index 3 * 15 + 3 =
    // 48. The border must stay at least as wide as the longest offset in the patterns, now 3.
    _stride = _maxCol + 2 * kBorder;
    _cells.assign(
        static_cast<std::size_t>(_stride) * static_cast<std::size_t>(_maxRow + 2 * kBorder), Cell {});
    for (int row = 0; row < _maxRow; ++row) {
        for (int col = 0; col < _maxCol; ++col) {
            Square* square = field.GetSquare(col, row);
            // Holes keep the default cell: not usable and without a colour, just like the border.
            if (!square || square->IsNull())
                continue;
            Cell& cell = _cells[static_cast<std::size_t>(IndexOf({ col, row }))];
            cell.square = square;
            cell.usable = square->IsAvailable();
            if (const std::shared_ptr<BaseFairy>& fairy = square->Fairy()) {
                // The mover's colour is read from moving, while the pieces it would join are
                // compared by colour, which stays None for a piece that cannot take part in a
                // match.
                cell.moving = fairy->FairyType();
                // As the match search takes pieces into a group.
                if (square->IsFairyVisible() && !square->IsBlocking() && fairy->CanMatch())
                    cell.colour = cell.moving;
            }
            cell.rainbow = square->HasProp() && square->Prop()->PropType() == PropType::Rainbow;
            // Two sides are enough, as Joined reads the left and down sides from the neighbour
            // there. Without wall parts around the square both are open and no lookup is needed.
            if (square->ArroundHasBasePart()) {
                cell.joinUp = !Blocks(*square, RelativeLocation::Up);
                cell.joinRight = !Blocks(*square, RelativeLocation::Right);
            } else {
                cell.joinUp = cell.joinRight = true;
            }
        }
    }
}

void AITool::EndSearch()
{
    // The grid points into the board; a search leaves none of it behind (capacity is kept).
    _cells.clear();
    _checkCombine.clear();
    _checkMatch3List.clear();
}

bool AITool::Joined(Vector2Int a, Vector2Int b) const
{
    // Orders the pair so that a is the left or lower cell, the one that stores the link: for (3,
    // 2) and (2, 2) it reads joinRight of (2, 2). The cells must be direct neighbours.
    if (b.x < a.x || b.y < a.y)
        std::swap(a, b);
    const Cell& lower = CellAt(a);
    return b.x > a.x ? lower.joinRight : lower.joinUp;
}

bool AITool::CollectJoined(Vector2Int cell, Vector2Int target)
{
    bool joined;
    // Just the step toward the target is tested. For target (4, 4) and cell (2, 4) that is the
    // link to (3, 4); the link from (3, 4) on is tested when that cell is collected, so patterns
    // must require the nearer cell too.
    if (cell.x == target.x || cell.y == target.y)
        joined = Joined(cell, cell + Vector2Int { Sign(target.x - cell.x), Sign(target.y - cell.y) });
    else
        joined = Joined(cell, { target.x, cell.y }) || Joined(cell, { cell.x, target.y });
    if (joined)
        _checkCombine.push_back(cell);
    return joined;
}

bool AITool::CheckTipIsAvailable(Vector2Int from, Vector2Int to, bool checkRainbow) const
{
    const Cell& target = CellAt(to);
    // SearchTip passes true, so a step onto a rainbow is not hinted as a match;
    // CheckCombinesImmediately passes false and counts it as a move.
    if (checkRainbow && target.rainbow)
        return false;
    return PathBlockerChecker::CanMoveIn(target.square, CellAt(from).square);
}

// Needs _checkCombine filled with the mover in front, and the grid still in place.
std::shared_ptr<AITipItem> AITool::MakeTip(Vector2Int move, PropType nextType) const
{
    std::vector<std::shared_ptr<CoreEntity>> pieces;
    pieces.reserve(_checkCombine.size());
    for (const Vector2Int pos : _checkCombine)
        pieces.push_back(CellAt(pos).square->Fairy());
    // The mover is shared with the highlighted list, and ShowTipCor finds it there by comparing
    // pointers.
    std::shared_ptr<CoreEntity> mover = pieces.front();
    return std::make_shared<AITipItem>(std::move(mover), move, std::move(pieces), nextType, false);
}

// Gathers the playable lines from all patterns and returns one of the best rank. One random draw
// is made if there is a candidate, none otherwise. The piece at pos must have a colour: None would
// equal that of empty border cells.
std::shared_ptr<AITipItem> AITool::GetMatch3(Vector2Int pos, bool checkRainbow)
{
    _checkMatch3List.clear();
    const FairyType colour = CellAt(pos).moving;
    for (const LinePattern& pattern : kLinePatterns) {
        const Vector2Int target = pos + pattern.move;
        if (!CellAt(target).usable)
            continue;
        // Without both first cells the count stays below 3 and no further cell is tried.
        _checkCombine.assign(1, pos);
        if (!CollectMatch(pos + pattern.first[0], target, colour)
            || !CollectMatch(pos + pattern.first[1], target, colour))
            continue;
        for (int i = 0; i < pattern.furtherCount; ++i) {
            const LinePattern::Further& further = pattern.further[static_cast<std::size_t>(i)];
            const int count = static_cast<int>(_checkCombine.size());
            if (further.exactly ? count == further.count : count >= further.count)
                CollectMatch(pos + further.cell, target, colour);
        }
        const int count = static_cast<int>(_checkCombine.size());
        // A candidate that cannot be played is dropped before the choice, so it never hides one
        // that can.
        if (!CheckTipIsAvailable(pos, target, checkRainbow))
            continue;
        // The line is horizontal when its first cell lies in the row the mover lands in. For a
        // move of (0, -1) with first cell (-1, -1) both y are -1, so four pieces give VerStrip.
        const bool horizontal = pattern.first[0].y == pattern.move.y;
        _checkMatch3List.push_back(MakeTip(pattern.move, LineProp(count, horizontal)));
    }
    return GetTipItemByPriority(_checkMatch3List);
}

// Returns the first pattern that fits and can be played, in table order and without a random draw.
// All cells of a pattern are required, unlike the optional further cells of a line.
template <std::size_t N, std::size_t M>
std::shared_ptr<AITipItem> AITool::CheckShapes(Vector2Int pos, const std::array<AIMatchArray, N>& patterns,
    const std::array<Vector2Int, M>& grid, PropType nextType, bool checkRainbow)
{
    const FairyType colour = CellAt(pos).moving;
    for (const AIMatchArray& pattern : patterns) {
        // The grid's centre is at offset (0, 0): the move carries the start cell onto it.
        const Vector2Int start = grid[static_cast<std::size_t>(pattern.FindIndex)];
        // A start at index 7 of the 3 x 3 grid is (0, -1), so the move is (0, 1), one step up.
        const Vector2Int move { -start.x, -start.y };
        const Vector2Int target = pos + move;
        if (!CellAt(target).usable)
            continue;
        _checkCombine.assign(1, pos);
        bool fits = true;
        for (int i = 0; i < pattern.Count && fits; ++i)
            fits = CollectMatch(
                target + grid[static_cast<std::size_t>(pattern.MatchArray[static_cast<std::size_t>(i)])],
                target, colour);
        if (fits && CheckTipIsAvailable(pos, target, checkRainbow))
            return MakeTip(move, nextType);
    }
    return nullptr;
}

std::shared_ptr<AITipItem> AITool::GetPackageTip(Vector2Int pos, bool checkRainbow)
{
    return CheckShapes(pos, _packageMatchArray, _packageDirection, PropType::Bomb, checkRainbow);
}

std::shared_ptr<AITipItem> AITool::GetMarmaladeTip(Vector2Int pos, bool checkRainbow)
{
    return CheckShapes(pos, _marmaladeMatchArray, _marmaladeDirection, PropType::AirPlane, checkRainbow);
}

void AITool::GetProps(const Field& field, std::vector<std::shared_ptr<AITipItem>>& tips) const
{
    // Reads the field directly rather than the grid, so it also works after EndSearch.
    for (const std::shared_ptr<BaseProp>& prop : field.GetAllProp(true)) {
        Square* square = prop->square();
        if (!square || !square->IsAvailable())
            continue;
        // A power-up hint highlights the moved one alone, not its swap partner.
        const std::vector<std::shared_ptr<CoreEntity>> alone { prop };
        for (Square* neighbour : square->GetAllNeghborsCross()) {
            if (!neighbour->HasProp() || !neighbour->Prop()->CanDestroy() || !neighbour->IsAvailable()
                || !neighbour->IsValidMoveInOfPart(square))
                continue;
            tips.push_back(std::make_shared<AITipItem>(prop,
                neighbour->GetFieldPosition() - square->GetFieldPosition(), alone, PropType::None, true));
            // Both kinds would get the same rank from the constructor. Setting 0 here and 1 for
            // the tap makes a possible swap win over taps.
            tips.back()->SetPriority(0);
        }
        // Added for each usable power-up, with or without a neighbour to swap with, so one such
        // power-up is enough for the board to have a move.
        tips.push_back(std::make_shared<AITipItem>(prop, Vector2Int {}, alone, PropType::None, true));
        tips.back()->SetPriority(1);
    }
}

// For priorities 3, 1, 1 the best is 1 and the draw is between the last two. The items passed in
// must not be _checkPriorities, which is refilled here.
std::shared_ptr<AITipItem> AITool::GetTipItemByPriority(const std::vector<std::shared_ptr<AITipItem>>& items)
{
    if (items.empty())
        return nullptr;
    int best = items.front()->Priority;
    for (const std::shared_ptr<AITipItem>& item : items)
        best = std::min(best, item->Priority);
    _checkPriorities.clear();
    for (const std::shared_ptr<AITipItem>& item : items)
        if (item->Priority == best)
            _checkPriorities.push_back(item);
    std::shared_ptr<AITipItem> chosen = _checkPriorities[static_cast<std::size_t>(
        RandomSeed::Range(0, static_cast<int>(_checkPriorities.size())))];
    // Emptied so that the scratch list does not keep entities alive through old hints.
    _checkPriorities.clear();
    return chosen;
}

std::shared_ptr<AITipItem> AITool::SearchTip(const Field& field)
{
    BeginSearch(field);
    _tipList.clear();
    // Runs one finder over the board, row by row from y = 0. A square adds at most one hint per
    // pass, so a piece can appear up to three times in the list.
    const auto pass = [&](auto find) {
        for (int row = 0; row < _maxRow; ++row) {
            for (int col = 0; col < _maxCol; ++col) {
                const Cell& cell = CellAt({ col, row });
                // Skipping squares without a coloured piece is what the finders rely on for a
                // valid colour.
                if (!cell.usable || cell.moving == FairyType::None)
                    continue;
                if (std::shared_ptr<AITipItem> tip = find(Vector2Int { col, row }))
                    _tipList.push_back(std::move(tip));
            }
        }
    };
    pass([this](Vector2Int pos) { return GetMatch3(pos, true); });
    pass([this](Vector2Int pos) { return GetPackageTip(pos, true); });
    pass([this](Vector2Int pos) { return GetMarmaladeTip(pos, true); });
    if (_tipList.empty())
        GetProps(field, _tipList);
    // The choice can follow the clean-up because hints hold their entities themselves and not grid
    // cells.
    EndSearch();
    return GetTipItemByPriority(_tipList);
}

bool AITool::CheckCombinesImmediately(const Field& field)
{
    BeginSearch(field);
    bool found = false;
    for (int row = 0; row < _maxRow && !found; ++row) {
        for (int col = 0; col < _maxCol && !found; ++col) {
            const Vector2Int pos { col, row };
            const Cell& cell = CellAt(pos);
            // Stops at the first kind found: lines, then blocks, then L and T shapes. The last two
            // make no random draw.
            if (cell.usable && cell.moving != FairyType::None)
                found = GetMatch3(pos, false) || GetMarmaladeTip(pos, false) || GetPackageTip(pos, false);
        }
    }
    EndSearch();
    if (found)
        return true;
    // A local list, so that TipList still shows the last SearchTip result.
    std::vector<std::shared_ptr<AITipItem>> props;
    GetProps(field, props);
    return !props.empty();
}

void AITool::CheckPossibleCombinesByRandom()
{
    Field* field = BoardContext::Instance().CurrentField();
    if (!field)
        return;
    CurrentAiTipItem_ = SearchTip(*field);
    if (!CurrentAiTipItem_) {
        // The return leaves no hint and no job behind.
        CoreManager::Instance().ReGenField(true);
        return;
    }
    // Appends, so the list must be empty: StartPossibleCombines has cleared it through
    // StopTipAnim. A piece without a square still gets an entry, because ShowTipCor uses one index
    // for both lists.
    for (const std::shared_ptr<CoreEntity>& piece : CurrentAiTipItem_->CurrentPreCombine)
        tipSquareIds_.push_back(piece->square() ? piece->square()->ID() : 0);
    ShowTip();
}

// --- the display

void AITool::ShowTip()
{
    if (BoardContext::Instance().CurGameState() != GameState::Playing || !CurrentAiTipItem_
        || CurrentAiTipItem_->CurrentPreCombine.empty())
        return;
    StartShowJob(BoardContext::Instance().GameAnimationData().aiCheckData.startShowTipDelay);
}

void AITool::StartShowJob(float delaySeconds)
{
    // Keeps at most one display job alive; a second would go on with its id lost.
    CancelShowJob();
    const float interval = BoardContext::Instance().GameAnimationData().aiCheckData.showTipInterval;
    // Records when the next run is due so that PauseTipAnim can work out the rest. Started at 20
    // with delay 5 and interval 3, the runs are due at 25 and 28; a pause at 26 then holds 2
    // seconds.
    nextShowTime_ = Engine::Time::Instance().GameTime() + std::max(0.f, delaySeconds);
    _currentShowTipCor = invoker_.InvokeRepeating(delaySeconds, interval, [this, interval] {
        // Moved on before the clips start, so a pause after this run measures to the following
        // one.
        nextShowTime_ += interval;
        ShowTipCor();
    });
}

void AITool::CancelShowJob()
{
    if (_currentShowTipCor)
        invoker_.Cancel(_currentShowTipCor);
    // Zero means no job, which PauseTipAnim tests and which makes a repeated cancel do nothing.
    _currentShowTipCor = 0;
}

void AITool::ShowTipCor()
{
    if (!CurrentAiTipItem_)
        return;
    for (std::size_t i = 0; i < tipSquareIds_.size(); ++i) {
        // The mover's square plays its clips toward the move; the others get (0, 0).
        const bool mover = CurrentAiTipItem_->CurrentPreCombine[i] == CurrentAiTipItem_->TipItem;
        PlayTipOfSquare(tipSquareIds_[i], mover ? CurrentAiTipItem_->Direction : Vector2Int {});
    }
}

void AITool::StopTipPieces()
{
    for (const int squareId : tipSquareIds_)
        StopTipOfSquare(squareId);
}

void AITool::StopTipAnim()
{
    CancelShowJob();
    // Has to come before tipSquareIds_ is cleared, as it finds the running clips through those
    // ids.
    StopTipPieces();
    // Ends a pause as well, so a later ResumeTipAnim cannot apply an old delay to a new hint.
    heldFor_ = -1.f;
    CurrentAiTipItem_.reset();
    tipSquareIds_.clear();
}

} // namespace MatchCore
