#include "board/combine/Combine.hpp"

#include "board/eliminate/CombineInfoArgs.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/field/Square.hpp"

#include <algorithm>
#include <climits>

namespace MatchCore {

std::shared_ptr<Combine> Combine::ConvertToCombine(std::vector<std::shared_ptr<BaseFairy>> fairies)
{
    auto combine = std::make_shared<Combine>();
    combine->Fairies = std::move(fairies);
    CorrectCombine(*combine);
    return combine;
}

void Combine::CorrectCombine(Combine& combine)
{
    int minCol = INT_MAX;
    int minRow = INT_MAX;
    int maxCol = INT_MIN;
    int maxRow = INT_MIN;
    for (const std::shared_ptr<BaseFairy>& fairy : combine.Fairies) {
        const Square* square = fairy ? fairy->square() : nullptr;
        if (!square)
            continue;
        minCol = std::min(minCol, square->Col());
        maxCol = std::max(maxCol, square->Col());
        minRow = std::min(minRow, square->Row());
        maxRow = std::max(maxRow, square->Row());
    }
    if (minCol > maxCol) {
        combine.HCount = combine.VCount = 0;
        combine.originPos = {};
        return;
    }
    combine.originPos = { minCol, minRow };
    combine.HCount = maxCol - minCol + 1;
    combine.VCount = maxRow - minRow + 1;
}

std::shared_ptr<CombineInfoArgs> Combine::GetOneEliminateCombineArgs(const Square* square) const
{
    auto args = std::make_shared<CombineInfoArgs>();
    args->IsNormalEliminate = genPropType == PropType::None;
    if (!args->IsNormalEliminate) {
        args->CombineCenterSquare = genPropSquare;
        if (square && square == genPropSquare)
            args->NextPropType = genPropType;
    }
    return args;
}

} // namespace MatchCore
