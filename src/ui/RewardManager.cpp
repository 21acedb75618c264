/*
 * Turns a package or reward id into an event addressed to the current user; the granting itself is
 * left to whoever handles the event.
 */
#include "ui/RewardManager.hpp"

#include "backend/PersistantData.hpp"
#include "backend/ResourceEvents.hpp"

namespace HotfixModule {

void RewardManager::AddPackage(int packageId)
{
    AddPackageArgs args;
    args.packageId = packageId;
    args.userId = PersistantData::userId();
    AddPackageEvent::Send(args);
}

void RewardManager::AddReward(int rewardId)
{
    AddRewardsArgs args;
    args.rewardsId = rewardId;
    args.userId = PersistantData::userId();
    AddRewardsEvent::Send(args);
}

} // namespace HotfixModule
