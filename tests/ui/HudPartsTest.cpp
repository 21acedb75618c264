/*
 * Plays short levels and checks the parts of the HUD around the board: options menu, star markers,
 * reward offer, goal counter, praise words and the room for a banner. Tests set saved data, level
 * rows or constants first, enter a level through the prepare pop-up and then act by taps, bus
 * messages or a forced check of the board. Time moves by stepping frames, so what the HUD shows is
 * compared after a chosen time or once a condition holds. Several tests set the state of the game
 * core against the HUD, because the HUD may follow later.
 */
#include "board/score/ScoreManager.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/NormalConstantDataSet.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/scene/ILevelFlow.hpp"
#include "frame/startup/ServiceSlot.hpp"
#include "support/PieceBoard.hpp"
#include "ui/LevelPrepareWindow.hpp"
#include "ui/LevelWindow.hpp"

#include "LevelWindowsFixture.hpp"

#include <gtest/gtest.h>

using namespace HotfixModule;
using LevelTest::Core;

namespace {

// The HUD's parts around the board: the options, the star markers and the reward offer.
class HudPartsTest : public UiTest::LevelWindowsFixture {
protected:
    // Goes the player's way: opens the prepare pop-up, taps start and steps up to 30 s until play
    // begins. It returns false when that time runs out, so callers wrap it in ASSERT_TRUE.
    bool EnterLevel(int levelID)
    {
        OpenPrepare(levelID);
        Tap(PopUp<LevelPrepareWindow>(EnforceWindows::LevelPrepareWindow), "_StartGameButton");
        return StepUntil([] { return Core().GameIsPlaying(); }, 30.0);
    }
    // The cast is unchecked, so this is for use once a level is entered and the HUD is a
    // LevelWindow.
    static LevelWindow* LevelHud() { return static_cast<LevelWindow*>(Hud()); }
};

TEST_F(HudPartsTest, TheOptionsStayHiddenBelowTheirLevel)
{
    ASSERT_TRUE(EnterLevel(1));
    EXPECT_FALSE(Part(Hud(), "_Bottom")->activeSelf()) << "level 1 is below OpenConfigBtnLevelId";
}

TEST_F(HudPartsTest, TheOptionsSwitchMusicAndSoundAndLeadToLeavingButNotWhileABoosterIsArmed)
{
    // Progress is what counts here: with an entry for level 5 saved, the options show in level 1,
    // where the test above finds them hidden. The data is set before the level is entered.
    PersistantData::levelDataDict()[5] = { 5, 0, 0, 0, 0 };
    PersistantData::itemDict()[201] = 1;
    ASSERT_TRUE(EnterLevel(1));
    ASSERT_TRUE(Part(Hud(), "_Bottom")->activeInHierarchy());

    // The hammer armed: the menu does not open.
    Tap(&LevelHud()->ItemList().front()->Button()->gameObject());
    // Without an armed item the next check would say nothing about why the menu stays shut.
    ASSERT_NE(ServiceSlot<ILevelFlow>::Get()->ActivatedItemType(), 0);
    Tap(Hud(), "_OptionButton");
    EXPECT_FALSE(Part(Hud(), "_OptionButtonMore")->activeSelf());
    // Disarms the booster, so that the same tap can open the menu this time.
    Core().CancelUseItem();

    Tap(Hud(), "_OptionButton");
    ASSERT_TRUE(Part(Hud(), "_OptionButtonMore")->activeSelf());
    // The starting state is read, not assumed. If music was on, the tap makes IsBgmMute true and
    // hides the Open picture; if it was off, both go the other way. Sound is checked in the same
    // way.
    const bool musicWasOn = !AudioManager::Instance().IsBgmMute();
    EXPECT_EQ(Part(Hud(), "_MusicButtonOpen")->activeSelf(), musicWasOn);
    Tap(Hud(), "_MusicButton");
    EXPECT_EQ(AudioManager::Instance().IsBgmMute(), musicWasOn);
    EXPECT_EQ(Part(Hud(), "_MusicButtonOpen")->activeSelf(), !musicWasOn);
    const bool soundWasOn = !AudioManager::Instance().isSoundMute();
    Tap(Hud(), "_SoundButton");
    EXPECT_EQ(AudioManager::Instance().isSoundMute(), soundWasOn);
    EXPECT_EQ(Part(Hud(), "_SoundButtonOpen")->activeSelf(), !soundWasOn);

    // Looked up beneath the opened menu, so a CloseButton elsewhere in the HUD cannot be tapped by
    // mistake.
    Engine::Transform* leave = Part(Hud(), "_OptionButtonMore")->transform().Find("CloseButton");
    ASSERT_NE(leave, nullptr);
    Tap(&leave->gameObject());
    EXPECT_FALSE(Part(Hud(), "_OptionButtonMore")->activeSelf()) << "leaving closes the menu";
    EXPECT_TRUE(Showing(EnforceWindows::EnforceLeaveLevelWindow));
}

TEST_F(HudPartsTest, StarMarkersStandAtTheirThresholdsShareOfTheFullBar)
{
    const int id = AddLevel(LevelTest::AsciiLevel({ "RBYG", "BYGP", "YGPR", "GPRB" }, 10),
        LevelTest::LevelRunner::kFirstTestLevel, { { "starNeedScoreList", { 1000, 2000, 3000 } } });
    ASSERT_TRUE(EnterLevel(id));
    ASSERT_EQ(LevelHud()->StarSlider().StarCount(), 3u);
    EXPECT_EQ(LevelHud()->StarSlider().LitCount(), 0u);
    Engine::GameObject* bar = Part(Hud(), "_Progress");
    const float width = bar->GetComponent<Engine::UI::RectTransform>()->sizeDelta().x;
    std::vector<float> shares;
    // Marker positions count from the middle of the bar, so half the width is added to measure
    // from its left end. On a bar 360 wide, a marker at -80 gives (-80 + 180) / 360 = 0.278, which
    // is 1000 / 3600.
    for (Engine::Transform* marker : TransformExt::GetChildren(bar->transform()))
        shares.push_back((marker->gameObject().GetComponent<Engine::UI::RectTransform>()->anchoredPosition().x
                             + width / 2.f)
            / width);
    // Stops the test before the indexing below if the bar has more or fewer children than the
    // three markers.
    ASSERT_EQ(shares.size(), 3u);
    // Full is 1.2 x 3000 = 3600.
    EXPECT_NEAR(shares[0], 1000.f / 3600.f, 1e-3);
    EXPECT_NEAR(shares[1], 2000.f / 3600.f, 1e-3);
    EXPECT_NEAR(shares[2], 3000.f / 3600.f, 1e-3);
}

TEST_F(HudPartsTest, TheRewardOfferDriftsForItsTimeAndGoesWhenTheTimeIsUp)
{
    ASSERT_TRUE(EnterLevel(1));
    // The offer is started by the message itself, with 202 as the item, so the test need not wait
    // for a random one.
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::RandomRewardItemInLevel, 202);
    ASSERT_TRUE(Part(Hud(), "_RewardItemInLevel")->activeSelf());
    EXPECT_EQ(TextOf(Hud(), "_Time"), "10s");
    const Engine::Vector3 start = Part(Hud(), "AnimRoot")->transform().position();
    StepSeconds(4.0);
    // After four of the ten seconds the label reads 5s and not 6s, which a remainder rounded up
    // would give.
    EXPECT_EQ(TextOf(Hud(), "_Time"), "5s");
    EXPECT_NE(Part(Hud(), "AnimRoot")->transform().position().y, start.y);
    // 4.0 + 6.1 = 10.1 s, just past the offer's ten seconds.
    StepSeconds(6.1);
    EXPECT_FALSE(Part(Hud(), "_RewardItemInLevel")->activeSelf());
    // An item ID of 0 means that no offer is running.
    EXPECT_EQ(LevelHud()->RewardOfferItemId(), 0);
}

TEST_F(HudPartsTest, TakingTheRewardOfferWatchesTheAdAndTheRewardEndsTheOffer)
{
    ASSERT_TRUE(EnterLevel(1));
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::RandomRewardItemInLevel, 202);
    // The wait below is limited to 5 s, half of the offer's ten, so an ID of 0 within it comes
    // from the reward and not from the offer timing out.
    Tap(Hud(), "_HotAirBalloon");
    // Our ad network pays a rewarded ad watched to its end.
    ASSERT_TRUE(StepUntil([] { return LevelHud()->RewardOfferItemId() == 0; }, 5.0));
    EXPECT_FALSE(Part(Hud(), "_RewardItemInLevel")->activeSelf());
}

TEST_F(HudPartsTest, ACollectedPieceCountsOnItsGoalIconOnlyWhenItsFlightLands)
{
    // The bottom row matches once the board is checked at rest.
    MatchCore::Data::LevelAssetData level
        = LevelTest::AsciiLevel({ "B^ Y^ B^ G^", "Y B Y B", "R R R G" }, 10);
    // Nine reds are wanted and the bottom row clears three, so the core should be left with 6 and
    // the goal cannot be finished by this match alone.
    LevelTest::AddGoal(level, MatchCore::LevelTargetType::Red, 9);
    OpenPrepare(AddLevel(level));
    Tap(PopUp<LevelPrepareWindow>(EnforceWindows::LevelPrepareWindow), "_StartGameButton");
    const auto redLeft = [] { return Core().GetCurrentFieldTargetCount(MatchCore::LevelTargetType::Red); };
    ASSERT_TRUE(StepUntil([] { return Core().GameIsPlaying(); }, 30.0));
    Core().StartCheckFallEndEvent(false, true);
    // The core counts the pieces as soon as they are cleared, while the label waits for them to
    // arrive. This stops at the moment when the core says 6 and the label still says 9.
    ASSERT_TRUE(StepUntil([&] { return redLeft() == 6; }, 5.0));
    const int left = redLeft();
    EXPECT_EQ(TextOf(Hud(), "CountText"), "9") << "the pieces are still on their way";
    ASSERT_TRUE(StepUntil([&] { return TextOf(Hud(), "CountText") == std::to_string(left); }, 5.0));
}

TEST_F(HudPartsTest, ALandingFlightPlaysTheCollectLightOnItsGoalIcon)
{
    MatchCore::Data::LevelAssetData level
        = LevelTest::AsciiLevel({ "B^ Y^ B^ G^", "Y B Y B", "R R R G" }, 10);
    LevelTest::AddGoal(level, MatchCore::LevelTargetType::Red, 9);
    ASSERT_TRUE(EnterLevel(AddLevel(level)));
    // A lambda, because the light does not exist until a piece has landed and has to be looked up
    // again afterwards.
    const auto light = [] { return Part(Hud(), "shouji_qizi_guang"); };
    EXPECT_EQ(light(), nullptr) << "no light before anything is collected";
    Core().StartCheckFallEndEvent(false, true);
    // The label leaving "9" is the sign that a first flight has landed, which is when the light
    // should be there.
    ASSERT_TRUE(StepUntil([] { return TextOf(Hud(), "CountText") != "9"; }, 5.0));
    Engine::GameObject* lit = light();
    ASSERT_NE(lit, nullptr);
    EXPECT_TRUE(lit->activeInHierarchy());
    // The light and the count text share a parent, which puts the light on the icon of this goal.
    EXPECT_EQ(lit->transform().parent(), Part(Hud(), "CountText")->transform().parent()) << "on the icon";
    const auto* animator = lit->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->currentStateName(), "TargetIcon_collect");
    EXPECT_NEAR(lit->transform().localScale().x, 100.f, 1e-3);
}

TEST_F(HudPartsTest, AChainOfMatchesEndsWithThePraiseWordOfItsLength)
{
    // The bottom reds match at rest and the fall lines up three yellows below: a chain of two
    // at least (the refill may add more).
    MatchCore::Data::LevelAssetData level
        = LevelTest::AsciiLevel({ "G^ B^ G^ B^", "B Y Y G", "R R R Y" }, 10);
    LevelTest::AddGoal(level, MatchCore::LevelTargetType::Red, 9);
    ASSERT_TRUE(EnterLevel(AddLevel(level)));
    // The order matters: the word at index i belongs to a chain of i + 2, and the index worked out
    // below relies on it.
    const char* words[] = { "_Good", "_Great", "_Wonderful", "_Unbelievable" };
    const auto shown = [](const char* word) {
        Engine::GameObject* part = Part(Hud(), word);
        return part && part->activeSelf();
    };
    for (const char* word : words)
        EXPECT_FALSE(shown(word)) << word;
    Core().StartCheckFallEndEvent(false, true);
    ASSERT_TRUE(StepUntil([] { return MatchCore::ScoreManager::Instance().CurComboCount() >= 2; }, 5.0));
    // A refill may lengthen the chain after it has reached two, so the board has to come to rest
    // before the final length is read.
    ASSERT_TRUE(StepUntil([] { return Core().IsFieldStatic(); }, 10.0));
    StepFrames(2);
    // "None", "Good", "Great", "Wonderful", "Unbelievable" for chains of 1, 2, 3, 4 and 5 or more;
    // "None" has no picture.
    const int chain = MatchCore::ScoreManager::Instance().CurComboCount();
    // Guards the subtraction below: a chain of 1 would give -1, which turns into a huge index as a
    // size_t.
    ASSERT_GE(chain, 2);
    // A chain of 2 gives index 0, "_Good"; 3 gives 1; a chain of 7 is capped at 5 and gives 3,
    // "_Unbelievable".
    const std::size_t expected = static_cast<std::size_t>(std::min(chain, 5) - 2);
    for (std::size_t i = 0; i < std::size(words); ++i)
        EXPECT_EQ(shown(words[i]), i == expected) << words[i] << " after a chain of " << chain;
}

TEST_F(HudPartsTest, WithRoomForABannerTheBottomAreaAndTheSkipButtonMoveUp)
{
    // A reference to the loaded constants, so the edit below changes the data the HUD will use. It
    // has to happen before the level is entered.
    auto& constants
        = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::NormalConstantDataSet>();
    for (auto& row : constants.NormalConstantDataList)
        if (row.key == "IsNeedBannerAdapte")
            row.valuesList = { "1" };
    // Run again after the edit, before values are read by key.
    constants.OnLoadFinished();
    const float up = constants.GetFloatByKey("MoveUpPixelForLevelBanner");
    // With a shift of 0 the positions below would match without anything having moved.
    ASSERT_GT(up, 0.f);
    ASSERT_TRUE(EnterLevel(1));
    // Both parts rest at y = -840 without a banner; a shift of 100, for example, would put them at
    // -740.
    for (const char* part : { "_Bottom", "SkipWinButton" })
        EXPECT_FLOAT_EQ(
            Part(Hud(), part)->GetComponent<Engine::UI::RectTransform>()->anchoredPosition().y, -840.f + up)
            << part;
}

} // namespace
