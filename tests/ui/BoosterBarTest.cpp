/*
 * Taps the booster slots of the level's HUD and of the prepare and failed pop-ups, and checks
 * which booster is armed, how many are left and when a purchase is offered. The fixture replaces
 * the item tables and adds a small board before a window opens, and EnterLevel then goes through
 * the prepare pop-up into play. Boosters used or added are mostly announced by broadcasts on the
 * message bus, while the counts sit in the shared profile. An in-level choice is read back through
 * the level service, a choice made before a level from the start data.
 */
#include "backend/ResourceEvents.hpp"
#include "board/level/CoreManager.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/ItemDataSet.hpp"
#include "frame/data/ItemSetDataSet.hpp"
#include "frame/scene/ILevelFlow.hpp"
#include "frame/scene/MacroSceneManager.hpp"
#include "frame/startup/ServiceSlot.hpp"
#include "frame/tools/DateTime.hpp"
#include "frame/tools/DateTimeConvertor.hpp"
#include "support/PieceBoard.hpp"
#include "ui/EnforceBuyItemWindow.hpp"
#include "ui/EnforceFailedWindow.hpp"
#include "ui/LevelPrepareWindow.hpp"
#include "ui/LevelWindow.hpp"

#include "LevelWindowsFixture.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace HotfixModule;
using GameDataModule::ItemData;
using LevelTest::Core;
using MatchCore::GameState;

namespace {

constexpr int kPlayerLevel = 5;

// The booster slots of the HUD and the prepare pop-up on a table of our own, for a player on
// level 5.
class BoosterBarTest : public UiTest::LevelWindowsFixture {
protected:
    BoosterBarTest()
    {
        // In table order: the bar sorts by unlock level, then id.
        UseItems({
            Row(31, 2, 50, 8), // unlocked only on level 50
            Row(33, 2, 1, 10),
            Row(34, 2, 1, 9, 2), // no slot at all
            Row(32, 2, 1, 8),
            Row(35, 2, 1, 7, 1), // always locked
            Row(10, 0, 1, 1),
            Row(11, 0, 1, 2),
        });
        // Each set is an id, a count and a price, so booster 32 is sold as three for 200 coins.
        // Row gives each item its own id as set id, which is what links the two tables.
        auto& sets = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::ItemSetDataSet>();
        sets.ItemSetDataList = { { 32, 3, 200 }, { 33, 3, 200 }, { 10, 3, 200 } };
        // Called by hand because the rows are assigned directly and not loaded.
        sets.OnLoadFinished();
        PersistantData::levelDataDict()[kPlayerLevel] = { kPlayerLevel, 0, 0, 0, 0 };
        // No two neighbours in a row or column are equal, so nothing matches before a test acts.
        level_ = AddLevel(LevelTest::AsciiLevel({ "RBYG", "BYGP", "YGPR", "GPRB" }, 20));
    }

    // A lock state of 0 leaves the lock to the unlock level, 1 locks the slot for good and 2 gives
    // the item no slot.
    static ItemData Row(int id, int itemType, int unlockLevel, int boostType, int lockState = 0)
    {
        ItemData row;
        row.id = id;
        row.itemType = itemType;
        row.unlockLevel = unlockLevel;
        row.boostType = boostType;
        row.lockState = lockState;
        row.itemSetId = id;
        row.icon = "MatchCoreAtlas_Core-ItemIcon_Hammer";
        return row;
    }
    // Replaces the rows of the shared table, so it has to run before a window builds its slots
    // from them.
    static void UseItems(std::vector<ItemData> rows)
    {
        auto& table = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::ItemDataSet>();
        table.ItemDataList = std::move(rows);
        table.OnLoadFinished();
    }

    // Returns the outcome so that the caller can ASSERT on it; an ASSERT in here would not stop
    // the test.
    bool EnterLevel()
    {
        OpenPrepare(level_);
        Tap(PopUp<LevelPrepareWindow>(EnforceWindows::LevelPrepareWindow), "_StartGameButton");
        return StepUntil([] { return Core().GameIsPlaying(); }, 30.0);
    }

    // Valid once the level is entered, as the cast expects the HUD to be a LevelWindow.
    static const std::vector<std::unique_ptr<ItemInGameIcon>>& Bar()
    {
        return static_cast<LevelWindow*>(Hud())->ItemList();
    }
    // Skips slots whose object is missing or inactive, so an id that is listed but not shown also
    // gives null.
    static ItemInGameIcon* Slot(const std::vector<std::unique_ptr<ItemInGameIcon>>& bar, int itemID)
    {
        for (const auto& slot : bar)
            if (slot->ItemID() == itemID && slot->Object() && slot->Object()->activeSelf())
                return slot.get();
        return nullptr;
    }
    void TapSlot(ItemInGameIcon* slot)
    {
        ASSERT_NE(slot, nullptr);
        Tap(slot->Button() ? &slot->Button()->gameObject() : nullptr);
    }
    // Gives the boost kind and not the item id: 8 for item 32, 0 when nothing is armed, and -1
    // when no level is running.
    static int Armed()
    {
        ILevelFlow* level = ServiceSlot<ILevelFlow>::Get();
        return level ? level->ActivatedItemType() : -1;
    }

    int level_ = 0;
};

TEST_F(BoosterBarTest, TheInLevelBarSortsByUnlockLevelThenIdAndLocksWhatThePlayerHasNotReached)
{
    ASSERT_TRUE(EnterLevel());
    std::vector<int> ids;
    std::vector<bool> locked;
    for (const auto& slot : Bar())
        if (slot->Object()->activeSelf()) {
            ids.push_back(slot->ItemID());
            locked.push_back(slot->IsLocked());
        }
    // Items 32, 33 and 35 unlock at level 1 and go by id, and 31 comes last with level 50. Item 34
    // has no slot, and 10 and 11 are of the type chosen before a level. Slot 35 is locked by its
    // row, 31 because the player is on level 5.
    EXPECT_EQ(ids, (std::vector<int> { 32, 33, 35, 31 }));
    EXPECT_EQ(locked, (std::vector<bool> { false, false, true, true }));
}

TEST_F(BoosterBarTest, ATapArmsOrPutsAwayOrOffersToBuyAsTheSlotAndTheLevelStand)
{
    auto& items = PersistantData::itemDict();
    items[32] = 2;
    items[33] = 0;
    items[35] = 4;
    items[31] = 4;
    ASSERT_TRUE(EnterLevel());
    struct Step {
        int slot;
        GameState state;
        int armedAfter; // the booster kind armed after the tap, 0 for none
        bool buyWindowAfter;
    };
    // The order matters at the end: the last tap puts away what the one before it armed. Slots 35
    // and 31 have stock, so it is the lock that stops them and not an empty count.
    const Step steps[] = {
        { 35, GameState::Playing, 0, false }, // locked for good
        { 31, GameState::Playing, 0, false }, // locked until level 50
        { 33, GameState::Pause, 0, false }, // none left, but no booster can be used now
        { 33, GameState::Playing, 0, true }, // none left: buy some
        { 32, GameState::Pause, 0, false }, // the level does not take boosters now
        { 32, GameState::Playing, 8, false }, // armed
        { 32, GameState::Playing, 0, false }, // the armed slot again: put away
    };
    for (const Step& step : steps) {
        SCOPED_TRACE("slot " + std::to_string(step.slot));
        Core().ChangeGameState(step.state);
        TapSlot(Slot(Bar(), step.slot));
        EXPECT_EQ(Armed(), step.armedAfter);
        EXPECT_EQ(Showing(EnforceWindows::EnforceBuyItemWindow), step.buyWindowAfter);
        // The buy window has to be gone before the next step, or that step would find it still
        // showing.
        if (Showing(EnforceWindows::EnforceBuyItemWindow)) {
            PopUp<EnforceBuyItemWindow>(EnforceWindows::EnforceBuyItemWindow)
                ->CloseSelfAndPlayLevelWindowApeparAni();
            StepSeconds(0.5);
        }
    }
    EXPECT_EQ(items[32], 2) << "arming and putting away costs nothing";
}

TEST_F(BoosterBarTest, WhileABoosterIsArmedTheOtherSlotsAreLockedAndPuttingItAwayUnlocksThem)
{
    auto& items = PersistantData::itemDict();
    items[32] = 1;
    items[33] = 1;
    ASSERT_TRUE(EnterLevel());
    TapSlot(Slot(Bar(), 32));
    ASSERT_EQ(Armed(), 8);
    EXPECT_TRUE(Slot(Bar(), 32)->CheckOn());
    EXPECT_TRUE(Slot(Bar(), 33)->IsLocked());
    TapSlot(Slot(Bar(), 33));
    EXPECT_EQ(Armed(), 8) << "a locked slot does nothing";
    // Puts the booster away through the level and not by a tap on its slot, so the bar has to
    // follow the level's state.
    Core().CancelUseItem();
    EXPECT_FALSE(Slot(Bar(), 32)->CheckOn());
    EXPECT_FALSE(Slot(Bar(), 33)->IsLocked());
    EXPECT_TRUE(Slot(Bar(), 35)->IsLocked()) << "a slot locked by its row stays locked";
}

TEST_F(BoosterBarTest, AUsedBoosterLowersItsCountByOneAndNeverBelowNothing)
{
    auto& items = PersistantData::itemDict();
    items[32] = 1;
    ASSERT_TRUE(EnterLevel());
    auto& bus = Engine::MessageBus::Instance();
    bus.Broadcast(Native::GameEvent::UseItem, 32);
    EXPECT_EQ(items[32], 0);
    // The label is looked up by name over the whole HUD; slot 32 is the first in the bar.
    EXPECT_EQ(UiTest::LevelWindowsFixture::TextOf(Part(Hud(), "_CountLabel")), "0");
    // A second use with a count of 0 must leave it at 0 and not go to -1.
    bus.Broadcast(Native::GameEvent::UseItem, 32);
    EXPECT_EQ(items[32], 0);
    EXPECT_TRUE(Part(Hud(), "_PlusIcon")->activeSelf()) << "none left: the plus mark";
}

TEST_F(BoosterBarTest, ABoughtSetCountsUpWithinASecondAndThenArmsItself)
{
    auto& items = PersistantData::itemDict();
    items[32] = 0;
    ASSERT_TRUE(EnterLevel());
    ItemInGameIcon* slot = Slot(Bar(), 32);
    items[32] = 4; // the add-items reply has reached the profile
    // The message carries ids without amounts, so the profile has to hold the new count before it
    // is sent.
    Engine::MessageBus::Instance().Broadcast(ItemAddEvent::ItemAddEvent_ACK, std::vector<int> { 32 });
    EXPECT_TRUE(slot->IsTweening());
    StepSeconds(0.6);
    EXPECT_TRUE(slot->IsTweening());
    // Arming waits for the end of the count-up: nothing is armed after 0.6 s, and kind 8 is after
    // 1.3 s.
    EXPECT_EQ(Armed(), 0);
    StepSeconds(0.7);
    EXPECT_FALSE(slot->IsTweening());
    EXPECT_EQ(Armed(), 8);

    // A set that brought nothing counts nothing and holds nothing back.
    Core().CancelUseItem();
    items[33] = 0;
    Engine::MessageBus::Instance().Broadcast(ItemAddEvent::ItemAddEvent_ACK, std::vector<int> { 33 });
    EXPECT_FALSE(Slot(Bar(), 33)->IsTweening());
}

TEST_F(BoosterBarTest, ChosenPreLevelBoostersGoIntoTheStartAndACountingSlotHoldsTheStartBack)
{
    auto& items = PersistantData::itemDict();
    items[10] = 1;
    items[11] = 0;
    OpenPrepare(level_);
    auto* prepare = PopUp<LevelPrepareWindow>(EnforceWindows::LevelPrepareWindow);
    const auto& slots = prepare->ItemList();
    // Three taps choose, drop and choose again, so the booster ends up chosen, and the single one
    // in stock is enough.
    TapSlot(Slot(slots, 10));
    TapSlot(Slot(slots, 10));
    TapSlot(Slot(slots, 10));
    EXPECT_EQ(prepare->CurSelectLevelData().PreItemDict,
        (std::map<int, MatchCore::ItemEffectType> { { 10, MatchCore::ItemEffectType::MultipleBomb } }));

    items[11] = 2;
    Engine::MessageBus::Instance().Broadcast(ItemAddEvent::ItemAddEvent_ACK, std::vector<int> { 11 });
    // Called while slot 11 is still counting from 0 to 2. A start now would leave without the
    // booster that is about to choose itself.
    prepare->StartLevelButtonClick();
    StepFrames(2);
    EXPECT_FALSE(MacroSceneManager::Instance().IsInLevelScene());
    EXPECT_TRUE(Showing(EnforceWindows::LevelPrepareWindow)) << "no start while a slot counts up";
    // Two steps of 0.5 s, and one more before it taps itself.
    StepSeconds(1.6);
    EXPECT_EQ(prepare->CurSelectLevelData().PreItemDict.size(), 2u) << "the bought booster chose itself";
    Tap(prepare, "_StartGameButton");
    ASSERT_TRUE(StepUntil([] { return Core().GameIsPlaying(); }, 30.0));
}

TEST_F(BoosterBarTest, BuyingASetSpendsFirstThenAddsTheItemsAndTheSlotArmsItself)
{
    auto& items = PersistantData::itemDict();
    items[32] = 0;
    PersistantData::coin(1000);
    ASSERT_TRUE(EnterLevel());
    TapSlot(Slot(Bar(), 32));
    auto* buy = PopUp<EnforceBuyItemWindow>(EnforceWindows::EnforceBuyItemWindow);
    ASSERT_TRUE(Showing(EnforceWindows::EnforceBuyItemWindow));
    EXPECT_EQ(TextOf(buy, "CountText"), "+3");
    EXPECT_EQ(TextOf(buy, "CostText"), "200");
    Tap(buy, "ObtainButton");
    ASSERT_TRUE(StepUntil([] { return !Showing(EnforceWindows::EnforceBuyItemWindow); }, 2.0));
    // 1000 - 200 = 800, the price of one set, and the set brings three boosters.
    EXPECT_EQ(PersistantData::coin(), 800);
    EXPECT_EQ(items[32], 3);
    ASSERT_TRUE(StepUntil([] { return Armed() == 8; }, 2.0)) << "the count-up ends in a tap";
}

TEST_F(BoosterBarTest, ARefusedSpendForASetAddsNoItemsAndSaysSo)
{
    auto& items = PersistantData::itemDict();
    items[32] = 0;
    // Exactly the price of the set, so the purchase can be asked for; the drop to 50 below then
    // makes the spend fail.
    PersistantData::coin(200);
    ASSERT_TRUE(EnterLevel());
    TapSlot(Slot(Bar(), 32));
    auto* buy = PopUp<EnforceBuyItemWindow>(EnforceWindows::EnforceBuyItemWindow);
    buy->OnClickObtainBtn();
    // The balance the backend holds can no longer pay when it answers.
    PersistantData::coin(50);
    StepSeconds(0.5);
    EXPECT_EQ(items[32], 0);
    EXPECT_EQ(PersistantData::coin(), 50);
    // After a refusal the window stays open for another try, whereas a purchase that goes through
    // closes it.
    EXPECT_TRUE(Showing(EnforceWindows::EnforceBuyItemWindow));
    EXPECT_FALSE(UIManager::ToastQueue().empty());
    EXPECT_EQ(Armed(), 0);
}

TEST_F(BoosterBarTest, ARunningBuffShowsItsTimeLeftWithItsHoursFromAnHourOn)
{
    // Buff 3 of the shipped table frees the start bomb (slot 10).
    const std::pair<int, const char*> cases[] = { { 3903, "1:05:03" }, { 300, "05:00" }, { 59, "00:59" } };
    for (const auto& [seconds, shown] : cases) {
        SCOPED_TRACE(shown);
        // Buff ends are whole seconds: the end is the next whole second plus the time.
        const std::int64_t now = DateTimeConvertor::DateTimeToTimeStamp(DateTime::Now()) / 1000;
        // Rounding up to the next second keeps the time left between the wanted value and one
        // second more. At 100.3 s with 59 wanted, the end is 160 and 59.7 s are left, which shows
        // as 00:59.
        PersistantData::buffDict()[3] = { 3, (now + 1 + seconds) * 1000 };
        OpenPrepare(level_);
        auto* prepare = PopUp<LevelPrepareWindow>(EnforceWindows::LevelPrepareWindow);
        ItemInGameIcon* slot = Slot(prepare->ItemList(), 10);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(TextOf(Part(prepare, "_CountLabel")), shown);
        EXPECT_FALSE(Part(prepare, "_PlusIcon")->activeSelf());
        // Closed before the next pass, so that the pop-up opens anew with the next buff time.
        prepare->CloseBtnClick();
        StepSeconds(1.0);
    }
}

TEST_F(BoosterBarTest, TheFailedPopUpChoosesPreLevelBoostersForItsRetry)
{
    PersistantData::itemDict()[10] = 2;
    ASSERT_TRUE(EnterLevel());
    // Shown directly, without losing the level first. The pop-up has slots and start data of its
    // own, and the chosen booster must be in that data before the retry is tapped.
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceFailedWindow, {});
    auto* failed = PopUp<EnforceFailedWindow>(EnforceWindows::EnforceFailedWindow);
    TapSlot(Slot(failed->ItemList(), 10));
    EXPECT_EQ(failed->StartData().PreItemDict,
        (std::map<int, MatchCore::ItemEffectType> { { 10, MatchCore::ItemEffectType::MultipleBomb } }));
    Tap(failed, "StartGameButton");
    ASSERT_TRUE(StepUntil([] { return !Showing(EnforceWindows::EnforceFailedWindow); }, 2.0));
    ASSERT_TRUE(StepUntil([] { return Core().GameIsPlaying(); }, 30.0));
}

} // namespace
