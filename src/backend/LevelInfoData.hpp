#pragma once

// One level of the player: level id, best score, failed and won plays, stars earned.
struct LevelInfoData {
    int id = 0;
    int score = 0;
    int failedCount = 0;
    int winCount = 0;
    int levelStar = 0;
};
