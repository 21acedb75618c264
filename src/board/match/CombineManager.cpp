/*
 * Finds groups of matching pieces and hands them to their resolution action. A search starts with
 * BeginSearch, which outdates the cached cells; FindMatchesAround then fills _foundMatchList from
 * one cell, and TakeCandidate turns that list into a Combine if its shape counts. CheckPropCombine
 * applies the shape rule before ExcuteEliminateAndCombineByCombine picks the action. The cell
 * cache and the list are shared by all searches, so one search has to finish before the next
 * begins. Landing checks wait in CombineCheckListenerDict until their routine runs or is stopped.
 */
#include "board/match/CombineManager.hpp"

#include "board/combine/Combine.hpp"
#include "board/combine/CombineRules.hpp"
#include "board/combine/IEliminateCombineAction.hpp"
#include "board/combine/IPropCombineChecker.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BasePart.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "frame/runtime/LogManager.hpp"

#include <algorithm>
#include <string>

namespace MatchCore {
namespace {

// The order is shared with Cell::blocked and with the steps table in FindMoreMatches. Changing one
// alone would test the wall of the wrong side.
constexpr RelativeLocation kSides[4] { RelativeLocation::Up, RelativeLocation::Down, RelativeLocation::Left,
    RelativeLocation::Right };

} // namespace

CombineManager::CombineManager()
{
    _foundMatchList.reserve(16);
    CombineCheckListenerDict.reserve(81);
}

CombineManager::~CombineManager() = default;

// --- the flood fill

void CombineManager::BeginSearch(const Field& field)
{
    field_ = &field;
    cols_ = field.MaxCols();
    rows_ = field.MaxRows();
    const std::size_t count = static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_);
    // Only the cell count matters here. Going from a 9 x 8 to an 8 x 9 board keeps the 72 entries,
    // and their old contents do no harm because the new search number outdates them.
    if (cells_.size() != count) {
        cells_.assign(count, Cell {});
        readIn_.assign(count, 0);
        visits_.assign(count, 0);
    }
    // Raising the number outdates every cell without touching the arrays. 0 is kept for cells
    // never read, so numbering restarts at 1.
    if (++search_ == 0) {
        // After four thousand million searches the stamps start again.
        std::fill(readIn_.begin(), readIn_.end(), 0);
        search_ = 1;
    }
}

const CombineManager::Cell& CombineManager::CellAt(int col, int row)
{
    // Cells are stored column after column: with 9 rows, column 2, row 3 is entry 2 * 9 + 3 = 21.
    // GetCombines indexes its marks the same way.
    const std::size_t at = static_cast<std::size_t>(col * rows_ + row);
    Cell& cell = cells_[at];
    if (readIn_[at] == search_)
        return cell;
    // Stamped before the early return below, so a missing square is also cached, as a hole with no
    // kind.
    readIn_[at] = search_;
    cell = {};
    const Square* square = field_->GetSquare(col, row);
    if (!square || square->IsNull())
        return cell;
    cell.hole = false;
    const std::shared_ptr<BaseFairy>& fairy = square->Fairy();
    // A piece that fails one of these tests leaves kind at None while hole is already false. The
    // fill may look at such a cell but never takes it, because its kind differs.
    if (fairy && !square->IsBlocking() && square->IsFairyVisible() && fairy->CanMatch()) {
        cell.fairy = &fairy;
        cell.kind = fairy->FairyType();
    }
    if (square->ArroundHasBasePart()) {
        for (int side = 0; side < 4; ++side) {
            const std::shared_ptr<BasePart>& wall = square->GetBasePart(kSides[side]);
            cell.blocked[side] = wall && wall->CanBlockMatch();
        }
    }
    return cell;
}

bool CombineManager::FindMatchesAround(int col, int row)
{
    _foundMatchList.clear();
    const FairyType kind = CellAt(col, row).kind;
    if (kind == FairyType::None)
        return false;
    // Each fill has its own number, so cells taken by an earlier fill of the same search can be
    // taken again without clearing visits_.
    if (++fill_ == 0) {
        // After four thousand million fills the marks start again.
        std::fill(visits_.begin(), visits_.end(), 0);
        fill_ = 1;
    }
    FindMoreMatches(col, row, kind);
    return true;
}

void CombineManager::FindMoreMatches(int col, int row, FairyType kind)
{
    const std::size_t at = static_cast<std::size_t>(col * rows_ + row);
    // The reference stays valid through the recursion below, since cells_ is resized only in
    // BeginSearch.
    const Cell& cell = CellAt(col, row);
    if (cell.kind != kind || visits_[at] == fill_)
        return;
    // Marked before the recursion; otherwise two neighbours of one kind would call each other
    // without end.
    visits_[at] = fill_;
    _foundMatchList.push_back(*cell.fairy);
    // Top, bottom, left, right; a hole or a wall that blocks matches stops the step.
    const int steps[4][2] { { 0, 1 }, { 0, -1 }, { -1, 0 }, { 1, 0 } };
    for (int side = 0; side < 4; ++side) {
        const int c = col + steps[side][0];
        const int r = row + steps[side][1];
        if (c < 0 || r < 0 || c >= cols_ || r >= rows_ || cell.blocked[side] || CellAt(c, r).hole)
            continue;
        FindMoreMatches(c, r, kind);
    }
}

// --- groups

bool CombineManager::IsSquareHaveMatchFairy(const Square* square)
{
    return square && square->HasFairy() && square->Fairy()->CanMatch();
}

bool CombineManager::IsCanMatchElimate(const Combine& combine)
{
    if (combine.HCount > 2 || combine.VCount > 2)
        return true;
    // A corner of three pieces also counts two each way, so the number of pieces tells it from a
    // full box.
    return combine.HCount == 2 && combine.VCount == 2 && combine.Fairies.size() == 4;
}

std::shared_ptr<Combine> CombineManager::TakeCandidate()
{
    // Neither accepted shape has fewer than three pieces, so small groups are turned away before
    // any measuring.
    if (_foundMatchList.size() < 3)
        return nullptr;
    // Measured in place: a refused group costs nothing; an accepted one takes the list with it.
    Combine probe;
    probe.Fairies.swap(_foundMatchList);
    Combine::CorrectCombine(probe);
    if (!IsCanMatchElimate(probe)) {
        _foundMatchList.swap(probe.Fairies);
        return nullptr;
    }
    // The list's storage went away with the accepted group, so room is set aside again for the
    // next fill.
    _foundMatchList.reserve(16);
    return std::make_shared<Combine>(std::move(probe));
}

std::shared_ptr<Combine> CombineManager::GetCombine(const std::shared_ptr<BaseFairy>& fairy)
{
    const Square* square = fairy ? fairy->square() : nullptr;
    const Field* field = square ? square->Field() : nullptr;
    // The fill reads the square's current piece. A piece that its square no longer holds would
    // otherwise be given the group of another one.
    if (!field || square->Fairy() != fairy)
        return nullptr;
    BeginSearch(*field);
    if (!FindMatchesAround(square->Col(), square->Row()))
        return nullptr;
    return TakeCandidate();
}

const std::shared_ptr<Combine>& CombineManager::CheckPropCombine(const std::shared_ptr<Combine>& combine)
{
    // Made on first use: the pieces library registers the rule at start-up. Asked once; the rules
    // log when there is none.
    if (!propCombineChecker && !missingRule_) {
        propCombineChecker = CombineRules::Instance().NewPropCombineChecker();
        // Remembers the failed request. A rule registered after it is not picked up by this
        // manager.
        missingRule_ = !propCombineChecker;
    }
    if (!propCombineChecker)
        return combine;
    // One checker serves all groups in turn, so it is given this group's measures before it works
    // on the group.
    propCombineChecker->Init(combine->HCount, combine->VCount, combine->originPos);
    propCombineChecker->SetPropInfoFromComb(*combine);
    return combine;
}

std::vector<std::shared_ptr<Combine>> CombineManager::CheckPropCombines(
    const std::vector<std::shared_ptr<Combine>>& combines)
{
    std::vector<std::shared_ptr<Combine>> kept;
    for (const std::shared_ptr<Combine>& combine : combines) {
        // A group that was already kept is skipped, so the shape rule does not run on it a second
        // time.
        if (!combine || std::find(kept.begin(), kept.end(), combine) != kept.end())
            continue;
        if (!CheckPropCombine(combine)->Fairies.empty())
            kept.push_back(combine);
    }
    return kept;
}

std::vector<std::shared_ptr<Combine>> CombineManager::GetCombines(Field& field)
{
    _foundCombines.clear();
    BeginSearch(field);
    _foundFairyMarks.assign(cells_.size(), false);
    for (int col = 0; col < cols_; ++col) {
        for (int row = 0; row < rows_; ++row) {
            // A marked cell starts no fill of its own, which keeps one group from being found
            // again from each of its pieces.
            if (_foundFairyMarks[static_cast<std::size_t>(col * rows_ + row)] || !FindMatchesAround(col, row))
                continue;
            std::shared_ptr<Combine> combine = TakeCandidate();
            // A refused group leaves no marks, so its remaining cells still get a fill of their
            // own.
            if (!combine)
                continue;
            // A piece stands on one square, so marking cells marks pieces.
            for (const std::shared_ptr<BaseFairy>& fairy : combine->Fairies)
                _foundFairyMarks[static_cast<std::size_t>(
                    fairy->square()->Col() * rows_ + fairy->square()->Row())]
                    = true;
            _foundCombines.push_back(std::move(combine));
        }
    }
    // The shape rule runs only after the whole board has been grouped, so pieces it drops from a
    // group do not change the marks used by the search.
    return CheckPropCombines(_foundCombines);
}

// --- resolution

bool CombineManager::TryCombineAndGenPropInCurField(Field& field)
{
    // All groups are collected before the first is resolved, so resolving one cannot disturb the
    // search for the others. The local list also stays intact if a new search overwrites
    // _foundCombines.
    const std::vector<std::shared_ptr<Combine>> combines = GetCombines(field);
    for (const std::shared_ptr<Combine>& combine : combines)
        ExcuteEliminateAndCombineByCombine(combine);
    return !combines.empty();
}

bool CombineManager::TryCombinAndGenPropForSingleFairy(
    const std::shared_ptr<BaseFairy>& targetfairy, bool bePlayerMove)
{
    if (!targetfairy)
        return false;
    const std::shared_ptr<Combine> combine = GetCombine(targetfairy);
    if (!combine)
        return false;
    // Set before the shape rule runs, so the rule can take the square into account.
    if (bePlayerMove)
        combine->genPropSquare = targetfairy->square();
    if (CheckPropCombine(combine)->Fairies.empty())
        return false;
    ExcuteEliminateAndCombineByCombine(combine);
    return true;
}

std::shared_ptr<Combine> CombineManager::GetVaildCombine(const std::shared_ptr<BaseFairy>& fairy)
{
    const std::shared_ptr<Combine> combine = GetCombine(fairy);
    return combine ? CheckPropCombine(combine) : nullptr;
}

void CombineManager::ExcuteEliminateAndCombineByCombine(const std::shared_ptr<Combine>& combine)
{
    const bool spread = std::any_of(combine->Fairies.begin(), combine->Fairies.end(),
        [](const auto& fairy) { return fairy->square() && fairy->square()->CanSpreadGrassToOther(); });
    auto info = std::make_shared<EliminateInfo>(DestroyType::Normal, spread, true);
    CombineRules& rules = CombineRules::Instance();
    // The choice depends on genPropType, so the group has to pass CheckPropCombine first, as it
    // does on both paths that lead here.
    const std::shared_ptr<IEliminateCombineAction> action
        = combine->genPropType != PropType::None ? rules.NewCombineAction() : rules.NewEliminateAction();
    if (action)
        action->StartAction(combine, info);
}

// --- landing checks

void CombineManager::AddCombineCheckList(const std::shared_ptr<BaseFairy>& fairy)
{
    Square* square = fairy ? fairy->square() : nullptr;
    if (!square)
        return;
    if (square->IsGenerator() || square->IsTeleportExit()) {
        TryCombinAndGenPropForSingleFairy(fairy, false);
        return;
    }
    const Field* field = square->Field();
    // Teleports can close a chain on itself; the walk stops after as many squares as the board has.
    const int bound = field ? field->MaxCols() * field->MaxRows() : 0;
    const Square* upstream = square->GetPreviousSquare();
    // Empty squares are passed over to find the next entity that could come down onto this piece.
    for (int walked = 0; upstream && !upstream->HasMiddleEntity(); ++walked) {
        if (walked >= bound) {
            LogManager::LogWarning("CombineManager: the chain above square " + std::to_string(square->ID())
                + " closes on itself; checked at once");
            upstream = nullptr;
            break;
        }
        upstream = upstream->GetPreviousSquare();
    }
    // An entity above that is no piece of this type cannot enlarge the group, so waiting for it
    // would gain nothing. With a piece of the same type above, the check is put off.
    if (upstream && (!upstream->HasFairy() || upstream->Fairy()->FairyType() != fairy->FairyType())) {
        TryCombinAndGenPropForSingleFairy(fairy, false);
        return;
    }

    // The piece below waits for the same colour: only the upper check runs.
    if (const Square* below = square->GetNextSquare();
        below && below->HasFairy() && below->Fairy()->FairyType() == fairy->FairyType())
        RemoveCheck(below->Fairy()->ID(), true);

    const float delay = BoardContext::Instance().GameAnimationData().combineAnimData.fallOnReachCheckDelay;
    const int id = fairy->ID();
    // The routine holds the piece weakly, so a pending check does not keep a removed piece alive.
    const Engine::RoutineHandle handle
        = CoroutineManager::DelayToDo(delay, [this, id, weak = std::weak_ptr<BaseFairy>(fairy)] {
              // The entry goes before the group is resolved, so a check added for this piece
              // during the resolution is not removed by mistake. The routine is the one running,
              // so it is not stopped.
              RemoveCheck(id, false);
              const std::shared_ptr<BaseFairy> piece = weak.lock();
              if (piece && piece->CanDestroy())
                  TryCombinAndGenPropForSingleFairy(piece, false);
          });
    // Removal goes by id, so it has to come before the new entry is added, or it could remove that
    // one.
    RemoveCheck(id, true);
    CombineCheckListenerDict.emplace_back(id, handle);
}

// The order of the list has no meaning, so the last entry fills the gap: removing A from A, B, C
// leaves C, B. An id without an entry is ignored.
void CombineManager::RemoveCheck(int fairyId, bool stopRoutine)
{
    const auto it = std::find_if(CombineCheckListenerDict.begin(), CombineCheckListenerDict.end(),
        [fairyId](const auto& entry) { return entry.first == fairyId; });
    if (it == CombineCheckListenerDict.end())
        return;
    if (stopRoutine)
        CoroutineManager::StopCoroutineHandleSafe(it->second);
    *it = CombineCheckListenerDict.back();
    CombineCheckListenerDict.pop_back();
}

void CombineManager::Clear()
{
    // Dropping the entries alone would leave the routines running, and they would still check
    // pieces after the level is left.
    for (const auto& [id, handle] : CombineCheckListenerDict)
        CoroutineManager::StopCoroutineHandleSafe(handle);
    CombineCheckListenerDict.clear();
    _foundCombines.clear();
    _foundMatchList.clear();
}

} // namespace MatchCore
