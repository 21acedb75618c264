#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/ItemDataSet.hpp"
#include "support/PieceBoard.hpp"
#include "support/SwapBoardSupport.hpp"
#include "ui/EnforceCompletedWindow.hpp"
#include "ui/EnforcePreFailedWindow.hpp"
#include "ui/LevelPrepareWindow.hpp"

#include "LevelWindowsFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace HotfixModule;
using LevelTest::Core;

namespace {

class WholeLevelTest : public UiTest::LevelWindowsFixture {
protected:
    static std::string Drawn()
    {
        std::string text;
        for (const std::string& row : Board())
            text += row + "\n";
        return text;
    }

    // A swipe by pointer from one square of the board in play to its neighbour.
    void SwipeOnBoard(int col, int row, int toCol, int toRow)
    {
        MatchCore::Field* field = Core().CurrentField();
        ASSERT_NE(field, nullptr);
        MatchCore::Square* from = Core().GetSquare(col, row);
        MatchCore::Square* to = Core().GetSquare(toCol, toRow);
        ASSERT_NE(from, nullptr);
        ASSERT_NE(to, nullptr);
        SwapTest::Swipe(*from, *to);
    }
};

TEST_F(WholeLevelTest, APlayerChoosesABoosterRunsOutOfMovesBuysMoreWinsAndGoesOnToTheNextLevel)
{
    GameDataModule::ItemData bomb;
    bomb.id = 10;
    bomb.itemType = 0;
    bomb.unlockLevel = 1;
    bomb.boostType = static_cast<int>(MatchCore::ItemEffectType::MultipleBomb);
    bomb.icon = "MatchCoreAtlas_Core-ItemIcon_PreBomb";
    auto& items = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::ItemDataSet>();
    items.ItemDataList = { bomb };
    items.OnLoadFinished();
    PersistantData::itemDict()[10] = 1;
    PersistantData::coin(1000);

    // One move: a blue match in the top row, then out of moves; the red goal waits in row 1.
    MatchCore::Data::LevelAssetData first
        = LevelTest::AsciiLevel({ "B^ B^ Y^ B^ G^", "G Y G Y P", "Y G P G Y", "R R G R P", "P Y Y P G" }, 1,
            MatchCore::FillType::FillEmpty, /*seed: the start bombs land away from the two planned swaps*/ 2);
    LevelTest::AddGoal(first, MatchCore::LevelTargetType::Red, 3);
    AddLevel(first, 1);
    AddLevel(
        LevelTest::AsciiLevel({ "B^ B^ Y^ B^ G^", "G Y G Y P", "Y G P G Y", "R R G R P", "P Y Y P G" }, 5),
        2);

    OpenPrepare(1);
    auto* prepare = PopUp<LevelPrepareWindow>(EnforceWindows::LevelPrepareWindow);
    ASSERT_EQ(prepare->ItemList().size(), 1u);
    Tap(&prepare->ItemList().front()->Button()->gameObject());
    EXPECT_EQ(prepare->CurSelectLevelData().PreItemDict.size(), 1u);
    Tap(prepare, "_StartGameButton");
    ASSERT_TRUE(StepUntil([] { return Core().GameIsPlaying(); }, 30.0));
    StepSeconds(1.0);
    const std::string start = Drawn();
    EXPECT_NE(std::count(start.begin(), start.end(), '*'), 0) << "the chosen booster put bombs on the board\n"
                                                              << start;

    SwipeOnBoard(2, 4, 3, 4);
    ASSERT_TRUE(StepUntil([] { return Showing(EnforceWindows::EnforcePreFailedWindow); }, 20.0)) << Drawn();
    Tap(PopUp<EnforcePreFailedWindow>(EnforceWindows::EnforcePreFailedWindow), "_PayCoinButton");
    ASSERT_TRUE(StepUntil([] { return Core().GameIsPlaying(); }, 5.0));
    EXPECT_EQ(Core().Limit(), 5);
    EXPECT_EQ(PersistantData::coin(), 100);
    StepSeconds(1.0);

    SwipeOnBoard(2, 1, 3, 1);
    ASSERT_TRUE(StepUntil([] { return Showing(EnforceWindows::EnforceCompletedWindow); }, 60.0)) << Drawn();
    EXPECT_EQ(PersistantData::levelDataDict()[1].winCount, 1);
    Tap(PopUp<EnforceCompletedWindow>(EnforceWindows::EnforceCompletedWindow), "_NextButton");
    ASSERT_TRUE(StepUntil([] { return Core().GameIsPlaying() && Core().CurrentLevelID() == 2; }, 30.0));
    EXPECT_TRUE(Hud()->IsVisible());
}

} // namespace
