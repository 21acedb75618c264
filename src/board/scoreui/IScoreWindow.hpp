#pragma once

namespace MatchCore {

// What the score display asks of the in-level HUD. The HUD implements it; the score display
// reaches the open HUD through the finder it was given at ScoreUIManger::Init.
class IScoreWindow {
public:
    virtual ~IScoreWindow() = default;

    // Writes ScoreManager's CurLevelTotalScore into the score text and moves the star slider to it.
    virtual void UpdateScoreUI() = 0;
    // Rebuilds the star slider from the current level's star scores.
    virtual void InitScoreStarSlider() = 0;
};

} // namespace MatchCore
