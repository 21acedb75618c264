// The guide framework against a guide table of the test's own: hooks, chains, time limits and
// what reaches the backend (a loopback server records the guide-completed requests).
#include "map/guide/GuideManager.hpp"
#include "backend/NetworkFixture.hpp"
#include "backend/PersistantData.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/render/RenderManager.hpp"
#include "map/guide/BaseGuide.hpp"
#include "map/guide/LevelMaskManager.hpp"
#include "ui/UIManager.hpp"
#include "ui/UITypes.hpp"

#include "support/LogCapture.hpp"
#include "support/LoopbackServer.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <mutex>
#include <string>
#include <vector>

using namespace HotfixModule;

namespace {

// One row of the test's guide table. The defaults describe a guide that ends its chain, names no
// level, has no time limit and runs once, so a test spells out only what it is about.
struct Row {
    int id;
    int type;
    int next = 0;
    std::string level = "null";
    int timeLimit = -1;
    bool repeat = false;
};

// Runs the guides without any level: the tests call the hooks by hand, tap the real guide button
// and then read the guides' states and the requests the loopback server noted.
class GuideManagerTest : public TestSupport::NetworkFixture {
protected:
    GuideManagerTest()
        : recorder([this](httplib::Server& s) {
            s.Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
                // The server handles requests on its own threads, so targets is touched only under
                // the mutex, here and in Reported. Any path gets the same successful answer, which
                // keeps the backend calls from failing.
                std::lock_guard lock(mutex);
                targets.push_back(req.target);
                res.set_content(R"({"code": 200, "message": "", "data": {}})", "application/json");
            });
        })
    {
        ChooseServer(recorder.Url("/"));
        PersistantData::userId() = "u1";
        AtlasManager::Init();
        UITypes::Register();
        UIManager::Init();
    }

    // Replaces the whole guide table and rebuilds the guides from it. Profile entries a test wants
    // honoured must be in guideDataDict before this call, because Init takes the guides' first
    // states from there.
    void Table(const std::vector<Row>& rows)
    {
        nlohmann::json list = nlohmann::json::array();
        // The JSON library turns a braced list into an object when its elements are all pairs that
        // begin with a string. A single value in braces, such as the level, becomes an array of
        // one, which is the form the params fields have.
        for (const Row& r : rows)
            list.push_back({ { "id", r.id }, { "guideType", r.type }, { "nextGuideId", r.next },
                { "params1", { r.level } }, { "params2", { "null" } }, { "params3", { "null" } },
                { "dialogContentKey", "null" }, { "dialogWorldPosition", "0,0" },
                { "timeLimit", r.timeLimit }, { "desc", "" }, { "isRepeatTrigger", r.repeat } });
        GameDataModule::GameDataManager::CacheDataSet(
            "GuideDataSet", nlohmann::json { { "GuideDataList", list } }.dump());
        // Init has to follow CacheDataSet, since it makes the guides from the cached rows.
        GuideManager::Instance().Init();
    }

    // The id must belong to a row whose type makes a guide, because the result is dereferenced
    // unchecked.
    static GuideState State(int id) { return GuideManager::Instance().GetBaseGuideByID(id)->CurGuideState(); }

    // A tap on the guide button where the interface camera shows it.
    void TapGuideButton()
    {
        Engine::GameObject* button = LevelMaskManager::Instance().GuideButton();
        ASSERT_TRUE(button && button->activeInHierarchy());
        // Going through the camera and the pointer, and not calling the button, also proves that
        // the button is on the screen and can be hit.
        const Engine::Vector2 at
            = RenderManager::Instance().UICamera()->WorldToScreenPoint(button->transform().position()).XY();
        auto& pointer = Engine::PointerInput::Instance();
        pointer.Inject({ Engine::PointerEvent::Kind::Press, at, Engine::PointerInput::kPrimary });
        pointer.Inject({ Engine::PointerEvent::Kind::Release, at, Engine::PointerInput::kPrimary });
        StepSeconds(0.6); // past the button's click cooldown
    }

    // The guide-completed requests the backend received, by guide id.
    int Reported(int id)
    {
        // A condition that is never true makes PumpUntil use up its whole limit, which gives
        // requests still on their way time to arrive. The lock is taken only afterwards; held
        // during the pumping it would keep the server from noting them.
        PumpUntil([] { return false; }, 10);
        std::lock_guard lock(mutex);
        // Matched at the end of the target, so that looking for guide 1 does not also count
        // guideId=12. This relies on guideId being the last parameter.
        const std::string wanted = "guideId=" + std::to_string(id);
        int count = 0;
        for (const std::string& target : targets)
            if (target.find("/base/finishGuide") != std::string::npos && target.ends_with(wanted))
                ++count;
        return count;
    }

    // Members are built in this order and destroyed in reverse. The server comes last, so the
    // mutex and the list it writes to exist before it starts and outlive it.
    std::mutex mutex;
    std::vector<std::string> targets;
    TestSupport::LoopbackServer recorder;
};

TEST_F(GuideManagerTest, TheFirstRowThatHoldsStartsAndARunningGuideClosesEveryHook)
{
    // Entering level 5 satisfies rows 1 and 2, and the earlier row wins. Row 3 holds for level 6,
    // so the running guide is the only thing that keeps it waiting below.
    Table({ { 1, 103, 0, "5" }, { 2, 102, 0, "5" }, { 3, 102, 0, "6" } });
    GuideManager& guides = GuideManager::Instance();
    guides.CheckGuideWhenEnterLevel(5);
    EXPECT_EQ(State(1), GuideState::Excuting);
    EXPECT_EQ(State(2), GuideState::WaitExcute);
    EXPECT_FALSE(UIManager::IsCanUIOperation()) << "the windows are shielded";

    guides.CheckGuideWhenEnterLevel(6);
    guides.CheckOnReturnMapAndCanOperation();
    guides.CheckGuideWhenWindowOpenFinish(nullptr);
    EXPECT_EQ(State(3), GuideState::WaitExcute);

    TapGuideButton();
    EXPECT_EQ(State(1), GuideState::Completed);
    EXPECT_TRUE(UIManager::IsCanUIOperation());
    // The same call was refused a moment ago; that it works now shows the hooks were closed by
    // guide 1 and not by row 3 itself.
    guides.CheckGuideWhenEnterLevel(6);
    EXPECT_EQ(State(3), GuideState::Excuting);
}

TEST_F(GuideManagerTest, ACompletedGuideIsReportedOnceAndNeitherItsHookNorAChainRunsItAgain)
{
    // Row 3 leads to row 1, which by then has already run. A guide completed in this session is
    // passed over by the chain too, whereas one merely listed in the profile still runs when
    // chained, as the next test shows.
    Table({ { 1, 103, 2, "5" }, { 2, 102, 0, "null" }, { 3, 103, 1, "7" } });
    GuideManager& guides = GuideManager::Instance();
    guides.CheckGuideWhenEnterLevel(5);
    TapGuideButton();
    EXPECT_EQ(State(1), GuideState::Completed);
    EXPECT_EQ(State(2), GuideState::Excuting) << "chained at once outside a level";
    // Completes guide 2; while it ran, the hook for level 7 would be closed.
    TapGuideButton();

    guides.CheckGuideWhenEnterLevel(7);
    TapGuideButton();
    EXPECT_EQ(State(3), GuideState::Completed);
    EXPECT_EQ(State(1), GuideState::Completed) << "3 names 1 as its next guide";
    EXPECT_FALSE(guides.IsHaveAnyGuideExcuting());
    guides.CheckGuideWhenEnterLevel(5);
    EXPECT_FALSE(guides.IsHaveAnyGuideExcuting());
    EXPECT_EQ(Reported(1), 1);
    EXPECT_EQ(Reported(2), 1);
    EXPECT_EQ(Reported(3), 1);
}

TEST_F(GuideManagerTest, AGuideTheProfileListsIsNeverHookedButRunsWhenChainedAndIsNotReportedAgain)
{
    // Only the key is needed to mark the guide as done; the entry itself holds default values.
    PersistantData::guideDataDict()[2] = {};
    Table({ { 1, 103, 2, "5" }, { 2, 102, 0, "5" } });
    EXPECT_EQ(State(2), GuideState::Completed);
    GuideManager::Instance().CheckGuideWhenEnterLevel(5);
    EXPECT_EQ(State(1), GuideState::Excuting) << "2 is passed over by the hook";
    TapGuideButton();
    EXPECT_EQ(State(2), GuideState::Excuting);
    TapGuideButton();
    EXPECT_EQ(Reported(1), 1);
    EXPECT_EQ(Reported(2), 0);
}

TEST_F(GuideManagerTest, ARepeatableGuideRunsEachTimeIsReportedEachTimeAndChainsEachTime)
{
    // The profile lists guide 1 as done, but a repeatable guide is hooked all the same.
    PersistantData::guideDataDict()[1] = {};
    Table({ { 1, 103, 2, "5", -1, true }, { 2, 102, 0, "null", -1, true } });
    GuideManager& guides = GuideManager::Instance();
    for (int round = 0; round < 2; ++round) {
        guides.CheckGuideWhenEnterLevel(5);
        ASSERT_EQ(State(1), GuideState::Excuting) << round;
        TapGuideButton();
        // A repeatable guide returns to WaitExcute instead of Completed, which is what lets the
        // next round start it again. The second tap ends guide 2, so that nothing is running when
        // that round begins.
        EXPECT_EQ(State(1), GuideState::WaitExcute);
        ASSERT_EQ(State(2), GuideState::Excuting) << round;
        TapGuideButton();
    }
    EXPECT_EQ(Reported(1), 2);
}

TEST_F(GuideManagerTest, ATimeLimitSkipsTheGuideAsSkippedWithoutABackendReport)
{
    // Guide 1 has a limit of 0 and runs once; guide 3 has a limit of 1 second and is repeatable.
    // Each names a successor, which brings out the difference: the skipped guide 1 chains on, the
    // skipped guide 3 does not.
    Table(
        { { 1, 103, 2, "5", 0 }, { 2, 102, 0, "null" }, { 3, 103, 4, "6", 1, true }, { 4, 102, 0, "null" } });
    GuideManager& guides = GuideManager::Instance();
    guides.CheckGuideWhenEnterLevel(5);
    // Even with a limit of 0 the guide does start; the skip comes with the frames stepped next.
    EXPECT_EQ(State(1), GuideState::Excuting);
    StepFrames(2);
    EXPECT_EQ(State(1), GuideState::Completed) << "a limit of 0 skips at once";
    EXPECT_EQ(State(2), GuideState::Excuting) << "and its next guide starts";
    TapGuideButton();

    guides.CheckGuideWhenEnterLevel(6);
    StepSeconds(1.1);
    EXPECT_EQ(State(3), GuideState::WaitExcute) << "a repeatable guide goes back to waiting";
    EXPECT_EQ(State(4), GuideState::WaitExcute) << "and does not chain";
    EXPECT_TRUE(UIManager::IsCanUIOperation());
    // Guides 1 and 3 ended by time and are not reported. Guide 2 was tapped, so its one report
    // shows that the recorder was working.
    EXPECT_EQ(Reported(1), 0);
    EXPECT_EQ(Reported(3), 0);
    EXPECT_EQ(Reported(2), 1);
}

TEST_F(GuideManagerTest, AChainedGuideWithoutItsButtonEndsWithALoggedLineAndFreesTheScreen)
{
    // Each kind is reached through the chain from guide 1, and Table rebuilds both guides in every
    // pass so that guide 1 can start again.
    for (int kind : { 302, 501, 502, 601, 602, 701 }) {
        Table({ { 1, 103, 2, "5" }, { 2, kind, 0, "2" } });
        GuideManager::Instance().CheckGuideWhenEnterLevel(5);
        // Made anew for each kind, so a line logged for an earlier kind cannot satisfy the check.
        TestSupport::LogCapture log;
        TapGuideButton();
        EXPECT_TRUE(log.Has(Engine::LogType::Error, { "id为2的引导无法继续" })) << kind;
        EXPECT_EQ(State(2), GuideState::WaitExcute) << kind;
        EXPECT_FALSE(GuideManager::Instance().IsHaveAnyGuideExcuting()) << kind;
        EXPECT_TRUE(UIManager::IsCanUIOperation()) << kind;
        EXPECT_FALSE(LevelMaskManager::Instance().GuideButton()->activeSelf()) << kind;
    }
}

TEST_F(GuideManagerTest, ASecondInitialisationKeepsOneGuidePerRowWithTheNewProfilesStates)
{
    Table({ { 1, 103, 0, "5" }, { 2, 999, 0, "5" }, { 3, 102, 0, "5" } });
    GuideManager::Instance().CheckGuideWhenEnterLevel(5);
    PersistantData::guideDataDict()[3] = {};
    // Initialises again while guide 1 is running. The old guides must be dropped: two of the three
    // rows make a guide, so adding to the old list would give 4 and not 2.
    GuideManager::Instance().Init();
    ASSERT_EQ(GuideManager::Instance().AllGuideList().size(), 2u) << "kind 999 makes no guide";
    EXPECT_EQ(State(1), GuideState::WaitExcute);
    EXPECT_EQ(State(3), GuideState::Completed);
}

TEST_F(GuideManagerTest, LevelParametersAreReadStrictlyOrLeniently)
{
    // The flag decides only what happens to text that is not a number: "x1" gives no level when
    // read strictly and 0 when read leniently. A "null" entry or an empty list gives no level even
    // leniently, and Squares leaves "null" entries out.
    EXPECT_EQ(BaseGuide::Level({ "12" }, false), 12);
    EXPECT_EQ(BaseGuide::Level({ "x1" }, false), std::nullopt);
    EXPECT_EQ(BaseGuide::Level({ "x1" }, true), 0);
    EXPECT_EQ(BaseGuide::Level({ "null" }, true), std::nullopt);
    EXPECT_EQ(BaseGuide::Level({}, true), std::nullopt);
    EXPECT_EQ(BaseGuide::Squares({ "1,2", "null", "3,4" }),
        (std::vector<Engine::Vector2Int> { { 1, 2 }, { 3, 4 } }));
}

} // namespace
