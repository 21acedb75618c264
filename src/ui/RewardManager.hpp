#pragma once

namespace HotfixModule {

// Grants packages and claims rewards for the player through the backend; the replies update the
// profile and are acknowledged with "AddPackageAck" and "AddRewardsAck".
class RewardManager final {
public:
    // Grants the package `packageId` of the package table.
    static void AddPackage(int packageId);
    // Claims the reward `rewardId` of the rewards table (once per player).
    static void AddReward(int rewardId);
};

} // namespace HotfixModule
