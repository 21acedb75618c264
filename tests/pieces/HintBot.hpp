#pragma once

// A player who always takes the hinted move: once the level is in play and the board at rest,
// the hint the board found is made through the touch handling's entries that a finger and a
// replay use (a swipe, or a double tap for a power-up to use alone). Steps only the engine clock
// it is given; main thread only.
//
//     HintBot::Result result = HintBot::PlayToEnd([&] { StepFrames(1); }, 100000);
//     EXPECT_TRUE(result.won);

#include "board/ai/AITipItem.hpp"
#include "board/ai/AITool.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/input/CoreTouchHandler.hpp"
#include "board/level/CoreManager.hpp"
#include "board/score/ScoreManager.hpp"

#include <functional>
#include <memory>

namespace LevelTest {

class HintBot final {
public:
    struct Result {
        bool won = false;
        MatchCore::GameState state = MatchCore::GameState::InitLevel;
        int movesMade = 0;
        int movesLeft = 0;
        int score = 0;
        // Frames stepped, one physics step each.
        int frames = 0;
    };

    // Makes the move of a hint not yet taken when the level is Playing with moves left and no
    // board-at-rest check runs. Whether a move was made.
    bool TakeHint()
    {
        MatchCore::CoreManager& core = MatchCore::CoreManager::Instance();
        const std::shared_ptr<MatchCore::AITipItem>& tip = MatchCore::AITool::Instance().CurrentAiTipItem();
        if (!tip || tip == taken_ || !core.GameIsPlaying() || !core.CanMoveFairy() || !core.IsFieldStatic())
            return false;
        MatchCore::Square* from = tip->TipItem ? tip->TipItem->square() : nullptr;
        if (!from)
            return false;
        taken_ = tip;
        MatchCore::CoreTouchHandler& touch = MatchCore::CoreTouchHandler::Instance();
        const int movesBefore = core.Limit();
        if (tip->Direction != MatchCore::Vector2Int {}) {
            touch.SwitchDirection(
                from, { static_cast<float>(tip->Direction.x), static_cast<float>(tip->Direction.y) });
            // Some power-up swaps play without changing the power-ups' state.
            return tip->TipItem->CurState() == MatchCore::EntityState::Switching
                || tip->TipItem->EntityType() == MatchCore::EntityType::Prop;
        }
        touch.DoubleClick(from, false);
        return core.Limit() != movesBefore;
    }

    // Steps `step` (one frame) and takes every hint until the level is won or lost (the loss
    // pop-up's offer of more moves is not taken), or `maxFrames` frames have passed.
    Result PlayToEnd(const std::function<void()>& step, int maxFrames)
    {
        using MatchCore::GameState;
        MatchCore::CoreManager& core = MatchCore::CoreManager::Instance();
        Result result;
        for (; result.frames < maxFrames; ++result.frames) {
            const GameState state = core.GameState();
            if (state == GameState::Win || state == GameState::PreLose || state == GameState::Lose)
                break;
            result.movesMade += TakeHint() ? 1 : 0;
            step();
        }
        result.state = core.GameState();
        result.won = result.state == GameState::Win;
        result.movesLeft = core.Limit();
        result.score = MatchCore::ScoreManager::Instance().CurLevelTotalScore();
        return result;
    }

private:
    std::shared_ptr<MatchCore::AITipItem> taken_;
};

} // namespace LevelTest
