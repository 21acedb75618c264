#pragma once

namespace HotfixModule {

// Reached through the bridge under "HotfixModule.ABTestHelper".
class ABTestHelper final {
public:
    ABTestHelper() = delete;

    // The level table takes the rows of the A/B level table and is indexed again, in the data
    // manager's base cache and in the data cache alike.
    static void ReplaceLevelDataForABTest();
};

} // namespace HotfixModule
