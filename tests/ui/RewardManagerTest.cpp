/*
 * Grants packages and rewards through a service on loopback and checks the coins in the local
 * profile after each answer. The constructor logs in and then fetches the player's data, waiting
 * for each answer in turn, so the profile is filled before the test reads its starting balance.
 */
#include "ui/RewardManager.hpp"
#include "backend/GetUserBaseInfoEvent.hpp"
#include "backend/LoginOrRegisterEvent.hpp"
#include "backend/NetworkFixture.hpp"
#include "backend/PersistantData.hpp"

#include <gtest/gtest.h>

using namespace HotfixModule;

namespace {

// The reward manager against our own service on loopback, for a registered player.
class RewardManagerTest : public TestSupport::NetworkFixture {
protected:
    RewardManagerTest()
    {
        ChooseServer(server.Root());
        // Heard gives a running total for each of these names, which is why the second reward
        // below waits for a count of 2.
        Listen({ "LoginOrRegisterAck", "GetUserBaseInfoAck", "AddPackageAck", "AddRewardsAck" });
        LoginOrRegisterEvent::Send({ "reward-manager" });
        EXPECT_TRUE(PumpUntil([&] { return Heard("LoginOrRegisterAck") == 1; }));
        GetUserBaseInfoEvent::SendReq();
        EXPECT_TRUE(PumpUntil([&] { return Heard("GetUserBaseInfoAck") == 1; }));
    }
};

TEST_F(RewardManagerTest, APackageIsGrantedEachTimeAndARewardOnlyOnce)
{
    const int coins = PersistantData::coin();
    RewardManager::AddPackage(61);
    ASSERT_TRUE(PumpUntil([&] { return Heard("AddPackageAck") == 1; }));
    EXPECT_EQ(PersistantData::coin(), coins + 200);

    // Package 61 is worth 200 coins, so the direct grant and this reward together make 400.
    RewardManager::AddReward(1); // the rewards table grants package 61
    ASSERT_TRUE(PumpUntil([&] { return Heard("AddRewardsAck") == 1; }));
    EXPECT_EQ(PersistantData::coin(), coins + 400);
    EXPECT_EQ(PersistantData::rewardDataDict().count(1), 1u);

    // The repeated claim is still answered, so the wait ends normally; only the balance shows that
    // nothing was granted.
    RewardManager::AddReward(1);
    ASSERT_TRUE(PumpUntil([&] { return Heard("AddRewardsAck") == 2; }));
    EXPECT_EQ(PersistantData::coin(), coins + 400) << "claimed already";
}

} // namespace
