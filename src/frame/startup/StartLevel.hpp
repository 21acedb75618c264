#pragma once

#include "frame/startup/StartStep.hpp"

// The last step of the full chain: a new player (or a level asked for on the command line) goes straight into
// the level, and the step then never finishes; otherwise it finishes and the chain's callback leads to the
// main map.
class StartLevel final : public StartStep {
public:
    void Execute() override;

    // Whether start-up goes straight into the current level: the constant "isNewUserDirectEnterLevel"
    // is on and the player registered in this launch or has not finished level 1 with a life left.
    static bool IsDirectEnterLevel();
    const char* Name() const override { return "StartLevel"; }
};
