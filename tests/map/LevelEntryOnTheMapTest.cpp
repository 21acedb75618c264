// Starting a level from its prepare pop-up records it on the map as the one the player stands on.
#include "map/InterfaceServices.hpp"
#include "map/MainMapCreator.hpp"
#include "ui/LevelPrepareWindow.hpp"

#include "ui/LevelWindowsFixture.hpp"

#include <gtest/gtest.h>

using namespace HotfixModule;
using LevelTest::Core;

namespace {

class LevelEntryOnTheMapTest : public UiTest::LevelWindowsFixture {
protected:
    LevelEntryOnTheMapTest() { InterfaceServices::RegisterMap(InterfaceServices::Guides::Off); }

    void StartFromPrepare(int levelID, Native::LevelPrepareType type)
    {
        UIManager::ShowEnforceWindow(EnforceWindows::LevelPrepareWindow,
            Native::LevelPrepareWindowArgs(levelID, static_cast<int>(type)));
        StepSeconds(1.0);
        Tap(PopUp<LevelPrepareWindow>(EnforceWindows::LevelPrepareWindow), "_StartGameButton");
        // The acknowledged start closes the pop-up and the level scene takes over.
        ASSERT_TRUE(StepUntil(
            [] { return !Showing(EnforceWindows::LevelPrepareWindow) && Core().GameIsPlaying(); }, 30.0));
    }
};

TEST_F(LevelEntryOnTheMapTest, PlayOnThePreparePopUpMarksTheLevelOnTheMapAndTryAgainDoesNot)
{
    const int current = PersistantData::CurrentLevel();
    StartFromPrepare(3, Native::LevelPrepareType::Play);
    EXPECT_EQ(MainMapCreator::LastEnterLevelIdInMap(), 3);
    EXPECT_EQ(MainMapCreator::MaxUnlockLevelWhenLastEnterLevel(), current);

    MainMapCreator::SetCurHeadStandOnLevelId(1);
    StartFromPrepare(2, Native::LevelPrepareType::TryAgain);
    EXPECT_EQ(MainMapCreator::LastEnterLevelIdInMap(), 1);
}

} // namespace
