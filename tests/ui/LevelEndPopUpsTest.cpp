/*
 * Brings levels to their end and checks the two pop-ups that follow: the paid offer of more moves
 * and the completed window with its score, stars and ad reward. Setting the moves left to zero and
 * then starting the board's settling check leads to the first when the goal is open and to the
 * second when the settling match meets it. Coins, saved levels and level rows are prepared before
 * a level is entered, since the windows show what they hold. The odds of the ad reward are also
 * tested without a window, by handing the draw its roll.
 */
#include "analytics/AdsManager.hpp"
#include "board/score/ScoreManager.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/Image.hpp"
#include "frame/data/LevelData.hpp"
#include "support/PieceBoard.hpp"
#include "ui/EnforceCompletedWindow.hpp"
#include "ui/EnforcePreFailedWindow.hpp"
#include "ui/LevelPrepareWindow.hpp"

#include "LevelWindowsFixture.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace HotfixModule;
using LevelTest::Core;

namespace {

// The pop-ups at the end of a level: out of moves and level complete.
class LevelEndPopUpsTest : public UiTest::LevelWindowsFixture {
protected:
    bool EnterLevel(int levelID)
    {
        OpenPrepare(levelID);
        Tap(PopUp<LevelPrepareWindow>(EnforceWindows::LevelPrepareWindow), "_StartGameButton");
        return StepUntil([] { return Core().GameIsPlaying(); }, 30.0);
    }

    // Needs a level in play. Adding the negative of the remaining moves brings them to exactly 0,
    // and the settling check then notices that none are left. Returns false if the pop-up is not
    // up within 15 s.
    bool RunOutOfMoves()
    {
        Core().AddLimit(-Core().Limit());
        Core().StartCheckFallEndEvent(false, true);
        return StepUntil([] { return Showing(EnforceWindows::EnforcePreFailedWindow); }, 15.0);
    }

    static EnforcePreFailedWindow* PreFailed()
    {
        return PopUp<EnforcePreFailedWindow>(EnforceWindows::EnforcePreFailedWindow);
    }

    static std::string PayLabel()
    {
        Engine::GameObject* pay = Part(PreFailed(), "_PayCoinButton");
        // Both lookups may find nothing, and a null is passed on to TextOf, so a missing button
        // shows up as a wrong label.
        Engine::Transform* label = pay ? TransformExt::FindTransform(pay->transform(), "Text") : nullptr;
        return TextOf(label ? &label->gameObject() : nullptr);
    }
};

TEST_F(LevelEndPopUpsTest, ContinuingByCoinsOffersEachRowInTurnAndThenTheLastOneAgain)
{
    // The shipped rows: 5 moves for 900, for 1500 with rockets, for 2400 with a bomb and a rainbow.
    PersistantData::coin(100000);
    ASSERT_TRUE(EnterLevel(1));
    // Cost, and whether the row brings an extra besides the moves. The last pair is there twice
    // because a fourth purchase repeats the third row. Together they cost 7200, well within the
    // 100000 coins.
    const std::vector<std::pair<int, bool>> offers { { 900, false }, { 1500, true }, { 2400, true },
        { 2400, true } };
    int coins = PersistantData::coin();
    for (const auto& [cost, extra] : offers) {
        SCOPED_TRACE("the purchase for " + std::to_string(cost));
        ASSERT_TRUE(RunOutOfMoves());
        EXPECT_EQ(PayLabel(), std::to_string(cost));
        EXPECT_EQ(Part(PreFailed(), "CoinIcon2Group")->activeSelf(), extra)
            << "the row's extra on the button";
        Tap(PreFailed(), "_PayCoinButton");
        ASSERT_TRUE(StepUntil([] { return Core().GameIsPlaying(); }, 5.0));
        // The moves were at 0 before the purchase, so 5 is exactly what was bought.
        EXPECT_EQ(Core().Limit(), 5);
        // The expected balance is carried along and compared after the purchase: 100000, 99100,
        // 97600, 95200, 92800.
        coins -= cost;
        EXPECT_EQ(PersistantData::coin(), coins);
        StepSeconds(1.0);
    }
}

TEST_F(LevelEndPopUpsTest, ARefusedSpendAddsNoMovesAndSaysSo)
{
    // Exactly the price of the first offer, so the click itself can be afforded and the refusal
    // has to come with the answer.
    PersistantData::coin(900);
    ASSERT_TRUE(EnterLevel(1));
    ASSERT_TRUE(RunOutOfMoves());
    PreFailed()->OnClickPayCoinBtn();
    // The balance the backend holds can no longer pay when it answers.
    PersistantData::coin(100);
    // Time for the answer to arrive. The click came before the balance fell to 100, and no frame
    // was stepped in between.
    StepSeconds(0.5);
    EXPECT_EQ(Core().Limit(), 0);
    EXPECT_EQ(PersistantData::coin(), 100);
    EXPECT_TRUE(Showing(EnforceWindows::EnforcePreFailedWindow)) << "the offer stays";
    // An assertion, because back() on an empty queue is undefined.
    ASSERT_FALSE(UIManager::ToastQueue().empty());
    EXPECT_EQ(TextOf(UIManager::ToastQueue().back().get(), "ToastText"),
        "The purchase was not accepted. Nothing was spent.");
}

TEST_F(LevelEndPopUpsTest, TheCompletedPopUpFillsTowardsTheLastThresholdAndShowsTheBestScore)
{
    // The bottom row is a match: the first settling wins the level.
    MatchCore::Data::LevelAssetData level = LevelTest::AsciiLevel({ "BYB", "YBY", "RRR" }, 5);
    // Three reds are wanted and the bottom row holds three, so one match meets the goal.
    LevelTest::AddGoal(level, MatchCore::LevelTargetType::Red, 3);
    constexpr int kFull = 1000000;
    // With thresholds of 1, 2 and a million, a small win earns exactly two stars and leaves the
    // third open. Probability 1 takes chance out of the offer.
    const int id = AddLevel(level, LevelTest::LevelRunner::kFirstTestLevel,
        { { "starNeedScoreList", { 1, 2, kFull } }, { "getFullStarByAdsProbability", 1.0 } });
    PersistantData::levelDataDict()[id] = { id, 999999, 0, 0, 0 };
    ASSERT_TRUE(EnterLevel(id));
    // No moves are left when the match settles, so the level ends there, and it ends as won
    // because the goal is met.
    Core().AddLimit(-Core().Limit());
    Core().StartCheckFallEndEvent(false, true);
    ASSERT_TRUE(StepUntil([] { return Showing(EnforceWindows::EnforceCompletedWindow); }, 30.0));
    auto* completed = PopUp<EnforceCompletedWindow>(EnforceWindows::EnforceCompletedWindow);
    const int score = MatchCore::ScoreManager::Instance().CurLevelTotalScore();
    ASSERT_GE(score, 2);
    EXPECT_EQ(TextOf(completed, "_ScoreText"), std::to_string(score));
    EXPECT_EQ(TextOf(completed, "_BestScoreText"), "Best 999999") << "the saved best is higher";
    // The bar runs from 0 to the last threshold: a score of 300 would fill 300 / 1000000 = 0.0003,
    // hence the small tolerance.
    EXPECT_NEAR(Part(completed, "_Progress")->GetComponent<Engine::UI::Image>()->fillAmount(),
        static_cast<float>(score) / kFull, 1e-6);
    // Two stars: the first two are the left and the right one.
    EXPECT_TRUE(Part(completed, "_LeftStarImg")->activeSelf());
    EXPECT_TRUE(Part(completed, "_RightStarImg")->activeSelf());
    EXPECT_FALSE(Part(completed, "_MiddleStarImg")->activeSelf());
    EXPECT_EQ(completed->CurGetRewardByAdsInfo()._addCountForUI, 1) << "a star is missing, probability 1";
    // Whether the button shows depends on the ad being unlocked, so the test asks AdsManager
    // instead of fixing a value.
    EXPECT_EQ(Part(completed, "ADItemButtonScale")->activeSelf(),
        AdsManager::Instance().CheckAdsIsUnlock(AdsManager::GET_PACKAGE_ON_LEVEL_FINISH_ADS_ID));
}

TEST_F(LevelEndPopUpsTest, TheFullStarsAreOfferedOnTheRowsShareOfRollsAndNeverWhenNoneAreMissing)
{
    GameDataModule::LevelData row;
    row.starNeedScoreList = { 1000, 2000, 3000 };
    using Info = EnforceCompletedWindow::GetRewardByAdsInfo;
    for (const auto& [probability, fires] :
        std::vector<std::pair<float, int>> { { 0.f, 0 }, { 0.3f, 30 }, { 1.f, 100 } }) {
        row.getFullStarByAdsProbability = probability;
        int fired = 0;
        // Rolls 0 to 99 are tried once each, so the count is exact: a probability of 0.3 has to
        // fire on 30 of them.
        for (int roll = 0; roll < 100; ++roll)
            fired += Info::Draw(&row, 2, roll)._getRewardByAdsType
                    == EnforceCompletedWindow::GetRewardByAdsType::Star
                ? 1
                : 0;
        EXPECT_EQ(fired, fires) << "probability " << probability;
    }
    // The row still has probability 1 from the loop's last round. With one star of three, the
    // target is 3 and 3 - 1 = 2 are to be added.
    const Info offer = Info::Draw(&row, 1, 0);
    EXPECT_EQ(offer._targetStarCount, 3);
    EXPECT_EQ(offer._addCountForUI, 2);
    // The probability is still 1 and the roll 0, so None comes from there being no star to add.
    EXPECT_EQ(Info::Draw(&row, 3, 0)._getRewardByAdsType, EnforceCompletedWindow::GetRewardByAdsType::None);
    EXPECT_EQ(
        Info::Draw(nullptr, 0, 0)._getRewardByAdsType, EnforceCompletedWindow::GetRewardByAdsType::None);
}

TEST_F(LevelEndPopUpsTest, OverManyShowingsTheExtraComesAsOftenAsTheRowSays)
{
    const int id = AddLevel(LevelTest::AsciiLevel({ "RBYG", "BYGP", "YGPR", "GPRB" }, 10),
        LevelTest::LevelRunner::kFirstTestLevel,
        { { "starNeedScoreList", { 1000, 2000, 3000 } }, { "getFullStarByAdsProbability", 0.3 } });
    ASSERT_TRUE(EnterLevel(id));
    // A fixed seed gives the same rolls on each run, so the share below does not vary by chance.
    Engine::Random::Instance().InitState(11);
    int offered = 0;
    constexpr int kShowings = 400;
    for (int i = 0; i < kShowings; ++i) {
        // The window is shown directly while the level is still in play. Hiding it at the end of
        // the round lets the next showing make a new draw.
        UIManager::ShowEnforceWindow(EnforceWindows::EnforceCompletedWindow, id);
        auto* completed = PopUp<EnforceCompletedWindow>(EnforceWindows::EnforceCompletedWindow);
        offered += completed->CurGetRewardByAdsInfo()._getRewardByAdsType
            != EnforceCompletedWindow::GetRewardByAdsType::None;
        UIManager::HideEnforceWindow(EnforceWindows::EnforceCompletedWindow);
    }
    // 0.3 of 400 showings is 120 offers; the tolerance of 0.06 accepts about 96 to 144.
    EXPECT_NEAR(offered / static_cast<double>(kShowings), 0.3, 0.06);
}

TEST_F(LevelEndPopUpsTest, TheFullStarsTakenForAnAdAreSavedAndLit)
{
    // Level 5 (ad row 1007 opens there) won with two of three stars; the full stars always offered.
    MatchCore::Data::LevelAssetData level = LevelTest::AsciiLevel({ "BYB", "YBY", "RRR" }, 5);
    LevelTest::AddGoal(level, MatchCore::LevelTargetType::Red, 3);
    const int id = AddLevel(level, LevelTest::LevelRunner::kFirstTestLevel,
        { { "starNeedScoreList", { 1, 2, 1000000 } }, { "getFullStarByAdsProbability", 1.0 } });
    // This entry is there to open the ad; the level that is played and saved is the one under id.
    PersistantData::levelDataDict()[5] = { 5, 0, 0, 1, 3 };
    ASSERT_TRUE(EnterLevel(id));
    Core().AddLimit(-Core().Limit());
    Core().StartCheckFallEndEvent(false, true);
    ASSERT_TRUE(StepUntil([] { return Showing(EnforceWindows::EnforceCompletedWindow); }, 30.0));
    auto* completed = PopUp<EnforceCompletedWindow>(EnforceWindows::EnforceCompletedWindow);
    ASSERT_TRUE(Part(completed, "ADItemButtonScale")->activeSelf());
    // The badge shows the stars to be added, 3 - 2 = 1. A missing Text is passed on as null.
    EXPECT_EQ(TextOf(Part(completed, "NumIcon")->transform().Find("Text")
                      ? &Part(completed, "NumIcon")->transform().Find("Text")->gameObject()
                      : nullptr),
        "+1");
    // The offer disappearing is what the test waits for before it reads the saved stars.
    Tap(completed, "ADItemButton");
    // Our ad network pays a rewarded ad watched to its end; the device then saves the stars.
    ASSERT_TRUE(StepUntil([&] { return !Part(completed, "ADItemButtonScale")->activeSelf(); }, 5.0));
    // Three stars are saved although the third threshold of 1000000 is out of reach, so the last
    // one can only come from the ad.
    EXPECT_EQ(PersistantData::levelDataDict()[id].levelStar, 3);
    // The middle star is the third one, dark after a win with two.
    EXPECT_TRUE(Part(completed, "_MiddleStarImg")->activeSelf());
}

} // namespace
