/*
 * Checks how EnergyManager gives lives back over time and how an unlimited-life buff is noticed.
 * Two clocks are involved: the manual wall clock decides how many lives are due, while game time,
 * moved by frames, decides when the next check happens. Start sets the lives and stamp before it
 * starts the timer, and NextCheck moves the wall clock before it steps frames. Listeners count the
 * checks and the buff queries.
 */
#include "backend/BackendTypes.hpp"
#include "backend/BuffManager.hpp"
#include "backend/BuffSaveDataManager.hpp"
#include "backend/EnergyManager.hpp"
#include "backend/PersistantData.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Time.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/tools/DateTime.hpp"
#include "frame/tools/DateTimeConvertor.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kNow = 1'800'000'000'000; // the manual wall clock, ms

// The lives timer on a manual wall clock: cap 5, one life per 1800 s, buffs 1 and 2 unlimited lives.
class LivesTest : public TestSupport::EngineFixture {
protected:
    LivesTest()
    {
        using GameDataModule::GameDataManager;
        GameDataManager::CacheDataSet("NormalConstantDataSet", R"({"NormalConstantDataList": [
            {"id": 1, "key": "CapOfLife", "valuesList": ["5"]}, {"id": 2, "key": "RecoverLifeCD", "valuesList": ["1800"]},
            {"id": 3, "key": "LifeBuffList", "valuesList": ["1", "2"]}]})");
        GameDataManager::CacheDataSet(
            "BuffDataSet", R"({"BuffDataList": [{"id": 1, "type": 1, "isSingle": false}]})");
        GameDataManager::CacheBaseSets();
        // The clock reads the member at each call, so a test moves the time by changing now.
        EnergyManager::Instance().SetClock([this] { return now; });
        Engine::MessageBus::Instance().AddListener(
            Native::GameEvent::LifeRecoverTimeChange, [this](const std::any&) { ++checks; });
        Engine::MessageBus::Instance().AddListener(
            Native::GameEvent::SendGetUnlimitBuffInfoReq, [this](const std::any&) { ++asked; });
    }

    // Lives and the regain stamp `agoSeconds` before now, then the timer started.
    void Start(int lives, std::int64_t agoSeconds)
    {
        PersistantData::life(lives);
        // The stamp is in milliseconds and must be set before Init, so that the first check
        // already sees it.
        PersistantData::lifesRegainStamp() = now - agoSeconds * 1000;
        EnergyManager::Init();
    }
    // `seconds` later on the wall clock, the frames up to the next check (one second of game time).
    void NextCheck(std::int64_t seconds = 1)
    {
        now += seconds * 1000;
        const int before = checks;
        // Stops at the first new check. The limit of 60 frames keeps a timer that stands still
        // from looping forever; the test's expectations then fail instead.
        for (int frame = 0; frame < 60 && checks == before; ++frame)
            StepFrames(1);
    }

    std::int64_t now = kNow;
    int checks = 0;
    int asked = 0;
};

TEST_F(LivesTest, ALifeIsDueOneIntervalAfterTheStamp)
{
    Start(3, 1000);
    StepFrames(1);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(PersistantData::life(), 3);
    // 1800 s less the 1000 s already waited leaves 800 s, here in milliseconds.
    EXPECT_EQ(EnergyManager::Instance().CurLifeDateTimeSpan(), 800'000);
}

TEST_F(LivesTest, MissedLivesComeBackOneACheckUpToTheCap)
{
    // 3700 s cover two intervals of 1800 s, but one check gives back one life.
    Start(3, 3700);
    StepFrames(1);
    EXPECT_EQ(PersistantData::life(), 4);
    // The stamp moves on by one interval, not to the present: 3700 - 1800 leaves 1900 s, so the
    // next life is already due at the next check.
    EXPECT_EQ(PersistantData::lifesRegainStamp(), kNow - 1900'000);
    NextCheck();
    EXPECT_EQ(PersistantData::life(), 5);
    NextCheck();
    EXPECT_EQ(PersistantData::life(), 5);
    EXPECT_EQ(PersistantData::lifesRegainStamp(), now) << "at the cap the stamp follows now";
}

TEST_F(LivesTest, FrozenTimeStopsTheChecksAndASecondInitAddsNoListener)
{
    Start(3, 3700);
    EnergyManager::Init();
    // The timer runs on game time, so at scale 0 no second passes however many frames are stepped.
    Engine::Time::Instance().SetTimeScale(0.f);
    StepFrames(100);
    EXPECT_EQ(checks, 1) << "only the first frame's check";
    Engine::Time::Instance().SetTimeScale(1.f);
    NextCheck();
    EXPECT_EQ(checks, 2);
}

TEST_F(LivesTest, AnUnlimitedLifeBuffCountsUntilItsEnd)
{
    BuffManager::Init();
    BuffManager::Init();
    // The buff's end is stored in real time, so the stamps are made from the real clock and not
    // from kNow.
    const std::int64_t wall = DateTimeConvertor::DateTimeToTimeStamp(DateTime::UtcNow());
    BuffSaveDataManager::SetBuff(1, wall - 1000);
    EXPECT_FALSE(BuffSaveDataManager::HasUnlimitedLifeBuff());
    Start(5, 0);
    StepFrames(1);
    // An ended buff does not lead to a query.
    EXPECT_EQ(asked, 0);

    BuffSaveDataManager::SetBuff(1, wall + 600'000);
    EXPECT_TRUE(BuffSaveDataManager::HasUnlimitedLifeBuff());
    int answers = 0;
    Engine::MessageBus::Instance().AddListener(
        Native::GameEvent::GetUnlimitBuffInfoReq, [&](const std::any&) { ++answers; });
    // Brings the manual clock to the real time; otherwise the time left would be measured from
    // kNow.
    now = wall;
    NextCheck(0);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(answers, 1) << "one answer however often the buffs were started";
    // 600 s are left, with 2 s allowed for the time the test itself takes.
    EXPECT_NEAR(
        static_cast<double>(EnergyManager::Instance().CurUnlimitedLifeTimeSpan()), 600'000.0, 2'000.0);
}

} // namespace
