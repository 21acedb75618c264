#pragma once

#include <functional>

// Handed to the forced-update / bad-network window by the version check that opens it.
struct LocalEnforceArgs final {
    // True: this client version must be updated through the store; false: the check failed.
    bool LocalEnforceStatus = false;
    // Opens the game's store page (forced update).
    std::function<void()> GoShopAction;
    // Runs the version check again (bad network).
    std::function<void()> RetryAction;
};
