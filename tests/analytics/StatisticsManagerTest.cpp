#include "analytics/StatisticsManager.hpp"
#include "analytics/AnalyticsTypes.hpp"
#include "backend/PersistantData.hpp"
#include "frame/startup/ServiceSlot.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace MatchCore::Statistics;

// Writes one line per event it is handed.
class RecordingSink final : public IAnalyseManager {
public:
    RecordingSink(std::vector<std::string>& lines, std::string name, bool throws = false)
        : lines_(lines)
        , name_(std::move(name))
        , throws_(throws)
    {
    }

    void Init(const std::string&) override { }
    void EnterLevel(const std::string& user, const std::string& level, const std::string& asset,
        const std::vector<std::string>& slots, const std::vector<std::string>& items) override
    {
        std::string line = name_ + " EnterLevel " + user + " " + level + " " + asset;
        for (std::size_t i = 0; i < slots.size(); ++i)
            line += " " + slots[i] + "=" + items[i];
        Write(line);
    }
    void ExitLevel(const std::string& user, const std::string& level, const std::string& asset,
        const std::string& endType, int remainStep, int duration, const std::vector<std::string>& types,
        const std::vector<int>& left, int score, int stars) override
    {
        std::string line = name_ + " ExitLevel " + user + " " + level + " " + asset + " " + endType + " "
            + std::to_string(remainStep) + " " + std::to_string(duration < 5 ? 0 : duration);
        for (std::size_t i = 0; i < types.size(); ++i)
            line += " " + types[i] + ":" + std::to_string(left[i]);
        Write(line + " " + std::to_string(score) + " " + std::to_string(stars));
    }
    void UseItem(const std::string& user, const std::string& item, int level, int asset, int remainStep,
        const std::vector<std::string>& types, const std::vector<int>&) override
    {
        Write(name_ + " UseItem " + user + " " + item + " " + std::to_string(level) + " "
            + std::to_string(asset) + " " + std::to_string(remainStep) + " goals "
            + std::to_string(types.size()));
    }

private:
    void Write(const std::string& line)
    {
        if (throws_)
            throw std::runtime_error("sink down");
        lines_.push_back(line);
    }

    std::vector<std::string>& lines_;
    std::string name_;
    bool throws_;
};

class StatisticsManagerTest : public TestSupport::EngineFixture {
protected:
    StatisticsManagerTest()
    {
        AnalyticsTypes::Register();
        PersistantData::userId() = "u1";
    }

    StatisticsManager& Facade() { return StatisticsManager::Instance(); }
    void AddSink(const std::string& name, bool throws = false)
    {
        Facade().AnalyseManagers.push_back(std::make_shared<RecordingSink>(lines, name, throws));
    }

    std::vector<std::string> lines;
};

TEST_F(StatisticsManagerTest, PreLevelBoostersFillTheirSlots)
{
    AddSink("a");
    Facade().EnterLevel(3, 103, { { -1, "MultipleBomb" }, { 5, "MultipleRainbow" }, { 2, "MultipleStrip" } });
    Facade().EnterLevel(3, 103, { { -1, "MultipleBomb" } });
    Facade().EnterLevel(3, 103, { { 0, "MultipleBomb" }, { 6, "MultipleStrip" } });
    EXPECT_EQ(lines,
        (std::vector<std::string> {
            "a EnterLevel u1 3 103 booster_name_1=null booster_name_2=MultipleStrip booster_name_3=null "
            "booster_name_4=null booster_ad_item=MultipleRainbow",
            "a EnterLevel u1 3 103 booster_name_1=null booster_name_2=null booster_name_3=null "
            "booster_name_4=null booster_ad_item=MultipleBomb",
            "a EnterLevel u1 3 103 booster_name_1=null booster_name_2=null booster_name_3=null "
            "booster_name_4=null booster_ad_item=null" }));
}

TEST_F(StatisticsManagerTest, TheLevelEndCarriesGoalsScoreAndTheSavedStarsToEverySink)
{
    PersistantData::levelDataDict()[3] = { 3, 0, 0, 1, 2 };
    AddSink("a");
    AddSink("b");
    IAnalyticsServices* analytics = ServiceSlot<IAnalyticsServices>::Get();
    ASSERT_NE(analytics, nullptr);
    analytics->EnterLevel(3, 103, {});
    analytics->ExitLevel(3, 103, LevelEndType::Success, 4, { { "Red", 0 }, { "Grass", 3 } }, 5200);
    analytics->ExitLevel(4, 104, LevelEndType::Fail, 0, {}, 0);
    analytics->UseItemInLevel("add_step_by_ad", 4, 104, 0, { { "Red", 1 } });
    lines.erase(lines.begin(), lines.begin() + 2);
    EXPECT_EQ(lines,
        (std::vector<std::string> { "a ExitLevel u1 3 103 Success 4 0 Red:0 Grass:3 5200 2",
            "b ExitLevel u1 3 103 Success 4 0 Red:0 Grass:3 5200 2", "a ExitLevel u1 4 104 Fail 0 0 0 0",
            "b ExitLevel u1 4 104 Fail 0 0 0 0", "a UseItem u1 add_step_by_ad 4 104 0 goals 1",
            "b UseItem u1 add_step_by_ad 4 104 0 goals 1" }));
}

TEST_F(StatisticsManagerTest, AFailingSinkKeepsTheEventFromTheSinksAfterIt)
{
    AddSink("a");
    AddSink("down", true);
    AddSink("c");
    EXPECT_THROW(Facade().UseItemInLevel("FreeMove", 1, 1, 3, {}), std::runtime_error);
    EXPECT_EQ(lines, (std::vector<std::string> { "a UseItem u1 FreeMove 1 1 3 goals 0" }));
}

TEST_F(StatisticsManagerTest, InitLeavesNoSinkSoEventsAreDropped)
{
    AddSink("a");
    ServiceSlot<IAnalyticsServices>::Get()->InitStatistics();
    Facade().UseItemInLevel("FreeMove", 1, 1, 3, {});
    EXPECT_TRUE(lines.empty());
}

} // namespace
