/*
 * A show runs as a coroutine that hides the board, draws a sweep and awaits AnimCoroutine, which
 * asks the sweep for one diagonal at a time. The subclasses only choose the two direction flags of
 * Diagonal, where the square positions are worked out. Since the board can go away during a wait,
 * its handle is tested again after waits before it is used.
 */
#include "board/show/FieldAnim.hpp"

#include "board/data/RandomSeed.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/show/FieldAnim_LeftDownToRightTop.hpp"
#include "board/show/FieldAnim_LeftTopToRightDown.hpp"
#include "board/show/FieldAnim_RightDownToLeftTop.hpp"
#include "board/show/FieldAnim_RightTopToLeftDown.hpp"
#include "engine/routine/RoutineWaits.hpp"
#include "frame/runtime/CoroutineManager.hpp"

namespace MatchCore {

namespace {
constexpr float kHideCallbackDelay = 0.5f;
} // namespace

// The order is tied to the random draw: moving an entry changes which sweep a given seed shows.
const std::array<std::unique_ptr<FieldAnim>, 4>& FieldAnim::fieldAnims()
{
    // Stateless and never changed: shared by every Runtime.
    static const std::array<std::unique_ptr<FieldAnim>, 4> anims {
        std::make_unique<FieldAnim_RightDownToLeftTop>(), std::make_unique<FieldAnim_LeftDownToRightTop>(),
        std::make_unique<FieldAnim_LeftTopToRightDown>(), std::make_unique<FieldAnim_RightTopToLeftDown>()
    };
    return anims;
}

void FieldAnim::ShowFieldObject(Field& board)
{
    CoroutineManager::StartCoroutineHandleSafe(ShowFieldObjectCoroutine(&board));
}

Engine::Routine FieldAnim::ShowFieldObjectCoroutine(CheckedRef<Field> board)
{
    if (!board)
        co_return;
    for (Square* square : board->GetAllSquare(true))
        square->HideAllObject();
    // The draw must stay within 0 to 3, the indices of the array. The sweep lives in a static
    // array, so it outlasts the coroutine that runs on it.
    const FieldAnim& sweep = *fieldAnims()[static_cast<std::size_t>(RandomSeed::Range(0, 4))];
    co_await sweep.AnimCoroutine(board);
    if (!board)
        co_return;
    for (Square* square : board->GetAllSquare(true))
        square->PlaySecondShowAnim();
}

void FieldAnim::HideFieldObject(Field& board, std::function<void()> callback)
{
    // One list serves both passes, so the second hide reaches exactly the squares that had the
    // first.
    const std::vector<Square*> squares = board.GetAllSquare(true);
    for (Square* square : squares)
        square->PlayFirstHideAnim();
    for (Square* square : squares)
        square->PlaySecondHideAnim();
    if (callback)
        CoroutineManager::DelayToDo(kHideCallbackDelay, std::move(callback));
}

Engine::Routine FieldAnim::AnimCoroutine(CheckedRef<Field> board) const
{
    if (!board)
        co_return;
    // The step count is fixed before the first wait. The farthest corner lies on step cols + rows
    // - 2, so the last step is empty and adds only its wait.
    const int steps = board->MaxCols() + board->MaxRows();
    for (int step = 0; step < steps; ++step) {
        for (Square* square : SquaresOfStep(*board.Get(), step))
            square->PlayFirstShowAnim();
        auto wait = Engine::WaitForSeconds(_sqaureAnimInterval);
        co_await wait;
        if (!board)
            co_return;
    }
    auto wait = Engine::WaitForSeconds(_sqaureAnimEndDelay);
    co_await wait;
}

std::vector<Square*> FieldAnim::Diagonal(const Field& board, int step, bool rowsUpward, bool fromRight)
{
    const int cols = board.MaxCols();
    const int rows = board.MaxRows();
    std::vector<Square*> squares;
    // k rows from the starting row, the column moves one back toward the starting side.
    for (int k = 0; k < rows && step - k >= 0; ++k) {
        // Column offset and k add up to step. With 3 columns, 2 rows and step 2, walking upward
        // from the left gives (2, 0) and then (1, 1).
        const int offset = step - k;
        // Late steps start beyond the last column, and later rows may come back inside, so this
        // skips the row and does not end the loop.
        if (offset >= cols)
            continue;
        const int col = fromRight ? cols - 1 - offset : offset;
        const int row = rowsUpward ? k : rows - 1 - k;
        if (Square* square = board.GetSquare(col, row); square && !square->IsNull())
            squares.push_back(square);
    }
    return squares;
}

} // namespace MatchCore
