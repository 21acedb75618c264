/*
 * Checks the bar of coins and lives: the wording of its timer, which windows keep it on screen,
 * and how its numbers move to new values. The fixture creates one bar through ResourcesBarManager
 * in the name of "MainWindow", and the tests reach its parts by name. The counting tests change
 * the profile first and then broadcast the message on which the bar reads it, so that order has to
 * be kept.
 */
#include "backend/PersistantData.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/hotfix/HotfixLaunch.hpp"
#include "frame/hotfix/HotfixRuntimeLauncher.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/tools/TransformExt.hpp"
#include "support/EngineFixture.hpp"
#include "support/ShippedTables.hpp"
#include "ui/ResourcesBarWidget.hpp"
#include "ui/UIManager.hpp"
#include "ui/UITypes.hpp"

#include <gtest/gtest.h>

using namespace HotfixModule;
using namespace std::chrono_literals;

namespace {

TEST(LifeTimerText, ReadsMinutesAndSecondsOrWholeHoursBelowTheCapAndFullAtIt)
{
    struct Case {
        int life;
        std::chrono::seconds toNext;
        const char* text;
    };
    // All cases use a cap of 5 with fewer lives. Below an hour the text is minutes and seconds, so
    // 4 min 5 s gives "04:05"; from there on only hours are shown, so 1 h 20 min gives "01 Hour".
    // A time of zero or less reads "00:00".
    for (const Case& c : { Case { 3, 4min + 5s, "04:05" }, Case { 3, 1h + 20min, "01 Hour" },
             Case { 1, 26h, "26 Hour" }, Case { 4, 0s, "00:00" }, Case { 4, -3s, "00:00" } })
        EXPECT_EQ(ResourcesBarWidget::LifeTimerText(c.life, 5, c.toNext), c.text)
            << c.life << " " << c.toNext.count();
}

// The bar made by the main screen, over the shipped tables and template.
class ResourcesBarTest : public TestSupport::EngineFixture {
protected:
    ResourcesBarTest()
    {
        AtlasManager::Init();
        GameDataModule::GameDataManager::CacheDataSet(
            "NormalConstantDataSet", TestSupport::ShippedTable("NormalConstantDataSet"));
        GameDataModule::GameDataManager::CacheBaseSets();
        UITypes::Register();
        UIManager::Init();
        HotfixLaunch::Start();
        HotfixRuntimeLauncher::Instance();
        PersistantData::InitData();
        // Set before the bar is made, because the coin test expects the text to start at 120
        // without a message having been sent.
        PersistantData::coin(120);
        ResourcesBarManager::CreatResourcesBar("MainWindow", true, true, true);
    }

    // The name must belong to a part of the bar that carries a Text, since neither lookup is
    // checked here.
    static std::string TextOf(const char* name)
    {
        Engine::Transform* part = TransformExt::FindTransform(*ResourcesBarManager::Bar()->transform(), name);
        return part->gameObject().GetComponent<Engine::UI::Text>()->text();
    }
    // Looks at the whole chain of parents, so a part also counts as hidden when the bar above it
    // is switched off.
    static bool Shown(const char* name)
    {
        return TransformExt::FindTransform(*ResourcesBarManager::Bar()->transform(), name)
            ->gameObject()
            .activeInHierarchy();
    }
};

TEST_F(ResourcesBarTest, TheBarStaysWhileAnyRegisteredWindowWantsIt)
{
    ASSERT_NE(ResourcesBarManager::Bar(), nullptr);
    EXPECT_TRUE(Shown("_GoldCount"));
    // The bar now has two users. Taking "MainWindow" away leaves one, which is enough to keep it
    // on screen.
    ResourcesBarManager::ShowResourcesBar("EnforceBuyEnergyWindow", true, true, true);
    ResourcesBarManager::HideResourcesBar("MainWindow");
    EXPECT_TRUE(Shown("_GoldCount")) << "the lives pop-up still uses it";
    // A name that is not registered changes nothing: the list still holds exactly the one
    // remaining user.
    ResourcesBarManager::HideResourcesBar("NeverRegistered");
    EXPECT_EQ(ResourcesBarManager::Bar()->Users(), (std::vector<std::string> { "EnforceBuyEnergyWindow" }));
    ResourcesBarManager::HideResourcesBar("EnforceBuyEnergyWindow");
    EXPECT_FALSE(Shown("_GoldCount"));
    EXPECT_FALSE(Shown("_LifeCount"));

    // The flags choose the parts separately: with the second one false the lives stay hidden while
    // the coins show.
    ResourcesBarManager::ShowResourcesBar("EnforcePreFailedWindow", true, false, true);
    EXPECT_TRUE(Shown("_GoldCount"));
    EXPECT_FALSE(Shown("_LifeCount"));
    // With the second argument true the whole list is emptied. "GameLoadingWindow" never
    // registered, yet "EnforcePreFailedWindow" is gone afterwards too.
    ResourcesBarManager::HideResourcesBar("GameLoadingWindow", true);
    EXPECT_FALSE(Shown("_GoldCount"));
    EXPECT_TRUE(ResourcesBarManager::Bar()->Users().empty());
}

TEST_F(ResourcesBarTest, CoinsCountUpToTheProfileInHalfASecond)
{
    EXPECT_EQ(TextOf("_GoldCountText"), "120");
    PersistantData::coin(170);
    // The message carries the gain, 170 - 120 = 50.
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::CoinCountChanged, 50);
    // After 0.25 s the count is still under way, so only the bounds are checked and not an exact
    // value. The next step brings the total to 0.55 s, past the end of the half second.
    StepSeconds(0.25);
    const int midway = std::stoi(TextOf("_GoldCountText"));
    EXPECT_GT(midway, 120);
    EXPECT_LT(midway, 170);
    StepSeconds(0.3);
    EXPECT_EQ(TextOf("_GoldCountText"), "170");
}

TEST_F(ResourcesBarTest, LivesCountUpAndAnEqualTargetShowsAtOnce)
{
    PersistantData::life(2);
    // This message sets the number of lives at once, with no frame stepped, while RefillEnergy
    // below counts up over time.
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::LifeRecoverTimeChange);
    EXPECT_EQ(TextOf("_Text"), "2");
    PersistantData::life(5);
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::RefillEnergy);
    StepSeconds(0.6);
    EXPECT_EQ(TextOf("_Text"), "5");
    EXPECT_EQ(TextOf("_LifeCountText"), "Full");

    // The bar already shows 5 and the profile holds 5. A count that started here and never ended
    // would block the change to 4 that follows.
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::RefillEnergy); // nothing to count
    PersistantData::life(4);
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::LifeRecoverTimeChange);
    EXPECT_EQ(TextOf("_Text"), "4") << "the display is not frozen";
}

} // namespace
