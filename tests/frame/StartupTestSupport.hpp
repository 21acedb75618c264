#pragma once

// Fakes of the later subsystems for the start-up tests: a backend, the local windows, the asset
// side and the start-up information families, all writing what they are asked to one trace, and
// the packaged tables the chain reads.

#include "engine/bus/MessageBus.hpp"
#include "engine/invoke/Invoker.hpp"
#include "engine/reflect/TypeRegistry.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/events/Native/NetReqErrorArgs.hpp"
#include "frame/startup/IAnalyticsServices.hpp"
#include "frame/startup/IBackendServices.hpp"
#include "frame/startup/ILocalWindows.hpp"

#include "engine/core/Time.hpp"
#include "engine/loop/MainLoop.hpp"

#include <any>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace StartupTestSupport {

using Trace = std::vector<std::string>;

// Runs frames until `done` holds or 10 s of wall time have passed; the data manager reads its
// files on worker threads, so how many frames a load takes depends on the machine. True when done.
template <class Done> bool DriveUntil(Done done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        Engine::MainLoop::Instance().RunFrame(Engine::Time::kFixedDeltaTime);
        std::this_thread::yield();
    }
    return done();
}

// Whether a fake answers inside the call or in a later frame.
enum class Answer { AtOnce, Later };

inline void Reply(Answer answer, std::function<void()> reply)
{
    if (answer == Answer::AtOnce)
        reply();
    else
        Engine::Invoker::Instance().Invoke(0.1f, std::move(reply));
}

class FakeBackend final : public IBackendServices {
public:
    explicit FakeBackend(Trace& trace)
        : trace_(trace)
    {
    }

    void InitChannel(const std::string& bundleIdentifier, int) override
    {
        trace_.push_back("call:InitChannel " + bundleIdentifier);
    }
    std::string GetChannelID() override { return "test"; }
    void InitLogin() override { trace_.push_back("call:InitLogin"); }
    void AutoLogin(Action finish) override
    {
        trace_.push_back("call:AutoLogin");
        Reply(loginAnswer, std::move(finish));
    }
    void InitData() override { trace_.push_back("call:InitData"); }
    bool IsRegister() override { return isRegister; }
    int CurrentLevel() override { return currentLevel; }
    bool IsUserWhoNotCompletedFirstLevelAndLifeIsCompleted() override
    {
        return currentLevel <= 1 && life > 0;
    }
    void InitVersion(Action finish, Action, Action) override
    {
        trace_.push_back("call:InitVersion");
        Reply(versionAnswer, std::move(finish));
    }
    int JsonVersion() override { return 0; }
    int BundleVersion() override { return 3; }
    std::string AssetsURL() override { return "https://assets.test/"; }
    void InitNetwork() override { trace_.push_back("call:InitNetwork"); }
    void InitEnergy() override { trace_.push_back("call:InitEnergy"); }
    void InitBuff() override { trace_.push_back("call:InitBuff"); }
    int GetFailedCount(int) override { return 0; }
    int GetLevelStar(int) override { return 0; }
    const std::vector<LevelInfoData>& allLevelInfoList() override { return levels_; }
    bool HasBuff(int) override { return false; }
    void TakeBuff(int) override { }

    bool isRegister = false;
    int currentLevel = 1;
    int life = 5;
    Answer versionAnswer = Answer::AtOnce;
    Answer loginAnswer = Answer::AtOnce;

private:
    Trace& trace_;
    std::vector<LevelInfoData> levels_;
};

class FakeLocalWindows final : public ILocalWindows {
public:
    explicit FakeLocalWindows(Trace& trace)
        : trace_(trace)
    {
    }

    void Init() override { trace_.push_back("call:LocalUIManager.Init"); }
    void StartLoading() override { trace_.push_back("call:StartLoading"); }
    void ShowLocalWindow(LocalUIWindows key, std::any data) override
    {
        trace_.push_back("call:ShowLocalWindow " + std::to_string(static_cast<int>(key)));
        if (auto* args = std::any_cast<Native::NetReqErrorArgs>(&data))
            lastError = *args;
    }

    std::optional<Native::NetReqErrorArgs> lastError;

private:
    Trace& trace_;
};

class FakeAnalytics final : public IAnalyticsServices {
public:
    explicit FakeAnalytics(Trace& trace)
        : trace_(trace)
    {
    }

    void InitStatistics() override { trace_.push_back("call:InitStatistics"); }
    void InitAds() override { trace_.push_back("call:InitAds"); }
    void PreLoadAds() override { trace_.push_back("call:PreLoadAds"); }
    void ShowBannerAd(int id) override { trace_.push_back("call:ShowBannerAd " + std::to_string(id)); }
    std::optional<std::string> RemoteConfig(const std::string& key) override
    {
        return key == "LevelType" ? levelType : std::nullopt;
    }
    void EnterLevel(int, int, const std::map<int, std::string>&) override { }
    void ExitLevel(int, int, MatchCore::Statistics::LevelEndType, int,
        const std::vector<MatchCore::Statistics::LevelTargetInfo>&, int) override
    {
    }
    void UseItemInLevel(const std::string&, int, int, int,
        const std::vector<MatchCore::Statistics::LevelTargetInfo>&) override
    {
    }

    std::optional<std::string> levelType;

private:
    Trace& trace_;
};

// A request family registered under `className`: each of its two operations writes
// "call:<operation> <className>" and broadcasts `ackName` as `answer` says.
inline void RegisterFamily(Trace& trace, const std::string& className, const std::string& ackName,
    Answer answer = Answer::AtOnce, std::any payload = {})
{
    auto& registry = Engine::TypeRegistry::Instance();
    for (const char* operation : { "SendReq", "GetDefaultAck" }) {
        registry.RegisterStatic(className, operation,
            [&trace, className, ackName, answer, payload, operation](Engine::Arguments&) {
                trace.push_back(std::string("call:") + operation + " " + className);
                Reply(answer,
                    [ackName, payload] { Engine::MessageBus::Instance().Broadcast(ackName, payload); });
                return std::any();
            });
    }
}

// The packaged tables the chain reads: the request rows (className, ackName) and the constant
// "isNewUserDirectEnterLevel".
inline std::string RequestRows(const std::vector<std::pair<std::string, std::string>>& rows)
{
    std::string text = R"({"RequestInterfaceListDataList": [)";
    int id = 1;
    for (const auto& [className, ackName] : rows) {
        if (id > 1)
            text += ",";
        text += R"({"id": )" + std::to_string(id++) + R"(, "className": ")" + className + R"(", "ackName": ")"
            + ackName + R"("})";
    }
    return text + "]}";
}

inline std::string Constants(bool newUserDirectEnterLevel)
{
    return std::string(R"({"NormalConstantDataList": [
        {"id": 1, "key": "isNewUserDirectEnterLevel", "valuesList": [")")
        + (newUserDirectEnterLevel ? "1" : "0") + R"("]},
        {"id": 2, "key": "IsDebug", "valuesList": ["0"]}]})";
}

constexpr const char* kEmptyLevels = R"({"LevelDataList": []})";
constexpr const char* kEmptyPackages = R"({"PackageDataList": []})";
constexpr const char* kConstantRow = R"({"ConstantDataList": [{"id": 1}]})";

// The table files of a package, handed to `write(relativePath, text)`: the version file and the
// tables the start-up reads.
template <class Write>
void WritePackagedTables(
    Write&& write, const std::vector<std::pair<std::string, std::string>>& rows, bool newUserDirectEnterLevel)
{
    write(
        "JsonData/DataVersion.json", R"({"dataVersionDict": {"NormalConstantDataSet": 1, "ConstantDataSet": 1,
        "RequestInterfaceListDataSet": 1, "LevelDataSet": 1, "PackageDataSet": 1}, "gameDataVersion": 1})");
    write("JsonData/RequestInterfaceListDataSet.json", RequestRows(rows));
    write("JsonData/NormalConstantDataSet.json", Constants(newUserDirectEnterLevel));
    write("JsonData/ConstantDataSet.json", kConstantRow);
    write("JsonData/LevelDataSet.json", kEmptyLevels);
    write("JsonData/PackageDataSet.json", kEmptyPackages);
}

// The same texts stored straight into the data manager, with the constants kept as after a load.
inline void StoreTables(
    const std::vector<std::pair<std::string, std::string>>& rows, bool newUserDirectEnterLevel)
{
    WritePackagedTables(
        [](const std::string& path, const std::string& text) {
            const std::string name = path.substr(path.find('/') + 1, path.rfind('.') - path.find('/') - 1);
            GameDataModule::GameDataManager::CacheDataSet(name, text);
        },
        rows, newUserDirectEnterLevel);
    GameDataModule::GameDataManager::CacheBaseSets();
}

} // namespace StartupTestSupport
