#include "pieces/combine/PropCombineChecker.hpp"

#include "board/combine/Combine.hpp"
#include "board/data/CoreTool.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/field/Square.hpp"

#include <algorithm>

namespace MatchCore {
namespace {

constexpr std::size_t kRunCapacity = 11;

bool IsBetter(PropType candidate, PropType running)
{
    return CoreTool::GetPropPriority(candidate) < CoreTool::GetPropPriority(running);
}

} // namespace

PropCombineChecker::PropCombineChecker()
{
    for (std::vector<Square*>* run : { &topList, &bottomList, &leftList, &rightList })
        run->reserve(kRunCapacity);
}

void PropCombineChecker::Init(int maxCols, int maxRows, Vector2Int originPos)
{
    _maxCols = std::max(maxCols, 0);
    _maxRows = std::max(maxRows, 0);
    _originPos = originPos;
    const auto cells = static_cast<std::size_t>(_maxCols) * static_cast<std::size_t>(_maxRows);
    _checkArray.assign(cells, nullptr);
    _checkFairies.assign(cells, nullptr);
}

void PropCombineChecker::SetPropInfoFromComb(Combine& combine)
{
    _propCombineCount = 0;
    _foundfairyList.clear();
    PropType nextType = PropType::None;
    Square* recommended = nullptr;

    for (const std::shared_ptr<BaseFairy>& fairy : combine.Fairies) {
        Square* square = fairy ? fairy->square() : nullptr;
        const int index = square ? CellIndex(square->Col(), square->Row()) : -1;
        if (index < 0)
            continue;
        _checkArray[static_cast<std::size_t>(index)] = square;
        _checkFairies[static_cast<std::size_t>(index)] = fairy.get();
    }
    for (Square* square : _checkArray)
        if (square)
            CheckSquare(square, nextType, recommended);
    for (std::size_t i = 0; i < _propCombineCount; ++i)
        for (BaseFairy* fairy : _propCombines[i].FoundItemList)
            if (std::find(_foundfairyList.begin(), _foundfairyList.end(), fairy) == _foundfairyList.end())
                _foundfairyList.push_back(fairy);

    combine.genPropType = nextType;
    if (nextType != PropType::None)
        combine.genPropSquare = GetGenPropPos(combine.genPropSquare, _foundfairyList, recommended);
    std::vector<std::shared_ptr<BaseFairy>> fairies;
    fairies.reserve(_foundfairyList.size());
    for (BaseFairy* fairy : _foundfairyList)
        fairies.push_back(std::static_pointer_cast<BaseFairy>(fairy->shared_from_this()));
    combine.SetFairies(std::move(fairies));
    ClearCheckArray();
}

const PropCombineChecker::PropCombine& PropCombineChecker::CheckSquare(
    Square* square, PropType& nextType, Square*& genPropSquare)
{
    PropCombine& cell = NextPropCombine();
    FillRun(topList, square, 0, 1);
    FillRun(bottomList, square, 0, -1);
    FillRun(leftList, square, -1, 0);
    FillRun(rightList, square, 1, 0);
    const ShapeFound shape = FindShape(cell.FoundItemList, square, FindBlockDiagonal(*square));
    if (shape.kind != PropType::None && IsBetter(shape.kind, nextType))
        PlaceProp(shape, cell.FoundItemList, square, nextType, genPropSquare);
    AddCentredLines(cell.FoundItemList, square);
    return cell;
}

Square* PropCombineChecker::FindBlockDiagonal(const Square& square) const
{
    // Only this one diagonal can complete a 2 x 2 block here.
    const int col = square.Col();
    const int row = square.Row();
    if (!leftList.empty() && !topList.empty())
        return GetSquare(col - 1, row + 1);
    if (!leftList.empty() && !bottomList.empty())
        return GetSquare(col - 1, row - 1);
    if (!rightList.empty() && !topList.empty())
        return GetSquare(col + 1, row + 1);
    if (!rightList.empty() && !bottomList.empty())
        return GetSquare(col + 1, row - 1);
    return nullptr;
}

PropCombineChecker::ShapeFound PropCombineChecker::FindShape(
    std::vector<BaseFairy*>& list, Square* square, Square* diagonal) const
{
    const std::size_t horizontal = leftList.size() + rightList.size();
    const std::size_t vertical = topList.size() + bottomList.size();
    if (horizontal >= 4) {
        AddToList(list, leftList);
        AddToList(list, square);
        AddToList(list, rightList);
        return { PropType::Rainbow, Placement::Middle, true };
    }
    if (vertical >= 4) {
        AddToList(list, topList);
        AddToList(list, square);
        AddToList(list, bottomList);
        return { PropType::Rainbow, Placement::Middle, false };
    }
    if (horizontal >= 2 && vertical >= 2 && !IsCross()) {
        AddToList(list, topList);
        AddToList(list, leftList);
        AddToList(list, square);
        AddToList(list, bottomList);
        AddToList(list, rightList);
        return { PropType::Bomb, Placement::Self, false };
    }
    if (diagonal) {
        AddToList(list, topList);
        AddToList(list, bottomList);
        AddToList(list, leftList);
        AddToList(list, rightList);
        AddToList(list, diagonal);
        AddToList(list, square);
        return { PropType::AirPlane, Placement::Random, false };
    }
    if (horizontal >= 3) {
        AddToList(list, leftList);
        AddToList(list, square);
        AddToList(list, rightList);
        return { PropType::VerStrip, Placement::Middle, true };
    }
    if (vertical >= 3) {
        AddToList(list, topList);
        AddToList(list, square);
        AddToList(list, bottomList);
        return { PropType::HorStrip, Placement::Middle, false };
    }
    return {};
}

void PropCombineChecker::PlaceProp(const ShapeFound& shape, const std::vector<BaseFairy*>& list,
    Square* square, PropType& nextType, Square*& genPropSquare)
{
    switch (shape.placement) {
    case Placement::Middle:
        if (Square* middle = nullptr; GetMiddleSquareFromList(list, shape.isHor, middle)) {
            nextType = shape.kind;
            genPropSquare = middle;
        }
        break;
    case Placement::Self:
        nextType = shape.kind;
        genPropSquare = square;
        break;
    case Placement::Random: {
        // The last piece of the list is this cell's own, which the draw never picks.
        const int index = RandomSeed::Range(0, static_cast<int>(list.size()) - 1);
        nextType = shape.kind;
        genPropSquare = list[static_cast<std::size_t>(index)]->square();
        break;
    }
    }
}

void PropCombineChecker::AddCentredLines(std::vector<BaseFairy*>& list, Square* square) const
{
    if (leftList.size() == 1 && rightList.size() == 1) {
        AddToList(list, leftList.front());
        AddToList(list, square);
        AddToList(list, rightList.front());
    }
    if (topList.size() == 1 && bottomList.size() == 1) {
        AddToList(list, topList.front());
        AddToList(list, square);
        AddToList(list, bottomList.front());
    }
}

Square* PropCombineChecker::GetGenPropPos(Square* playerOperationSquare,
    const std::vector<BaseFairy*>& allFairyOfJoinCombineList, Square* recommendPropGenPos)
{
    if (playerOperationSquare)
        for (const BaseFairy* fairy : allFairyOfJoinCombineList)
            if (fairy->square() == playerOperationSquare)
                return playerOperationSquare;
    return recommendPropGenPos;
}

bool PropCombineChecker::GetMiddleSquareFromList(
    const std::vector<BaseFairy*>& list, bool isHor, Square*& middle)
{
    _calculateBlendPointList.clear();
    for (const BaseFairy* fairy : list) {
        Square* square = fairy->square();
        if (!square || !square->CanMoveIn())
            continue;
        // Ascending columns, or descending rows; equal keys after those already there.
        const auto after = std::find_if(
            _calculateBlendPointList.begin(), _calculateBlendPointList.end(), [&](const Square* placed) {
                return isHor ? placed->Col() > square->Col() : placed->Row() < square->Row();
            });
        _calculateBlendPointList.insert(after, square);
    }
    if (_calculateBlendPointList.empty())
        return false;
    middle = _calculateBlendPointList[_calculateBlendPointList.size() / 2];
    return true;
}

bool PropCombineChecker::IsCross() const
{
    return topList.size() == 1 && bottomList.size() == 1 && leftList.size() == 1 && rightList.size() == 1;
}

Square* PropCombineChecker::GetSquare(int col, int row) const
{
    const int index = CellIndex(col, row);
    return index < 0 ? nullptr : _checkArray[static_cast<std::size_t>(index)];
}

int PropCombineChecker::CellIndex(int col, int row) const
{
    const int localCol = col - _originPos.x;
    const int localRow = row - _originPos.y;
    if (localCol < 0 || localCol >= _maxCols || localRow < 0 || localRow >= _maxRows)
        return -1;
    return localCol + _maxCols * localRow;
}

BaseFairy* PropCombineChecker::PieceAt(const Square* square) const
{
    const int index = square ? CellIndex(square->Col(), square->Row()) : -1;
    return index < 0 ? nullptr : _checkFairies[static_cast<std::size_t>(index)];
}

void PropCombineChecker::AddToList(std::vector<BaseFairy*>& target, const Square* square) const
{
    BaseFairy* fairy = PieceAt(square);
    if (fairy && std::find(target.begin(), target.end(), fairy) == target.end())
        target.push_back(fairy);
}

void PropCombineChecker::AddToList(std::vector<BaseFairy*>& target, const std::vector<Square*>& squares) const
{
    for (const Square* square : squares)
        AddToList(target, square);
}

void PropCombineChecker::FillRun(
    std::vector<Square*>& run, const Square* square, int stepCol, int stepRow) const
{
    run.clear();
    int col = square->Col() + stepCol;
    int row = square->Row() + stepRow;
    while (Square* next = GetSquare(col, row)) {
        run.push_back(next);
        col += stepCol;
        row += stepRow;
    }
}

PropCombineChecker::PropCombine& PropCombineChecker::NextPropCombine()
{
    if (_propCombineCount == _propCombines.size())
        _propCombines.emplace_back();
    PropCombine& cell = _propCombines[_propCombineCount++];
    cell.FoundItemList.clear();
    return cell;
}

void PropCombineChecker::ClearCheckArray()
{
    std::fill(_checkArray.begin(), _checkArray.end(), nullptr);
    std::fill(_checkFairies.begin(), _checkFairies.end(), nullptr);
}

} // namespace MatchCore
