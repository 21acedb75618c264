#pragma once

#include "board/ai/AIMatchArray.hpp"
#include "board/data/FairyType.hpp"
#include "board/data/PropType.hpp"
#include "board/data/Vector2Int.hpp"
#include "engine/invoke/Invoker.hpp"
#include "frame/runtime/Singleton.hpp"

#include <array>
#include <memory>
#include <vector>

namespace MatchCore {

class AITipItem;
class Field;
class Square;

// The move hints: finds the moves the player could make on the board in play (lines of three to
// five, L and T shapes, 2 x 2 blocks, power-up swaps and taps), picks the best by the power-up
// priorities (ties by a draw from the level's random source), and after the player has been idle
// for a while plays the hint clips of that move's pieces again and again until the player acts.
// It also answers whether a board has any move, and asks for a reshuffle when the board in play
// has none. It only reads the board. A move into a square a wall closes off is never hinted,
// and a line or shape split by a wall that blocks matches is none. A service of the current
// Runtime; main thread only.
class AITool final : public Singleton<AITool> {
public:
    AITool();
    ~AITool() override;

    // Logs "StartPossibleCombines", stops the running hint and, while the level is in Playing,
    // searches the board in play: the best move is shown after the idle delay, and a board
    // without a move is reshuffled by the level controller. Called when the level enters Playing
    // without a guide running, when the board comes to rest, and by the guides.
    void StartPossibleCombines();
    // Logs "StopPossibleCombines" and removes the hint and its clips. Called on every player action
    // (an accepted swap, a double tap, a booster), on the win sequence, the reshuffle, leaving or
    // failing the level, and when a guide starts.
    void StopPossibleCombines();
    // Holds the display and stops the clips of the hint's pieces, keeping the hint: the swap
    // manager calls it when a swap starts. ResumeTipAnim lets the display go on from where it was
    // held (the swap was refused); nothing when it is not held.
    void PauseTipAnim();
    void ResumeTipAnim();

    // Whether `field` has any move: a line, 2 x 2 or L/T move of a coloured piece (a move into a
    // rainbow counts), or a power-up to use. Stops at the first move found. Draws from the level's
    // random source as the search does (one draw for each square with a line move).
    bool CheckCombinesImmediately(const Field& field);
    // The search alone on `field`: every move found into TipList (the power-up moves only when no
    // coloured piece can move to a match), then the best of them by priority, a tie drawn from the
    // level's random source (one draw, also for a single candidate). None when the board has no
    // move. Shows nothing.
    std::shared_ptr<AITipItem> SearchTip(const Field& field);

    // The hint being shown (or held), or none.
    const std::shared_ptr<AITipItem>& CurrentAiTipItem() const { return CurrentAiTipItem_; }
    // Every candidate of the last search.
    const std::vector<std::shared_ptr<AITipItem>>& TipList() const { return _tipList; }

private:
    // What the search reads of one square, taken once per search. The grid has a border of
    // empty cells as wide as the patterns reach, so no pattern needs a bounds check.
    struct Cell {
        Square* square = nullptr; // none off the board and for holes
        FairyType moving = FairyType::None; // the coloured piece the square holds
        FairyType colour = FairyType::None; // that piece, when it can join a match
        bool usable = false; // entities may move in and out
        bool rainbow = false; // holds a rainbow
        bool joinUp = false; // no wall that blocks matches toward row + 1
        bool joinRight = false; // ... toward column + 1
    };

    // The grid is taken at the start of a search and emptied at its end: the squares it points
    // to are read only during the search, never after the board may have been cleared.
    void BeginSearch(const Field& field);
    void EndSearch();
    int IndexOf(Vector2Int pos) const { return (pos.y + kBorder) * _stride + pos.x + kBorder; }
    const Cell& CellAt(Vector2Int pos) const { return _cells[static_cast<std::size_t>(IndexOf(pos))]; }
    // The two neighbouring cells are not split by a wall that blocks matches.
    bool Joined(Vector2Int a, Vector2Int b) const;
    // The cell holds a piece of `colour` joined to the group that forms around `target`: through
    // its neighbour toward the target along a line, or for the corner of a block through either
    // neighbour. Joined pieces are appended to _checkCombine. Inline: most cells fail the colour.
    bool CollectMatch(Vector2Int cell, Vector2Int target, FairyType colour)
    {
        return CellAt(cell).colour == colour && CollectJoined(cell, target);
    }
    bool CollectJoined(Vector2Int cell, Vector2Int target);
    // A move from `from` into `to` (a unit step) may be hinted.
    bool CheckTipIsAvailable(Vector2Int from, Vector2Int to, bool checkRainbow) const;
    // A hint moving the first piece of _checkCombine by `move`, highlighting them all.
    std::shared_ptr<AITipItem> MakeTip(Vector2Int move, PropType nextType) const;

    std::shared_ptr<AITipItem> GetMatch3(Vector2Int pos, bool checkRainbow);
    std::shared_ptr<AITipItem> GetPackageTip(Vector2Int pos, bool checkRainbow);
    std::shared_ptr<AITipItem> GetMarmaladeTip(Vector2Int pos, bool checkRainbow);
    template <std::size_t N, std::size_t M>
    std::shared_ptr<AITipItem> CheckShapes(Vector2Int pos, const std::array<AIMatchArray, N>& patterns,
        const std::array<Vector2Int, M>& grid, PropType nextType, bool checkRainbow);
    // The swaps of neighbouring power-ups, then the taps, of every usable power-up.
    void GetProps(const Field& field, std::vector<std::shared_ptr<AITipItem>>& tips) const;
    // The lowest Priority of `items`, one of them drawn; none for an empty list.
    std::shared_ptr<AITipItem> GetTipItemByPriority(const std::vector<std::shared_ptr<AITipItem>>& items);

    void CheckPossibleCombinesByRandom();

    void ShowTip();
    void StartShowJob(float delaySeconds);
    void CancelShowJob();
    void ShowTipCor();
    void StopTipAnim();
    void StopTipPieces();

    static constexpr int kBorder = 3;

    std::array<Vector2Int, 25> _packageDirection;
    std::array<Vector2Int, 9> _marmaladeDirection;
    std::array<AIMatchArray, 8> _marmaladeMatchArray;
    std::array<AIMatchArray, 12> _packageMatchArray;
    int _maxRow = 0;
    int _maxCol = 0;
    int _stride = 0;
    std::vector<Cell> _cells; // the board with its border, row by row
    std::vector<Vector2Int> _checkCombine; // the pieces of the pattern being tested, the mover first
    std::vector<std::shared_ptr<AITipItem>> _tipList;
    std::shared_ptr<AITipItem> CurrentAiTipItem_;
    // The squares of its pieces, in CurrentPreCombine order, looked up on the board in play each
    // time: a board that was cleared meanwhile is never touched.
    std::vector<int> tipSquareIds_;
    std::vector<std::shared_ptr<AITipItem>> _checkPriorities;
    std::vector<std::shared_ptr<AITipItem>> _checkMatch3List;

    Engine::Invoker& invoker_;
    Engine::Invoker::InvokeId _currentShowTipCor = 0;
    double nextShowTime_ = 0.0; // game time of the display's next run
    float heldFor_ = -1.f; // while held: seconds to the next run; otherwise below 0
};

} // namespace MatchCore
