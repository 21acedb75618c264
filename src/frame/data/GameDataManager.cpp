#include "frame/data/GameDataManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/io/Files.hpp"
#include "engine/json/JsonRecord.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "engine/routine/RoutineWaits.hpp"
#include "frame/data/GameDataVersion.hpp"
#include "frame/download/DownloadManager.hpp"
#include "frame/runtime/LogManager.hpp"

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace GameDataModule {

namespace {
constexpr const char* kJsonVersionKey = "JsonVersion";
constexpr const char* kRoutineTag = "GameDataManager";
enum class Source { Package, Cache, Server };

// The manager's state, per Runtime.
struct State {
    GameDataSettings settings;
    GameDataManager::Action loadDataFinish;
    GameDataManager::Action loadDataFailed;
    GameDataManager::NetErrorDialog netErrorDialog;
    std::optional<GameDataVersion> gameDataVersion;
    int targetVersion = 0;
    std::filesystem::path localSavePath;
    std::filesystem::path localVersionFilePath;
    std::string urlPath;
    bool dataIsReady = false;
    std::unordered_map<std::string, std::string> texts;
    std::vector<std::pair<std::string, bool>> loaded; // every listed table, in list order
    DataSetCache baseCache;
    ConstantData constantData;
    const NormalConstantDataSet* normalConstants = nullptr;
    NormalConstantDataSet emptyConstants;
    Source source = Source::Package;
    // Raised by every load and every retry: answers for an older round are dropped, so a file
    // that failed before a retry can neither fail the retry nor finish the load twice.
    int round = 0;
    bool dialogOpen = false;
    bool finished = false;
};

State& Current()
{
    return Engine::Service<State>();
}

void Fail();

// Reads a file in the next frame and hands its text on. Local files are small and read on the
// main thread, so a start-up takes the same frames on every machine.
Engine::Routine LocalRead(std::filesystem::path path, int round, std::function<void(std::string)> onText)
{
    auto nextFrame = Engine::NextFrame();
    co_await nextFrame;
    std::optional<std::string> text = Engine::Files::ReadText(path);
    if (round != Current().round)
        co_return;
    if (!text) {
        LogManager::LogError("cannot read " + path.string());
        Fail();
        co_return;
    }
    onText(std::move(*text));
}

void ReadLocal(const std::filesystem::path& path, std::function<void(std::string)> onText)
{
    Engine::RoutineScheduler::Instance().Start(
        LocalRead(path, Current().round, std::move(onText)), kRoutineTag);
}

// Downloads `fileName` of the server folder into the target's cache folder, then reads it.
void DownloadToCache(const std::string& fileName, std::function<void(std::string)> onText)
{
    State& state = Current();
    const int round = state.round;
    DownloadManager::Instance().Download(
        state.urlPath + fileName, state.localSavePath / fileName,
        [round, onText = std::move(onText)](const std::string& savedPath) {
            if (round == Current().round)
                ReadLocal(savedPath, onText);
        },
        [round](const std::string&) {
            if (round == Current().round)
                Fail();
        });
}

void CheckReady()
{
    State& state = Current();
    if (state.finished)
        return;
    for (const auto& [name, arrived] : state.loaded)
        if (!arrived)
            return;
    state.finished = true;

    // "JsonVersion" names the version whose tables the cache folder holds. A package load of a
    // server version (useLocalData) leaves the cache as it was.
    std::optional<int> held;
    if (state.source != Source::Package)
        held = state.targetVersion;
    else if (state.targetVersion == 0)
        held = 0;
    if (held) {
        auto& prefs = Engine::PlayerPrefs::Instance();
        const int previous = prefs.GetInt(kJsonVersionKey, 0);
        prefs.SetInt(kJsonVersionKey, *held);
        prefs.Save();
        const auto previousFolder = GameDataSettings::LocalSavePath() / std::to_string(previous);
        if (previous != *held && previousFolder != state.localSavePath)
            Engine::Files::DeleteFolder(previousFolder);
    }
    state.dataIsReady = true;
    if (state.loadDataFinish)
        state.loadDataFinish();
}

void OnTableText(const std::string& name, std::string text, Source from);

// A table from the server or the cache must read as a JSON object before it is taken: a broken
// one is never kept in the cache folder, so "JsonVersion" cannot come to vouch for it. A broken
// cached table is deleted and fetched again; a broken download fails like a failed transfer.
// A packaged table is taken as it is (its problems are logged when it is built).
bool Readable(const std::string& name, const std::string& text, Source from)
{
    State& state = Current();
    if (from == Source::Package)
        return true;
    const std::string fileName = name + ".json";
    const nlohmann::json document = Engine::Json::Parse(text, fileName);
    if (!document.is_discarded() && document.is_object())
        return true;
    if (!document.is_discarded())
        LogManager::LogError(fileName + ": not a JSON object");
    Engine::Files::DeleteFile(state.localSavePath / fileName);
    if (from == Source::Cache) {
        LogManager::LogError(fileName + ": the cached table does not read; fetching it again");
        DownloadToCache(
            fileName, [name](std::string again) { OnTableText(name, std::move(again), Source::Server); });
    } else {
        LogManager::LogError(fileName + ": the downloaded table does not read; not kept");
        Fail();
    }
    return false;
}

void OnTableText(const std::string& name, std::string text, Source from)
{
    State& state = Current();
    if (!Readable(name, text, from))
        return;
    GameDataManager::CacheDataSet(name, std::move(text));
    for (auto& [listed, arrived] : state.loaded)
        if (listed == name)
            arrived = true;
    CheckReady();
}

void FetchTables()
{
    State& state = Current();
    state.loaded.clear();
    for (const auto& [name, revision] : state.gameDataVersion->dataVersionDict)
        state.loaded.emplace_back(name, false);
    for (const auto& listed : state.gameDataVersion->dataVersionDict) {
        const std::string& name = listed.first;
        const std::string fileName = name + ".json";
        auto onText
            = [name, from = state.source](std::string text) { OnTableText(name, std::move(text), from); };
        switch (state.source) {
        case Source::Package:
            ReadLocal(GameDataSettings::PackagePath() / fileName, onText);
            break;
        case Source::Cache:
            ReadLocal(state.localSavePath / fileName, onText);
            break;
        case Source::Server:
            DownloadToCache(fileName, onText);
            break;
        }
    }
    CheckReady(); // a version file that lists no table
}

void OnVersionText(const std::string& text, const std::string& documentName)
{
    std::optional<GameDataVersion> version = GameDataVersion::Parse(text, documentName);
    if (!version) {
        Fail();
        return;
    }
    Current().gameDataVersion = std::move(version);
    FetchTables();
}

void DownloadVersionFile()
{
    const std::string fileName = Current().settings.VersionFileName;
    DownloadToCache(fileName, [fileName](std::string text) {
        LogManager::Log("DownloadVersionFileSuccess");
        OnVersionText(text, fileName);
    });
}

// The confirm of the network-error dialog: everything again from the server.
void Retry()
{
    State& state = Current();
    state.dialogOpen = false;
    ++state.round;
    state.source = Source::Server;
    Engine::Files::CreateFolder(state.localSavePath);
    if (state.gameDataVersion)
        FetchTables();
    else
        DownloadVersionFile();
}

void Fail()
{
    State& state = Current();
    if (state.loadDataFailed)
        state.loadDataFailed();
    if (state.dialogOpen)
        return; // one dialog, and so one retry, per round
    state.dialogOpen = true;
    Native::NetReqErrorArgs args;
    args.ContentTextKey = "NetErrorTryAgain_Content";
    args.ConfirmBtnAction = [] { Retry(); };
    if (state.netErrorDialog)
        state.netErrorDialog(args);
    else
        Engine::Debug::LogError("GameDataManager: no network-error dialog to offer the retry");
}

} // namespace

DataSetCache& GameDataManager::BaseCache()
{
    return Current().baseCache;
}

void GameDataManager::Init(GameDataSettings settings, Action loadDataFinish, Action loadDataFailed)
{
    State& state = Current();
    state.settings = std::move(settings);
    state.loadDataFinish = std::move(loadDataFinish);
    state.loadDataFailed = std::move(loadDataFailed);
    Engine::Files::CreateFolder(GameDataSettings::LocalSavePath());
}

void GameDataManager::SetAssetsURL(const std::string& url)
{
    Current().urlPath = url + "JsonDatas/";
}

void GameDataManager::SetNetErrorDialog(NetErrorDialog dialog)
{
    Current().netErrorDialog = std::move(dialog);
}

void GameDataManager::LoadDatas(int targetVersion)
{
    State& state = Current();
    ++state.round;
    state.finished = false;
    state.dataIsReady = false;
    state.dialogOpen = false;
    state.gameDataVersion.reset();
    state.loaded.clear();
    state.targetVersion = targetVersion;
    const int stored = Engine::PlayerPrefs::Instance().GetInt(kJsonVersionKey, 0);
    state.localSavePath = GameDataSettings::LocalSavePath() / std::to_string(targetVersion);
    state.localVersionFilePath = state.localSavePath / state.settings.VersionFileName;
    const std::string versionFile = state.settings.VersionFileName;

    if (targetVersion == 0 || state.settings.useLocalData) {
        LogManager::Log("加载本地随包数据资源，版本号：" + std::to_string(targetVersion));
        state.source = Source::Package;
        ReadLocal(GameDataSettings::PackagePath() / versionFile,
            [versionFile](std::string text) { OnVersionText(text, versionFile); });
    } else if (stored == targetVersion) {
        LogManager::Log("不需要更新数据文件，从本地缓存加载");
        LogManager::Log("Json数据缓存路径：" + state.localVersionFilePath.string());
        state.source = Source::Cache;
        ReadLocal(state.localVersionFilePath, [versionFile](std::string text) {
            LogManager::Log("LoadVersionFileSuccess");
            OnVersionText(text, versionFile);
        });
    } else {
        LogManager::Log("需要下载新版本数据文件，版本号：" + std::to_string(targetVersion));
        state.source = Source::Server;
        Engine::Files::CreateFolder(state.localSavePath);
        DownloadVersionFile();
    }
}

bool GameDataManager::DataIsReady()
{
    return Current().dataIsReady;
}

const std::string* GameDataManager::GetJsonFormatDataSet(const std::string& name)
{
    const auto& texts = Current().texts;
    auto it = texts.find(name);
    return it == texts.end() ? nullptr : &it->second;
}

void GameDataManager::CacheDataSet(const std::string& name, std::string jsonText)
{
    Current().texts.insert_or_assign(name, std::move(jsonText));
}

void GameDataManager::CacheBaseSets()
{
    State& state = Current();
    if (const ConstantData* row = GetBaseDataSet<ConstantDataSet>().GetConstantDataByID(1))
        state.constantData = *row;
    else
        Engine::Debug::LogError("ConstantDataSet: no row 1");
    state.normalConstants = &GetBaseDataSet<NormalConstantDataSet>();
}

void GameDataManager::ClearBaseDatas()
{
    State& state = Current();
    state.normalConstants = nullptr;
    state.baseCache.Clear();
}

const ConstantData& GameDataManager::GetConstantData()
{
    return Current().constantData;
}

const NormalConstantDataSet& GameDataManager::GetNormalConstantDataSet()
{
    const State& state = Current();
    return state.normalConstants ? *state.normalConstants : state.emptyConstants;
}

} // namespace GameDataModule
