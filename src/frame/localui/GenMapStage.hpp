#pragma once

#include "frame/localui/BaseLoadStage.hpp"

// The stage that waits for the main map: its bar follows the map generator's progress
// (SendMapGenProgress) and it ends when the map is built (GenMapFinish), then writes the timing
// summary and reports the last login step.
class GenMapStage final : public BaseLoadStage {
public:
    explicit GenMapStage(BaseLoadStage* previousStage);

    // Not the base start: asks for the map at once for a player who registered in this launch
    // (when the constant "isNewUserDirectEnterLevel" is on), starts the stopwatch, shows
    // "Generating map" and ends at once when the map was built before.
    void StartExcute() override;

private:
    // `p`: the map generator's progress, 0..1.
    void MapGenProgressChange(float p);
    void LoadMapFinish();
    static void WriteTimingSummary();
};
