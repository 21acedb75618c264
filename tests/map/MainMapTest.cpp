/*
 * Runs the map generator and the main screen over small JSON templates and tables, and checks
 * which levels, buttons, windows and messages come out. The base fixture writes the templates its
 * tests share and listens for the finish and progress messages. A test then caches a level table,
 * writes its blocks and sets the player's wins before it calls Generate, which starts the
 * generator and steps frames until it reports the end. Buttons leave the pool once a camera
 * message tells the map what is in view. The second fixture adds the window templates and the
 * window manager, and its tests step time to follow pop-ups, the unlock sequence, the tap hint and
 * a guide.
 */
#include "map/MainMapCreator.hpp"

#include "backend/ActivityManager.hpp"
#include "backend/PersistantData.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/render/RenderManager.hpp"
#include "frame/tools/TransformExt.hpp"
#include "map/InterfaceServices.hpp"
#include "map/MainMapLevelButton.hpp"
#include "map/MainWindow.hpp"
#include "map/MapBlock.hpp"
#include "map/guide/BaseGuide.hpp"
#include "map/guide/GuideManager.hpp"
#include "map/guide/WindowGuides.hpp"
#include "ui/UIManager.hpp"
#include "ui/UIWindow.hpp"
#include <fstream>
#include <sstream>

#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace HotfixModule;

namespace {

// A map over synthetic templates: blocks of `anchors` level anchors 100 units apart, each block
// 1000 units tall, and a level table of `levels` rows.
class MainMapTest : public TestSupport::EngineFixture {
protected:
    // Writes the templates that do not vary between tests. Block templates are left to WriteBlock
    // and the level table to Table, so a test must call both before Generate.
    MainMapTest()
        : EngineFixture(TestSupport::TempAssets::Yes)
    {
        AtlasManager::Init();
        // The canvas pivot and the four roots sit at the bottom centre, so y grows upward from the
        // start of the map. Root returns one object without a comma, hence the commas joined in
        // here.
        WriteAsset("UIPrefabs/MapCanvas.json",
            R"({"name": "MapCanvas", "components": [
            {"type": "RectTransform", "sizeDelta": [1080, 1920], "pivot": [0.5, 0]}],
            "children": [)"
                + Root("_MapBGRoot") + "," + Root("_BtnRoot") + "," + Root("_StarRoot") + ","
                + Root("_EffectRoot")
                + R"(, {"name": "_HeadCanvas", "components": [{"type": "RectTransform"}],
                "children": [{"name": "_HeadPoint", "components": [{"type": "RectTransform"}]}]}]})");
        // The button test finds these children by name: _NormalButton is the face for difficulty
        // 1, the default of Table, while _LockButton replaces it and _LevelNumText is hidden on a
        // locked level.
        WriteAsset("UIPrefabs/MainMapChapterNode.json",
            R"({"name": "Node", "components": [{"type": "RectTransform"}],
            "children": [{"name": "LevelButton", "components": [{"type": "RectTransform"}], "children": [
                {"name": "_NormalButton", "components": [{"type": "RectTransform"}]},
                {"name": "_HardButton", "components": [{"type": "RectTransform"}]},
                {"name": "_CrazyButton", "components": [{"type": "RectTransform"}]},
                {"name": "_LockButton", "components": [{"type": "RectTransform"}]},
                {"name": "_LevelNumText", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
                {"name": "_HeadPoint", "components": [{"type": "RectTransform"}]},
                {"name": "_StarPoint", "components": [{"type": "RectTransform"}]}]})");
        WriteAsset(
            "UIPrefabs/MapStarGroup.json", R"({"name": "Stars", "components": [{"type": "RectTransform"}],
            "children": [{"name": "S0"}, {"name": "S1"}, {"name": "S2"}, {"name": "S3"}, {"name": "S4"}]})");
        WriteAsset("UIPrefabs/MainMapEndNodeCover.json",
            R"({"name": "End", "components": [{"type": "RectTransform"}]})");
        // Both listeners are attached before generation starts, so the first progress value is
        // caught too. The handler counts calls instead of setting a flag, which lets a test tell
        // one finish message from two.
        Engine::MessageBus::Instance().AddListener(
            Native::GameEvent::GenMapFinish, [this](const std::any&) { ++finished; });
        Engine::MessageBus::Instance().AddListener(Native::GameEvent::SendMapGenProgress,
            [this](const std::any& p) { progress.push_back(std::any_cast<float>(p)); });
    }

    static std::string Root(const char* name)
    {
        return std::string(R"({"name": ")") + name
            + R"(", "components": [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0]}]})";
    }

    // Writes the template for block `index`; the generator asks for MapNodePos0, then MapNodePos1
    // and so on while levels remain. Anchor i lies at y = 50 + 100 * i from the block's bottom, so
    // three anchors stand at 50, 150 and 250. The height goes to both the block and its anchor
    // root, which keeps those offsets measured from the same edge.
    void WriteBlock(
        int index, int anchors, std::vector<std::string> backgrounds = { "base", "scene" }, int height = 1000)
    {
        std::string children;
        // The comma goes in front of each item but the first, so zero anchors still give a valid
        // empty array.
        for (int i = 0; i < anchors; ++i)
            children += std::string(i ? "," : "") + R"({"name": "P)" + std::to_string(i)
                + R"(", "components": [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                    "anchoredPosition": [0, )"
                + std::to_string(50 + 100 * i) + "]}]}";
        std::string pictures;
        for (std::size_t i = 0; i < backgrounds.size(); ++i)
            pictures += std::string(i ? "," : "") + R"({"name": ")" + backgrounds[i] + R"("})";
        WriteAsset("UIPrefabs/MapNodePos" + std::to_string(index) + ".json",
            R"({"name": "Block", "components": [{"type": "RectTransform", "sizeDelta": [1080, )"
                + std::to_string(height) + R"(]}], "children": [
                {"name": "_BGRoot", "children": [)"
                + pictures + R"(]},
                {"name": "_BtnsPosInfoRoot", "components": [{"type": "RectTransform", "sizeDelta": [1080, )"
                + std::to_string(height) + R"(],
                    "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0]}], "children": [)"
                + children + R"(]},
                {"name": "_MapEffectPosInfoRoot"}, {"name": "_MapObjPosInfoRoot"}]})");
    }

    // Caches rows with ids 1 to `levels` without gaps, all of one difficulty, each using its own
    // id as the asset id. Data sets a test wants in place when CacheBaseSets runs have to be
    // cached before this call.
    static void Table(int levels, int difficulty = 1)
    {
        std::string rows;
        for (int id = 1; id <= levels; ++id)
            rows += std::string(id > 1 ? "," : "") + R"({"id": )" + std::to_string(id) + R"(, "difficulty": )"
                + std::to_string(difficulty) + R"(, "levelAssetId": )" + std::to_string(id) + "}";
        GameDataModule::GameDataManager::CacheDataSet("LevelDataSet", R"({"LevelDataList": [)" + rows + "]}");
        GameDataModule::GameDataManager::CacheBaseSets();
    }

    // The player has won every level below `level`.
    static void StandOn(int level)
    {
        // Entries are added and none removed, so a second call with a higher level extends the
        // wins, as WinTheNewestLevelSeven does, while a lower one takes nothing back. StandOn(5)
        // records levels 1 to 4 and makes 5 the current level; StandOn(1) records nothing.
        for (int id = 1; id < level; ++id)
            PersistantData::levelDataDict()[id] = { id, 100, 0, 1, 1 };
    }

    // Builds the map and steps until it is done.
    void Generate()
    {
        MainMapCreator::InitForHotfix();
        // Generation is spread over frames. The limit of 20 keeps a generator that never finishes
        // from hanging the run; the loop then simply ends, and the caller's checks have to notice
        // the state.
        for (int frame = 0; frame < 20 && MainMapCreator::GetGenMapState() != GenMapState::GenerateFinish;
             ++frame)
            StepFrames(1);
    }

    // Sends the message that announces a camera move and leaves the camera itself alone. The map
    // answers by giving pooled buttons to the anchors in view, so a test calls this before it
    // looks up a button in use. The y is a world position, as GetCurLevelBtnPos returns it.
    static void MoveCamera(float y)
    {
        Engine::MessageBus::Instance().Broadcast(
            Native::GameEvent::UICameraWillBeMove, Engine::Vector3 { 0.f, y, 0.f });
    }

    int finished = 0;
    std::vector<float> progress;
};

// Five levels meet six anchors: block 0 takes levels 1 to 3, block 1 takes 4 and 5, and its last
// anchor stays empty. Progress is the share of levels placed after each block, 3/5 = 0.6 and then
// 5/5 = 1.
TEST_F(MainMapTest, BlocksTakeTheLevelsInAnchorOrderAndTheMapFinishesOnce)
{
    Table(5);
    WriteBlock(0, 3);
    WriteBlock(1, 3);
    TestSupport::LogCapture log;
    Generate();
    ASSERT_EQ(MainMapCreator::AllMapBlockList().size(), 2u);
    const auto& first = MainMapCreator::AllMapBlockList()[0]->AllBtnWorldPosDic();
    const auto& second = MainMapCreator::AllMapBlockList()[1]->AllBtnWorldPosDic();
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(first[0].first, 1);
    EXPECT_EQ(second[1].first, 5);
    EXPECT_LT(first[2].second.y, second[0].second.y); // the second block stacks above the first
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "没有需要生成的关卡了" }));
    EXPECT_FALSE(log.Has(Engine::LogType::Error, { "MapNodePos2" })); // no block is asked for past the levels
    EXPECT_EQ(progress, (std::vector<float> { 0.6f, 1.f }));
    EXPECT_EQ(finished, 1);
    // The first background name of a block has no picture.
    EXPECT_EQ(MainMapCreator::BGRoot()->transform().childCount(), 2);
}

// Block 0 places two of the five levels and the template for the other three does not exist. The
// generator must still reach its finished state and send the message once, or whoever waits for
// the map would wait forever.
TEST_F(MainMapTest, AMissingBlockTemplateEndsTheMapWithALoggedLine)
{
    Table(5);
    WriteBlock(0, 2);
    TestSupport::LogCapture log;
    Generate();
    EXPECT_EQ(MainMapCreator::GetGenMapState(), GenMapState::GenerateFinish);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "UIPrefabs/MapNodePos1 is not find" }));
}

// The pool holds 20 buttons although the table has 12 levels, so its size does not follow the
// level count. After generation all of them are free; the scroll must take its buttons from that
// stock, which the unchanged count of made objects proves.
TEST_F(MainMapTest, TwentyButtonsArePooledAheadAndTheFirstScrollMakesNoObject)
{
    Table(12);
    WriteBlock(0, 12);
    Generate();
    EXPECT_EQ(MainMapCreator::FreeLevelBtnCount(), 20u);
    const std::size_t made = MainMapCreator::MadePoolObjectCount();
    EXPECT_EQ(made, 40u); // 20 buttons and 20 star groups
    MoveCamera(MainMapCreator::GetCurLevelBtnPos(6).y);
    EXPECT_GT(MainMapCreator::UsedLevelBtnCount(), 0u);
    EXPECT_EQ(MainMapCreator::MadePoolObjectCount(), made);
}

// Band edges are inclusive, and a block lying wholly inside the band is in view.
TEST_F(MainMapTest, ABlockIsInViewWhenTheBandOverlapsIt)
{
    Table(3);
    WriteBlock(0, 3);
    Generate();
    // The band is given in world units, so the block's height is multiplied by the canvas scale
    // before it is added to the bottom edge.
    MapBlock& block = *MainMapCreator::AllMapBlockList()[0];
    const float bottom = block.BlockWorldPos().y;
    const float top = bottom + block.BlockHeight() * MainMapCreator::CanvasScale();
    struct Case {
        float bandTop, bandBottom;
        bool inView;
    };
    const Case cases[] = {
        { bottom, bottom - 5.f, true }, // touches the bottom edge
        { top + 5.f, top, true }, // touches the top edge
        { top + 5.f, bottom - 5.f, true }, // the block lies inside the band
        { bottom - 0.01f, bottom - 5.f, false },
        { top + 5.f, top + 0.01f, false },
    };
    for (const Case& c : cases) {
        block.UpdateBlockAllObjState(c.bandTop, c.bandBottom);
        EXPECT_EQ(block.IsBlockInCameraView(), c.inView) << c.bandTop << " .. " << c.bandBottom;
        // Buttons follow their anchors, not the block's edges. The lowest anchor is 50 units above
        // the bottom and the highest, at 250, is far below the top, so a band touching an edge
        // shows the block but no button. The third case covers all three anchors; the cases after
        // it also check that the buttons are given back. Taking the address works because `c` is a
        // reference into the array.
        EXPECT_EQ(block.CurUsedMapBtnList().size(), &c == &cases[2] ? 3u : 0u);
    }
}

// Levels 1 to 4 are won, so 5 is open and current and 6 is the first locked one. The star group is
// attached to the open button alone. For the top bound, 5 + 20 = 25 is past the table's end and is
// clamped to level 8, with a margin of 4 world units above that button.
TEST_F(MainMapTest, ButtonsShowTheirLevelsStateAndTheCameraBoundsFollowTheCurrentLevel)
{
    Table(8);
    WriteBlock(0, 8);
    StandOn(5);
    Generate();
    MoveCamera(MainMapCreator::GetCurLevelBtnPos(5).y);
    MainMapLevelButton* current = MainMapCreator::GetLevelBtnFromUsingByLevelId(5);
    MainMapLevelButton* locked = MainMapCreator::GetLevelBtnFromUsingByLevelId(6);
    ASSERT_TRUE(current && locked);
    const auto shown = [](MainMapLevelButton* button, const char* child) {
        return TransformExt::FindTransform(button->gameObject()->transform(), child)
            ->gameObject()
            .activeSelf();
    };
    EXPECT_TRUE(current->IsUnlock() && current->isCurrentLevel());
    EXPECT_TRUE(shown(current, "_NormalButton"));
    EXPECT_FALSE(shown(current, "_LockButton"));
    EXPECT_TRUE(shown(current, "_LevelNumText"));
    EXPECT_EQ(current->gameObject()->name(), "5");
    EXPECT_NE(current->GetMapStarGroup(), nullptr);
    EXPECT_FALSE(locked->IsUnlock());
    EXPECT_TRUE(shown(locked, "_LockButton"));
    EXPECT_FALSE(shown(locked, "_LevelNumText"));
    EXPECT_EQ(locked->GetMapStarGroup(), nullptr);

    // The top bound reaches 20 levels beyond the current one, clamped to the last level.
    EXPECT_FLOAT_EQ(MainMapCreator::GetCameraTopBoundPos(), MainMapCreator::GetCurLevelBtnPos(8).y + 4.f);
    EXPECT_FLOAT_EQ(MainMapCreator::GetCameraBottomBoundPos(),
        MainMapCreator::AllMapBlockList()[0]->BlockWorldPos().y + 2.f);
}

// ReturnStateFor takes the current level, the level last entered and the current level at the time
// of that entry. Equal first and second arguments mean nothing changed. With 9, 7, 9 the player
// went into 7 while 9 was already open, so it was a replay; with 8, 7, 7 the open level moved from
// 7 to 8, so a new one was won.
TEST_F(MainMapTest, TheLastLevelEnteredStartsAtTheCurrentLevel)
{
    Table(10);
    WriteBlock(0, 10);
    StandOn(9);
    Generate();
    EXPECT_EQ(MainMapCreator::LastEnterLevelIdInMap(), 9);
    EXPECT_EQ(
        MainWindow::ReturnStateFor(9, MainMapCreator::LastEnterLevelIdInMap(), 0), RetuenMapState::NotChange);
    MainMapCreator::SetCurHeadStandOnLevelId(7);
    EXPECT_EQ(MainMapCreator::LastEnterLevelIdInMap(), 7);
    EXPECT_EQ(MainMapCreator::MaxUnlockLevelWhenLastEnterLevel(), 9);
    EXPECT_EQ(MainWindow::ReturnStateFor(9, 7, 9), RetuenMapState::PlayOldLevel);
    EXPECT_EQ(MainWindow::ReturnStateFor(8, 7, 7), RetuenMapState::PushNewLevel);
}

// The main screen over the synthetic map, with the shipped templates of its windows.
class MainScreenTest : public MainMapTest {
protected:
    // The activity table holds just the sign-in row, so neither a free gift nor its guide can
    // interfere. A test that needs another activity caches its own table over this one before
    // calling Table.
    MainScreenTest()
    {
        for (const char* name :
            { "UIPrefabs/MainWindow.json", "UIPrefabs/LevelPrepareWindow.json", "UIPrefabs/TargetIcon.json",
                "UIPrefabs/ui_yindao_dianji.json", "UIPrefabs/ResourcesBarWidget.json" })
            WriteAsset(name, Shipped(name));
        InterfaceServices::Register();
        UIManager::Init();
        GameDataModule::GameDataManager::CacheDataSet("ActivityDataSet",
            R"({"ActivityDataList": [{"id": 3, "activityName": "SignIn", "unlockLevel": 1, "isOpen": true,
            "activityType": 3}]})");
    }
    // Reads the whole file as text so it can be copied into the temporary assets. A file that
    // cannot be opened yields an empty string, not an error.
    static std::string Shipped(const char* name)
    {
        std::ifstream in(std::filesystem::path(Engine::ShippedAssetsDir()) / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The player won level 7, entered as the newest, and comes back with level 8 open.
    void WinTheNewestLevelSeven()
    {
        // The order matters: level 7 has to be recorded as entered while it is the newest open
        // level. Only then is its win added, which moves the current level to 8 and gives the 8,
        // 7, 7 case of ReturnStateFor.
        StandOn(7);
        MainMapCreator::SetCurHeadStandOnLevelId(7);
        StandOn(8);
    }
    static MainWindow* Main()
    {
        return static_cast<MainWindow*>(UIManager::GetUIWindow(UIWindows::MainWindow));
    }
    static bool PreparePopUp()
    {
        return UIManager::EnforceWindowIsShowing(EnforceWindows::LevelPrepareWindow);
    }
};

// The sign-in window has no template among the assets written by the fixture, so the logged error
// naming it is the evidence that it was requested. Clearing CanSignin before the close message
// lets the repeated check move on to the prepare pop-up.
TEST_F(MainScreenTest, TheReturnAsksForTheSignInFirstAndOpensThePreparePopUpOnceItCloses)
{
    Table(10);
    WriteBlock(0, 10);
    StandOn(4);
    Generate();
    ActivityManager::Instance().CanSignin = true;
    TestSupport::LogCapture log;
    UIManager::ShowWindow(UIWindows::MainWindow, {});
    StepFrames(2);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "EnforceSignInWindow" }))
        << "the sign-in pop-up was asked for";
    EXPECT_FALSE(PreparePopUp());

    ActivityManager::Instance().CanSignin = false;
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::OnCloseSignInWindow);
    EXPECT_TRUE(PreparePopUp());
}

// The entry into level 7 is recorded before Generate and survives it; otherwise the head would
// start on level 8 and no unlock would play. The two time steps bracket the sequence: it still
// runs after 3.8 seconds and is over after 4.2.
TEST_F(MainScreenTest, WinningTheNewestLevelPlaysTheUnlockSequenceBehindTheShieldThenRunsTheCheck)
{
    Table(10);
    WriteBlock(0, 10);
    WinTheNewestLevelSeven();
    Generate();
    UIManager::ShowWindow(UIWindows::MainWindow, {});
    StepFrames(1);
    ASSERT_EQ(Main()->CurHeadState(), RetuenMapState::PushNewLevel);
    EXPECT_TRUE(Main()->IsPlayingUnlockAni());
    EXPECT_FALSE(UIManager::IsCanUIOperation());
    MainMapCreator::GetLevelBtnFromUsingByLevelId(8)->BtnClick();
    EXPECT_FALSE(PreparePopUp()) << "level buttons refuse taps during the sequence";

    StepSeconds(3.8);
    EXPECT_TRUE(Main()->IsPlayingUnlockAni()) << "about four seconds";
    StepSeconds(0.4);
    EXPECT_FALSE(Main()->IsPlayingUnlockAni());
    EXPECT_TRUE(UIManager::IsCanUIOperation());
    EXPECT_TRUE(PreparePopUp()) << "the next-step check ran";
}

// Level 7 is anchor 6 of block 0, at 50 + 600 = 650, and level 8 opens block 1 at 4000 + 50. The
// gap of 3400 units exceeds the canvas height of 1920, so with the view on level 8 the button of 7
// is not in use and the long sequence cannot start from it.
TEST_F(MainScreenTest, TheShortUnlockPathClearsItsRoutineSoButtonsAnswerAndTheCheckRuns)
{
    Table(10);
    WriteBlock(0, 7, { "base", "scene" }, 4000); // level 7 lies far below level 8
    WriteBlock(1, 3);
    WinTheNewestLevelSeven();
    Generate();
    UIManager::ShowWindow(UIWindows::MainWindow, {});
    StepFrames(1);
    ASSERT_EQ(Main()->CurHeadState(), RetuenMapState::PushNewLevel);
    ASSERT_EQ(MainMapCreator::GetLevelBtnFromUsingByLevelId(7), nullptr);
    EXPECT_FALSE(Main()->IsPlayingUnlockAni());
    EXPECT_TRUE(PreparePopUp());
    UIManager::HideEnforceWindow(EnforceWindows::LevelPrepareWindow);
    MainMapCreator::GetLevelBtnFromUsingByLevelId(8)->BtnClick();
    EXPECT_TRUE(PreparePopUp()) << "the level button answers";
}

TEST_F(MainScreenTest, TheTapHintShowsAfterTenIdleSecondsWithNoPopUpAndATapHidesIt)
{
    Table(10);
    WriteBlock(0, 10);
    StandOn(4);
    Generate();
    UIManager::ShowWindow(UIWindows::MainWindow, {});
    StepFrames(2);
    ASSERT_TRUE(PreparePopUp());
    StepSeconds(11.0);
    Engine::GameObject* hint = Main()->TapHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->activeSelf()) << "never while a pop-up is open";

    UIManager::HideEnforceWindow(EnforceWindows::LevelPrepareWindow);
    StepFrames(2);
    EXPECT_TRUE(hint->activeSelf()) << "the idle time ran on while the pop-up was open";
    EXPECT_NEAR(hint->transform().position().y, MainMapCreator::GetCurLevelBtnPos(4).y, 1e-3);

    auto& pointer = Engine::PointerInput::Instance();
    // Press and release are injected with a frame between them, so each is handled in a frame of
    // its own.
    pointer.Inject({ Engine::PointerEvent::Kind::Press, { 5.f, 5.f }, Engine::PointerInput::kPrimary });
    StepFrames(1);
    pointer.Inject({ Engine::PointerEvent::Kind::Release, { 5.f, 5.f }, Engine::PointerInput::kPrimary });
    StepFrames(2);
    EXPECT_FALSE(hint->activeSelf());
    StepSeconds(9.5);
    EXPECT_FALSE(hint->activeSelf());
    StepSeconds(1.0);
    EXPECT_TRUE(hint->activeSelf());
}

// The key is already stored while the guide is still executing, so starting it once is enough to
// use it up. A second Init stands for another account, and the key makes the new guide stay
// waiting, which frees the prepare pop-up.
TEST_F(MainScreenTest, TheFreeGiftGuideRunsOncePerDeviceAndHoldsBackThePreparePopUp)
{
    GameDataModule::GameDataManager::CacheDataSet("ActivityDataSet",
        R"({"ActivityDataList": [{"id": 2, "activityName": "FreeGift", "unlockLevel": 1, "isOpen": true,
        "priority": 1, "activityType": 2}]})");
    GameDataModule::GameDataManager::CacheDataSet("GuideDataSet",
        R"({"GuideDataList": [{"id": 6001, "guideType": 601, "nextGuideId": 0, "params1": ["null"],
        "params2": ["null"], "params3": ["null"], "dialogContentKey": "null", "dialogWorldPosition": "0,0",
        "timeLimit": -1, "desc": "", "isRepeatTrigger": false}]})");
    Table(10);
    WriteBlock(0, 10);
    StandOn(4);
    Generate();
    GuideManager::Instance().Init();
    UIManager::ShowWindow(UIWindows::MainWindow, {});
    StepFrames(2);
    BaseGuide* guide = GuideManager::Instance().GetBaseGuideByID(6001);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->CurGuideState(), GuideState::Excuting);
    EXPECT_FALSE(PreparePopUp()) << "a running guide holds back the prepare pop-up";
    EXPECT_TRUE(
        Engine::PlayerPrefs::Instance().HasKey(ClickFreeGiftIconGuide::IS_LOOKED_Click_FREE_GIFT_ICON_GUIDE));

    // A fresh account on the same device: the key keeps the guide from starting again.
    GuideManager::Instance().Init();
    EXPECT_TRUE(UIManager::IsCanUIOperation()) << "the dropped guide took its shield";
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::OnCloseSignInWindow);
    // The guide is looked up again by id, since `guide` still points at the one dropped by the
    // second Init.
    EXPECT_EQ(GuideManager::Instance().GetBaseGuideByID(6001)->CurGuideState(), GuideState::WaitExcute);
    EXPECT_TRUE(PreparePopUp());
}

} // namespace
