/*
 * Chooses the squares for a rainbow strike by filtering the field's pieces, and shuffles lists
 * with the level's random source. The two piece-based choices share one filter, IsVaildTarget plus
 * CanDestory; the whole-board list applies neither. Nothing is kept between calls.
 */
#include "pieces/effects/RainbowRange.hpp"

#include "board/data/FairyType.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "frame/tools/Tools.hpp"

#include <algorithm>
#include <utility>

namespace MatchCore {

bool RainbowRange::IsVaildTarget(const Square& square)
{
    return !square.IsBlocking() && square.IsFairyVisible();
}

std::vector<Square*> RainbowRange::GetRandomRange(const Field& field)
{
    std::vector<std::pair<FairyType, std::vector<Square*>>> kinds;
    for (const std::shared_ptr<BaseFairy>& fairy : field.GetAllFairy()) {
        Square* square = fairy->square();
        if (!square || !square->CanDestory() || !IsVaildTarget(*square))
            continue;
        auto entry = std::find_if(
            kinds.begin(), kinds.end(), [&](const auto& kind) { return kind.first == fairy->FairyType(); });
        // The insert may reallocate the vector, so the iterator it returns replaces the old one
        // before use.
        if (entry == kinds.end())
            entry = kinds.insert(kinds.end(), { fairy->FairyType(), {} });
        entry->second.push_back(square);
    }
    const std::vector<Square*>* best = nullptr;
    // Only a strictly larger count replaces the best: with counts 5, 7 and 7 the second kind wins.
    for (const auto& [kind, squares] : kinds)
        if (!best || squares.size() > best->size())
            best = &squares;
    return best ? *best : std::vector<Square*> {};
}

std::vector<Square*> RainbowRange::GetRangeByType(const Field& field, int kind)
{
    std::vector<Square*> squares;
    for (const std::shared_ptr<BaseFairy>& fairy : field.GetAllFairy()) {
        Square* square = fairy->square();
        if (square && square->CanDestory() && IsVaildTarget(*square)
            && static_cast<int>(fairy->FairyType()) == kind)
            squares.push_back(square);
    }
    return squares;
}

std::vector<Square*> RainbowRange::GetAllSquare(const Field& field)
{
    return field.GetAllSquare(false);
}

template <class T> std::vector<T> RandomSortBySeed(const std::vector<T>& list)
{
    return Tools::RandomSort(list, [](int min, int max) { return RandomSeed::Range(min, max); });
}

// The template body lives in this source file, so another element type needs its own instantiation
// line here or its callers fail to link.
template std::vector<Square*> RandomSortBySeed(const std::vector<Square*>& list);

} // namespace MatchCore
