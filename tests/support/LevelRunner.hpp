#pragma once

// A headless level runner: a fixture that plays whole levels through the level controller, with
// the game's shipped records, templates and tables, and a recording bridge in place of the
// hot-update layer.
//
//     class SwapTest : public LevelTest::LevelRunner {
//     protected:
//         SwapTest() : LevelRunner(MatchCore::RegisterPieceKinds) {}   // the kinds to play with
//     };
//     TEST_F(SwapTest, Cascades) {
//         MatchCore::Data::LevelAssetData level = LevelTest::AsciiLevel({
//             "R^ B^ R^",
//             "B  R  B ",
//             "R  B  R "}, 10);                       // rows as TestSupport::AsciiBoard, 10 moves
//         LevelTest::AddGoal(level, MatchCore::LevelTargetType::Red, 5);
//         Play(level);                                 // walks to Playing (the board settles first)
//         ...
//         StepUntil([] { return Core().IsFieldStatic(); });
//         EXPECT_TRUE(bridge.Opened(MatchCore::NativeEnforceWindows::EnforcePreFailedWindow));
//     }
//
// The bridge records every call the level flow makes to the layer and answers as the layer
// would: the pre-play pop-up enters FillEmpty, the "Completed" words report themselves hidden,
// a finish-level request is acknowledged (see FinishLevelReply). Answers run in the next frame's
// Update, after the call that asked for them has returned, as the real windows do. Everything
// steps on the engine clock; nothing waits on the wall clock.

#include "board/data/LevelAssetData.hpp"
#include "board/data/LevelTargetData.hpp"
#include "board/data/StartLevelData.hpp"
#include "board/level/CoreManager.hpp"
#include "board/level/NativeEnforceWindows.hpp"
#include "board/pool/BoardTemplateTypes.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/FrameHooks.hpp"
#include "engine/reflect/TypeRegistry.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/events/Native/GameEvent.hpp"

#include "engine/core/Runtime.hpp"
#include "support/EngineFixture.hpp"
#include "support/FieldTestSupport.hpp"

#include <nlohmann/json.hpp>

#include <any>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace LevelTest {

inline MatchCore::CoreManager& Core()
{
    return MatchCore::CoreManager::Instance();
}

// A one-board level from rows drawn as TestSupport::AsciiBoard reads them, with `limit` moves and a fixed
// seed.
inline MatchCore::Data::LevelAssetData AsciiLevel(const std::vector<std::string>& rows, int limit,
    MatchCore::FillType fill = MatchCore::FillType::FillEmpty, int seed = 7)
{
    MatchCore::Data::LevelAssetData level;
    level.Seed = seed;
    level.LimitValue = limit;
    level.Fields.push_back(TestSupport::AsciiBoard(rows, fill));
    return level;
}

// One more goal on board `field` of the level.
inline void AddGoal(
    MatchCore::Data::LevelAssetData& level, MatchCore::LevelTargetType kind, int count, std::size_t field = 0)
{
    level.Fields.at(field).LevelTargetDatas.push_back({ static_cast<int>(kind), count });
}

// The five colours as the test kind of BoardTest, with the plain shape rule: the match search
// finds groups (the fill avoids them), but no resolution action removes them.
inline void RegisterTestKinds()
{
    using BoardTest::TestFairy;
    using MatchCore::FairyType;
    MatchCore::EntityKindRegistry& registry = MatchCore::EntityKindRegistry::Instance();
    registry.Register<TestFairy<FairyType::Red>>("MatchCore.RedFairy");
    registry.Register<TestFairy<FairyType::Blue>>("MatchCore.BlueFairy");
    registry.Register<TestFairy<FairyType::Yellow>>("MatchCore.YellowFairy");
    registry.Register<TestFairy<FairyType::Purple>>("MatchCore.PurpleFairy");
    registry.Register<TestFairy<FairyType::Green>>("MatchCore.GreenFairy");
    registry.Register<TestFairy<FairyType::Bread>>("MatchCore.BreadFairy");
    BoardTest::RegisterPlainShapes();
}

// Whether the runner's bridge offers the layer's entries (Absent: a build without the layer).
enum class Bridge { Recording, Absent };

// Records the hot-update layer's entries that the level flow calls, and answers for the windows.
class RecordingBridge final {
public:
    struct Call {
        std::string type;
        std::string operation;
        Engine::Arguments args;
    };

    // How the finish-level request is answered: accepted (FinishLevelAck with the sent win flag,
    // then HideLoadingMask), refused by the server (HideLoadingMask only), or not at all.
    enum class FinishLevelReply { Accept, Refuse, None };

    // Registers a recording operation under each bridge name in the current Runtime's registry;
    // Absent registers nothing.
    explicit RecordingBridge(Bridge mode)
    {
        if (mode == Bridge::Absent)
            return;
        const std::vector<std::pair<std::string, std::string>> entries { { "HotfixModule.UIManager",
                                                                             "ShowWindow" },
            { "HotfixModule.UIManager", "ShowEnforceWindow" }, { "HotfixModule.UIManager", "ShowToast" },
            { "HotfixModule.UIManager", "Clear" }, { "HotfixModule.ItemDataManager", "LockItems" },
            { "HotfixModule.ItemDataManager", "UnlockItems" },
            { "HotfixModule.ItemDataManager", "SendUseItemMessage" },
            { "HotfixModule.LevelMaskManager", "ShowItemInfoOnMaskUI" },
            { "HotfixModule.LevelMaskManager", "HideItemInfoOnMaskUI" }, { "StartLevelEvent", "SendEvent" },
            { "FinishLevelEvent", "SendEvent" }, { "StopBuffEvent", "SendEvent" } };
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        for (const auto& [type, operation] : entries)
            registry.RegisterStatic(
                type, operation, [this, type = type, operation = operation](Engine::Arguments& args) {
                    calls.push_back({ type, operation, args });
                    Answer(calls.back());
                    return std::any();
                });
        hook_ = Engine::FrameHooks::Instance().Add(Engine::FramePhase::Update, 0, [this] { RunAnswers(); });
    }
    ~RecordingBridge() { Engine::FrameHooks::Instance().Remove(hook_); }
    RecordingBridge(const RecordingBridge&) = delete;
    RecordingBridge& operator=(const RecordingBridge&) = delete;

    // How many calls of `type`.`operation` were made.
    std::size_t Count(std::string_view type, std::string_view operation) const
    {
        std::size_t count = 0;
        for (const Call& call : calls)
            count += call.type == type && call.operation == operation ? 1 : 0;
        return count;
    }
    // The arguments of the last call of `type`.`operation`; null when there was none.
    const Engine::Arguments* LastArgs(std::string_view type, std::string_view operation) const
    {
        for (auto call = calls.rbegin(); call != calls.rend(); ++call)
            if (call->type == type && call->operation == operation)
                return &call->args;
        return nullptr;
    }
    // The pop-ups opened, in order.
    std::vector<MatchCore::NativeEnforceWindows> Windows() const
    {
        std::vector<MatchCore::NativeEnforceWindows> windows;
        for (const Call& call : calls)
            if (call.operation == "ShowEnforceWindow")
                windows.push_back(
                    static_cast<MatchCore::NativeEnforceWindows>(std::any_cast<int>(call.args.at(0))));
        return windows;
    }
    bool Opened(MatchCore::NativeEnforceWindows window) const
    {
        const std::vector<MatchCore::NativeEnforceWindows> windows = Windows();
        return std::find(windows.begin(), windows.end(), window) != windows.end();
    }
    // The data the last opening of `window` carried; an empty box when it never opened.
    std::any WindowData(MatchCore::NativeEnforceWindows window) const
    {
        for (auto call = calls.rbegin(); call != calls.rend(); ++call)
            if (call->operation == "ShowEnforceWindow"
                && std::any_cast<int>(call->args.at(0)) == static_cast<int>(window))
                return call->args.at(1);
        return {};
    }

    std::vector<Call> calls;
    // Answers the pre-play pop-up (FillEmpty) and the "Completed" words (hidden) as the windows do.
    bool playWindows = true;
    FinishLevelReply finishLevelReply = FinishLevelReply::Accept;

private:
    void Answer(const Call& call)
    {
        using MatchCore::NativeEnforceWindows;
        if (call.operation == "ShowEnforceWindow" && playWindows) {
            const auto window = static_cast<NativeEnforceWindows>(std::any_cast<int>(call.args.at(0)));
            if (window == NativeEnforceWindows::EnforcePrePlayWindow)
                answers_.push_back([] { Core().ChangeGameState(MatchCore::GameState::FillEmpty); });
            if (window == NativeEnforceWindows::EnforcePopupWordsWindow)
                answers_.push_back([] {
                    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::PopupWordsWindowOnHide, true);
                });
        }
        if (call.type == "FinishLevelEvent" && finishLevelReply != FinishLevelReply::None) {
            const bool isWin = std::any_cast<bool>(call.args.at(3));
            const bool accept = finishLevelReply == FinishLevelReply::Accept;
            answers_.push_back([isWin, accept] {
                Engine::MessageBus& bus = Engine::MessageBus::Instance();
                if (accept)
                    bus.Broadcast(Native::GameEvent::FinishLevelAck, isWin);
                bus.Broadcast(Native::GameEvent::HideLoadingMask);
            });
        }
    }

    void RunAnswers()
    {
        std::deque<std::function<void()>> due;
        due.swap(answers_);
        for (const auto& answer : due)
            answer();
    }

    std::deque<std::function<void()>> answers_;
    Engine::FrameHooks::HookId hook_ = 0;
};

// The fixture: a fresh engine over a copy of the shipped assets (so that tests can add level
// files), the data tables cached, the board's template types and the given piece kinds
// registered, the level controller initialised and the recording bridge in place.
class LevelRunner : public TestSupport::EngineFixture {
protected:
    // `registerKinds` registers the entity kinds the levels are played with.
    explicit LevelRunner(std::function<void()> registerKinds = RegisterTestKinds,
        Bridge mode = Bridge::Recording, bool headless = true)
        : EngineFixture(TestSupport::TempAssets::Yes, headless)
        , bridge(mode)
    {
        const std::filesystem::path shipped(Engine::ShippedAssetsDir());
        for (const auto& entry : std::filesystem::directory_iterator(shipped))
            if (entry.path().filename() != "Audio")
                std::filesystem::copy(entry.path(), assetsDir() / entry.path().filename(),
                    std::filesystem::copy_options::recursive);
        for (const auto& entry : std::filesystem::directory_iterator(shipped / "JsonData")) {
            const std::string name = entry.path().stem().string();
            if (name == "LevelDataSet")
                levelTable_ = nlohmann::json::parse(ReadText(entry.path()));
            else if (name != "DataVersion")
                GameDataModule::GameDataManager::CacheDataSet(name, ReadText(entry.path()));
        }
        CacheLevelTable();
        GameDataModule::GameDataManager::CacheBaseSets();
        MatchCore::RegisterBoardTemplateTypes(Engine::ComponentFactory::Instance());
        registerKinds();
        Core().Init({});
    }

    void TearDown() override
    {
        Core().ClearLevel();
        EngineFixture::TearDown();
    }

    // Writes `level` as a level file and adds it to the level table (asset id = level id =
    // `levelID`, with the further fields of `row`); the id to hand to Start. Add every level
    // before the first Start: the table is built once, on its first use.
    int AddLevel(MatchCore::Data::LevelAssetData level, int levelID = kFirstTestLevel,
        nlohmann::json row = nlohmann::json::object())
    {
        level.LevelID = levelID;
        WriteAsset("MatchCoreJsonDatas/Level/Level_" + std::to_string(levelID) + ".json",
            nlohmann::json(level).dump());
        row["id"] = levelID;
        row["levelAssetId"] = levelID;
        levelTable_["LevelDataList"].push_back(row);
        CacheLevelTable();
        return levelID;
    }

    // InitLevel and StartLevel of `levelID` as the level scene does, with `preItems`.
    void Start(int levelID, std::map<int, MatchCore::ItemEffectType> preItems = {})
    {
        MatchCore::StartLevelData data;
        data.LevelID = levelID;
        data.PreItemDict = std::move(preItems);
        Core().InitLevel(&data);
        Core().StartLevel();
    }

    // Start, then steps until the level is Playing (at most `maxSeconds` of game time); false
    // when it did not get there.
    bool Play(int levelID, double maxSeconds = 30.0)
    {
        Start(levelID);
        return StepUntil([] { return Core().GameIsPlaying(); }, maxSeconds);
    }
    bool Play(const MatchCore::Data::LevelAssetData& level, double maxSeconds = 30.0)
    {
        return Play(AddLevel(level), maxSeconds);
    }

    // Physics steps (one frame each) until `done` holds, at most `maxSeconds`; whether it held.
    bool StepUntil(const std::function<bool()>& done, double maxSeconds = 30.0)
    {
        const int maxFrames = static_cast<int>(maxSeconds / Engine::Time::kFixedDeltaTime);
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done())
                return true;
            StepFrames(1);
        }
        return done();
    }

    // The board in play drawn as rows (TestSupport::Draw).
    static std::vector<std::string> Board() { return TestSupport::Draw(*Core().CurrentField()); }

    static constexpr int kFirstTestLevel = 9001;

    RecordingBridge bridge;

private:
    static std::string ReadText(const std::filesystem::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    void CacheLevelTable()
    {
        GameDataModule::GameDataManager::CacheDataSet("LevelDataSet", levelTable_.dump());
    }

    nlohmann::json levelTable_;
};

} // namespace LevelTest
