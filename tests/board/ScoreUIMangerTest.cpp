/*
 * Drives the score display through the message bus and checks what reaches a window stub and the
 * coin tip objects. Each test caches the two switches, calls Init with a getter for the window,
 * then broadcasts events. Score events show up in the stub's counters, coin events in the
 * display's in-use and idle tip counts and in the tip's scene object. The display is a singleton,
 * so the tests share its access path but set it up afresh.
 */
#include "board/scoreui/ScoreUIManger.hpp"

#include "board/scoreui/IScoreWindow.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/events/Native/GameEvent.hpp"

#include "support/FieldTestSupport.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace MatchCore;

namespace {

using Bus = Engine::MessageBus;
using Native::GameEvent;

class CountingWindow final : public IScoreWindow {
public:
    void UpdateScoreUI() override { ++scores; }
    void InitScoreStarSlider() override { ++sliders; }
    int scores = 0;
    int sliders = 0;
};

class ScoreUIMangerTest : public BoardTest::FieldFixture {
protected:
    ScoreUIMangerTest()
    {
        WriteAsset("UIPrefabs/CoinTipWhenRewardState.json",
            R"({"name": "CoinTipWhenRewardState", "components": [{"type": "SpriteRenderer"}]})");
    }

    // The two switches of the constants table; call before the display reads them.
    void Switches(bool showScore, bool coins)
    {
        GameDataModule::GameDataManager::CacheDataSet("NormalConstantDataSet",
            std::string(
                R"({"NormalConstantDataList": [{"id": 1, "key": "isShowUIAboutScore", "valuesList": [")")
                + (showScore ? "1" : "0")
                + R"("]}, {"id": 2, "key": "isScoreCanConvertCoin", "valuesList": [")" + (coins ? "1" : "0")
                + R"("]}]})");
        GameDataModule::GameDataManager::CacheDataSet(
            "ConstantDataSet", R"({"ConstantDataList": [{"id": 1}]})");
        GameDataModule::GameDataManager::CacheBaseSets();
    }

    // The getter holds only the raw pointer, so a window has to outlive the broadcasts that may
    // ask for it; nullptr stands for no open HUD.
    void InitWith(CountingWindow* window)
    {
        ScoreUIManger::Init([window]() -> IScoreWindow* { return window; });
    }

    Square& OneSquare() { return *Build(TestSupport::AsciiBoard({ "." }, FillType::NoFill)).GetSquare(0, 0); }

    ScoreUIManger& display() { return ScoreUIManger::Instance(); }
};

TEST_F(ScoreUIMangerTest, TheHudFollowsScoreEventsOnlyWithTheSwitchOnAndTheFirstInitCounts)
{
    Switches(true, false);
    CountingWindow hud;
    CountingWindow other;
    InitWith(&hud);
    InitWith(&other); // the HUD opens again: nothing is registered twice
    EXPECT_TRUE(display().initialized());
    Bus::Instance().Broadcast(GameEvent::UPDATE_SCOREUI);
    Bus::Instance().Broadcast(GameEvent::Gen_Star_UI);
    Bus::Instance().Broadcast(GameEvent::UPDATE_SCOREUI);
    // Two score events and one star event were sent. A second registration would double these to 4
    // and 2, or move counts to `other`.
    EXPECT_EQ(hud.scores, 2);
    EXPECT_EQ(hud.sliders, 1);
    EXPECT_EQ(other.scores + other.sliders, 0);
}

TEST_F(ScoreUIMangerTest, WithTheSwitchOffOrNoHudOpenNothingIsRefreshed)
{
    Switches(false, false);
    CountingWindow hud;
    InitWith(&hud);
    Bus::Instance().Broadcast(GameEvent::UPDATE_SCOREUI);
    Bus::Instance().Broadcast(GameEvent::Gen_Star_UI);
    // The counters only go up, so a zero sum proves that neither event got through.
    EXPECT_EQ(hud.scores + hud.sliders, 0);
}

TEST_F(ScoreUIMangerTest, ACoinTipRisesFadesAndIsReusedAndAResetTakesItBack)
{
    Switches(false, true);
    // With the score switch off and no window, the tip has to work from the coin switch alone.
    InitWith(nullptr);
    Square& square = OneSquare();
    const Engine::Vector3 at = square.GetPosition();

    Bus::Instance().Broadcast(GameEvent::SHOW_COIN, &square);
    ASSERT_EQ(display().CoinTipsInUse(), 1u);
    Engine::GameObject* tip = Engine::GameObject::Find("CoinTipWhenRewardState");
    ASSERT_NE(tip, nullptr);
    EXPECT_NEAR(tip->transform().position().y, at.y + 0.2f, 1e-4f);
    // The extra 0.1 s carries the steps past the end of the fade, where the tip has risen from 0.2
    // to 0.5 above the square.
    StepSeconds(ScoreUIManger::kCoinTipSeconds + 0.1);
    EXPECT_EQ(display().CoinTipsInUse(), 0u);
    EXPECT_EQ(display().IdleCoinTips(), 1u);
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_NEAR(tip->transform().position().y, at.y + 0.5f, 1e-4f);
    EXPECT_EQ(tip->GetComponent<Engine::SpriteRenderer>()->color().a, 0.f);

    // The idle tip is taken again, whole; a reset hands it back before its fade ends, once.
    Bus::Instance().Broadcast(GameEvent::SHOW_COIN, &square);
    EXPECT_EQ(display().IdleCoinTips(), 0u);
    EXPECT_TRUE(tip->activeSelf());
    // The last fade left alpha at 0, so a tip reused without restoring it would be invisible.
    EXPECT_EQ(tip->GetComponent<Engine::SpriteRenderer>()->color().a, 1.f);
    Bus::Instance().Broadcast(GameEvent::RESET_SCORE_UI);
    // Running the full time after the reset exposes a fade that was not stopped: it would lift the
    // tip to 0.5 or hand it back twice, making two idle tips.
    StepSeconds(ScoreUIManger::kCoinTipSeconds + 0.1);
    EXPECT_EQ(display().CoinTipsInUse(), 0u);
    EXPECT_EQ(display().IdleCoinTips(), 1u);
    EXPECT_NEAR(tip->transform().position().y, at.y + 0.2f, 1e-4f);

    // Anything but a square shows nothing.
    Bus::Instance().Broadcast(GameEvent::SHOW_COIN, std::string("square"));
    // This payload has the right type but points at nothing, so a type check alone is not enough.
    Bus::Instance().Broadcast(GameEvent::SHOW_COIN, static_cast<Square*>(nullptr));
    EXPECT_EQ(display().CoinTipsInUse(), 0u);
}

TEST_F(ScoreUIMangerTest, WithoutCoinConversionNoTipIsShown)
{
    Switches(true, false);
    InitWith(nullptr);
    Bus::Instance().Broadcast(GameEvent::SHOW_COIN, &OneSquare());
    EXPECT_EQ(display().CoinTipsInUse() + display().IdleCoinTips(), 0u);
}

} // namespace
