#include "frame/bundles/AssetBundleManager.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/io/Files.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "frame/bundles/AssetBundle.hpp"
#include "frame/bundles/BundleChecksum.hpp"
#include "frame/bundles/BundleName.hpp"
#include "frame/download/DownloadManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/runtime/LogManager.hpp"

#include <algorithm>

namespace {

constexpr const char* kVersionKey = "BundleVersion";

std::filesystem::path LocalVersionFile(const AssetBundleSettings& settings)
{
    return AssetBundleSettings::LocalSavePath() / settings.VersionFileName;
}

// The text at `address`: through the download queue for the network, else read from this machine.
void FetchText(const std::string& address, std::function<void(const std::string&)> success,
    std::function<void(const std::string&)> fail)
{
    if (address.starts_with("http://") || address.starts_with("https://")) {
        DownloadManager::Instance().Download(address, std::move(success), std::move(fail));
        return;
    }
    if (std::optional<std::string> text = Engine::Files::ReadText(address)) {
        success(*text);
        return;
    }
    LogManager::LogError("Cannot read " + address);
    fail(address);
}

} // namespace

AssetBundleManager::AssetBundleManager(Engine::Runtime& runtime)
    : scheduler_(runtime.Get<Engine::RoutineScheduler>())
    , cache_(AssetBundleSettings::LocalSavePath())
{
    // Made first so that it outlives the transfers the download routines hold.
    runtime.Get<Engine::HttpClient>();
}

AssetBundleManager::~AssetBundleManager()
{
    scheduler_.KillTag(kRoutineTag);
}

AssetBundleManager& AssetBundleManager::Instance()
{
    return Engine::Service<AssetBundleManager>();
}

void AssetBundleManager::Init(AssetBundleSettings settings, Action downLoadFailedAction)
{
    AssetBundleManager& self = Instance();
    self._settings = std::move(settings);
    self.DownLoadFailedAction = std::move(downLoadFailedAction);
    const std::filesystem::path root = AssetBundleSettings::LocalSavePath();
    LogManager::Log("BundleCachePath: " + root.string());
    Engine::Files::CreateFolder(root);

    const std::filesystem::path file = LocalVersionFile(self._settings);
    self._localVersionInfo = {};
    if (std::optional<std::string> text = Engine::Files::ReadText(file)) {
        if (std::optional<BundlesVersionInfo> info = BundlesVersionInfo::Read(*text, file.string()))
            self._localVersionInfo = std::move(*info);
        LogManager::Log("获取本地资源版本信息,版本号:  " + self._localVersionInfo.version);
    }
}

void AssetBundleManager::SetAssetsUrl(const std::string& url)
{
    Instance()._settings.AssetsRootUrl = url;
}

void AssetBundleManager::LoadBaseBundles(int targetVersion)
{
    AssetBundleManager& self = Instance();
    self._currentVersion = targetVersion;
    self.baseFinished_ = false;
    self._onlineVersionInfo.reset();
    Engine::PlayerPrefs& prefs = Engine::PlayerPrefs::Instance();
    if (targetVersion == 0 && !prefs.HasKey(kVersionKey)) {
        LogManager::Log("游戏第一次启动，加载随包资源");
        self.LoadFromPackage();
        return;
    }
    if (targetVersion == prefs.GetInt(kVersionKey, 0)) {
        LogManager::Log("本地已缓存资源，直接进入游戏");
        // Without the manifest no bundle would open with its dependencies.
        if (self.LoadManifest()) {
            self.BaseFinish();
            return;
        }
        LogManager::LogWarning("The cached bundles have no manifest; fetching them again");
    }
    self.DownloadBaseFromServer();
}

void AssetBundleManager::DownloadBaseFromServer()
{
    LogManager::Log("下载网络最新资源版本信息");
    FetchOnlineVersion([this] {
        BaseDownload(*_onlineVersionInfo, _settings.UrlPath(), [this] { DownloadBaseFromServer(); });
    });
}

void AssetBundleManager::LoadFromPackage()
{
    const std::string address = AssetBundleSettings::PackagePath() + _settings.VersionFileName;
    // The package is part of the game, but a load that cannot start must not leave start-up
    // waiting without a word: a failed read fails the load like a failed download.
    FetchText(
        address,
        [this, address](const std::string& text) {
            std::optional<BundlesVersionInfo> info = BundlesVersionInfo::Read(text, address);
            if (!info) {
                Fail([this] { LoadFromPackage(); });
                return;
            }
            _packageVersionInfo = std::move(*info);
            BaseDownload(
                _packageVersionInfo, AssetBundleSettings::PackagePath(), [this] { LoadFromPackage(); });
        },
        [this](const std::string&) { Fail([this] { LoadFromPackage(); }); });
}

void AssetBundleManager::FetchOnlineVersion(Action then)
{
    const std::string address = _settings.UrlPath() + _settings.VersionFileName;
    const auto failed = [this, address, then] {
        Fail([this, address, then] {
            LogManager::Log("开始重新下载地址：" + address + " 的bundle");
            FetchOnlineVersion(then);
        });
    };
    FetchText(
        address,
        [this, address, then, failed](const std::string& text) {
            std::optional<BundlesVersionInfo> info = BundlesVersionInfo::Read(text, address);
            if (!info) {
                failed();
                return;
            }
            _onlineVersionInfo = std::move(*info);
            then();
        },
        [failed](const std::string&) { failed(); });
}

void AssetBundleManager::BaseDownload(
    const BundlesVersionInfo& source, const std::string& basePath, Action restart)
{
    ClearTasks();
    _waitingForStartTaskList.push_back(MakeTask(MANIFEST_BUNDLE, basePath, source, false));
    for (const auto& [name, info] : source.bundleInfos) {
        if (info.LoadStage != _settings.OriginLoadStage || name == MANIFEST_BUNDLE)
            continue;
        LogManager::Log("加载Bundle: " + name);
        _waitingForStartTaskList.push_back(MakeTask(name, basePath, source, true));
    }
    LoadFinishAction = [this] { BaseFinish(); };
    restart_ = std::move(restart);
    StartQueue();
}

AssetBundleManager::Task AssetBundleManager::MakeTask(const std::string& name, const std::string& basePath,
    const BundlesVersionInfo& source, bool saveInfo) const
{
    auto task = std::make_shared<DownloadBundleTask>();
    task->BundleName = BundleName::Lower(name);
    task->BundlePath = basePath + task->BundleName;
    task->CRC = source.GetBundleCRC(task->BundleName);
    // The manifest is always kept under the zero hash, where LoadManifest looks for it; its CRC
    // tells whether the cached one is current.
    task->Hash = saveInfo ? source.GetBundleHash(task->BundleName) : std::string(BundleChecksum::kZeroHash);
    task->TimeOut = _settings.TimeOut;
    task->SaveInfo = saveInfo;
    if (const BundleInfo* info = source.Find(task->BundleName))
        task->BundleInfo = *info;
    return task;
}

void AssetBundleManager::StartQueue()
{
    totalCount_ = static_cast<int>(_waitingForStartTaskList.size());
    if (totalCount_ == 0)
        CheckStatus();
    else
        StartTasks();
}

void AssetBundleManager::StartTasks()
{
    while (static_cast<int>(_downloadingTaskList.size()) < _settings.MaxDownloadingCount
        && !_waitingForStartTaskList.empty()) {
        Task task = std::move(_waitingForStartTaskList.front());
        _waitingForStartTaskList.pop_front();
        _downloadingTaskList.push_back(task);
        task->Status = TaskStatus::Downloading;
        LogManager::LogError("正在下载：" + task->BundleName);
        task->routine = scheduler_.Start(DownloadRoutine(task), kRoutineTag);
    }
}

Engine::Routine AssetBundleManager::DownloadRoutine(Task task)
{
    for (;;) {
        LogManager::Log("Start Download：" + task->BundlePath);
        // Named, not temporaries: g++ 12 may destroy a temporary of a looping co_await twice.
        BundleCache::Request request { task->BundlePath, task->BundleName, task->Hash, task->CRC,
            static_cast<double>(task->TimeOut), [this](float received) {
                if (ProgressAction progress = DownLoadProgressChanged)
                    progress(received);
            } };
        std::string error;
        Engine::Routine download = cache_.Download(std::move(request), error);
        co_await std::move(download);
        if (error.empty())
            break;
        LogManager::LogError(error + " ，下载失败：" + task->BundlePath);
        if (++task->RetryTime < _settings.MaxRetryTime)
            continue;
        Remove(task);
        Fail(restart_);
        // The rest go on, so that a retry finds them in the cache.
        StartTasks();
        co_return;
    }
    TaskArrived(task);
}

void AssetBundleManager::TaskArrived(const Task& task)
{
    if (ProgressAction progress = DownLoadProgressChanged)
        progress(1.f);
    LogManager::Log("DownLoad bundle Success!" + task->BundleName);
    task->Status = TaskStatus::Downloaded;
    ++downloadedCount_;
    Remove(task);
    if (task->SaveInfo)
        Record(*task);
    if (task->BundleName == MANIFEST_BUNDLE)
        LoadManifest();
    ServeWaiting();
    CheckStatus();
}

void AssetBundleManager::Record(const DownloadBundleTask& task)
{
    if (!task.BundleInfo)
        return;
    _localVersionInfo.bundleInfos.insert_or_assign(task.BundleName, *task.BundleInfo);
    Engine::Files::WriteTextAtomic(LocalVersionFile(_settings), _localVersionInfo.ToJson());
}

bool AssetBundleManager::LoadManifest()
{
    const std::filesystem::path path
        = AssetBundleSettings::LocalSavePath() / MANIFEST_BUNDLE / BundleChecksum::kZeroHash / "__data";
    LogManager::Log("Load Bundle: " + path.string());
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored))
        return false;
    std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(MANIFEST_BUNDLE, path);
    if (!bundle)
        return false;
    std::optional<AssetBundleManifest> manifest = AssetBundleManifest::FromBundle(*bundle);
    if (!manifest)
        return false;
    _manifest = std::move(*manifest);
    return true;
}

void AssetBundleManager::ServeWaiting()
{
    // Served before the manifest is in, a bundle would open without its dependencies.
    if (!_manifest)
        return;
    std::vector<std::string> names;
    for (const auto& entry : bundleLoadCallbackList)
        names.push_back(entry.first);
    for (const std::string& name : names) {
        const std::vector<std::string> dependencies = _manifest->GetAllDependencies(name);
        const bool dependenciesOpen = std::all_of(dependencies.begin(), dependencies.end(),
            [this](const std::string& dependency) { return Open(dependency) != nullptr; });
        if (!dependenciesOpen) {
            LogManager::Log("依赖未下载/加载完成");
            continue;
        }
        std::shared_ptr<AssetBundle> bundle = Open(BundleName::Lower(name));
        if (!bundle) {
            LogManager::Log(name + "未下载/加载完成");
            continue;
        }
        auto it = bundleLoadCallbackList.find(name);
        if (it == bundleLoadCallbackList.end()) {
            LogManager::Log("bundleLoadCallbackList不存在" + name);
            continue;
        }
        // Taken out first: an action may ask for the same bundle again.
        std::vector<BundleAction> actions = std::move(it->second);
        bundleLoadCallbackList.erase(it);
        for (const BundleAction& action : actions)
            action(bundle);
    }
}

void AssetBundleManager::CheckStatus()
{
    LogManager::Log(std::to_string(downloadedCount_));
    LogManager::Log(std::to_string(totalCount_));
    if (downloadedCount_ == totalCount_) {
        if (Action finish = LoadFinishAction)
            finish();
    } else {
        StartTasks();
    }
}

void AssetBundleManager::BaseFinish()
{
    if (baseFinished_)
        return;
    baseFinished_ = true;
    ClearTasks();
    if (Action finish = DownLoadFinishAction)
        finish();
    LogManager::Log("Download Base Bundle Success Finish");
    Engine::PlayerPrefs& prefs = Engine::PlayerPrefs::Instance();
    prefs.SetInt(kVersionKey, _currentVersion);
    prefs.Save();
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::DownLoadAssetFinsh);
    if (_onlineVersionInfo)
        LoadAdditionBundles(1);
    else
        FetchOnlineVersion([] { LoadAdditionBundles(1); });
}

void AssetBundleManager::LoadAdditionBundles(int targetStage)
{
    AssetBundleManager& self = Instance();
    if (!self._waitingForStartTaskList.empty()) {
        LogManager::Log("Some Bundle Task Not Finished！");
        return;
    }
    if (!self._onlineVersionInfo) {
        LogManager::LogError(
            "No online bundle version file to load stage " + std::to_string(targetStage) + " from");
        return;
    }
    self.DownLoadFinishAction = nullptr;
    self.ClearTasks();
    const std::string basePath = self._settings.UrlPath();
    for (const auto& [name, info] : self._onlineVersionInfo->bundleInfos) {
        if (info.LoadStage != targetStage || name == MANIFEST_BUNDLE)
            continue;
        const BundleInfo* local = self._localVersionInfo.Find(name);
        if (local && local->Hash == info.Hash)
            continue;
        LogManager::Log("下载Bundle: " + name);
        self._waitingForStartTaskList.push_back(
            self.MakeTask(name, basePath, *self._onlineVersionInfo, true));
    }
    self.LoadFinishAction = [&self] { self.AdditionFinish(); };
    self.restart_ = [&self, targetStage] {
        self.FetchOnlineVersion([targetStage] { LoadAdditionBundles(targetStage); });
    };
    self.StartQueue();
}

void AssetBundleManager::AdditionFinish()
{
    ClearTasks();
    LogManager::Log("Addition Download Bundle Success Finish");
}

void AssetBundleManager::ClearTasks()
{
    for (const Task& task : _downloadingTaskList)
        scheduler_.Stop(task->routine);
    _waitingForStartTaskList.clear();
    _downloadingTaskList.clear();
    totalCount_ = 0;
    downloadedCount_ = 0;
}

void AssetBundleManager::Remove(const Task& task)
{
    std::erase(_downloadingTaskList, task);
}

void AssetBundleManager::Fail(Action retry)
{
    if (dialogOpen_) {
        LogManager::LogError("Asset bundles: another failure while the network-error dialog is open");
        return;
    }
    dialogOpen_ = true;
    if (Action failed = DownLoadFailedAction)
        failed();
    Native::NetReqErrorArgs args;
    args.ContentTextKey = "NetErrorTryAgain_Content";
    args.ConfirmBtnAction = [this, retry = std::move(retry)] {
        dialogOpen_ = false;
        if (retry)
            retry();
    };
    args.CloseBtnAction = [this] { dialogOpen_ = false; };
    if (netErrorDialog_)
        netErrorDialog_(args);
    else
        LogManager::LogError("Asset bundles: no network-error dialog to offer the retry");
}

std::shared_ptr<AssetBundle> AssetBundleManager::GetAssetBundle(std::string_view name)
{
    return Instance().Open(BundleName::Lower(name));
}

std::shared_ptr<AssetBundle> AssetBundleManager::Open(const std::string& name)
{
    if (auto it = bundleDict.find(name); it != bundleDict.end())
        return it->second;
    const BundleInfo* info = _localVersionInfo.Find(name);
    const std::optional<std::filesystem::path> path
        = cache_.PathOf(name, info ? std::string_view(info->Hash) : BundleChecksum::kZeroHash);
    std::error_code ignored;
    if (!path || !std::filesystem::is_regular_file(*path, ignored))
        return nullptr;
    std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(name, *path);
    if (!bundle)
        return nullptr;
    // Listed before its dependencies open, so that a dependency cycle ends here.
    bundleDict.emplace(name, bundle);
    if (!_manifest) {
        LogManager::Log("Manifest Does not exist");
        return bundle;
    }
    for (const std::string& dependency : _manifest->GetAllDependencies(name)) {
        LogManager::Log(name + "需要加载依赖：" + dependency);
        Open(dependency);
    }
    return bundle;
}

void AssetBundleManager::GetAssetBundleAsync(std::string_view name, BundleAction callback)
{
    if (std::shared_ptr<AssetBundle> bundle = GetAssetBundle(name)) {
        callback(bundle);
        return;
    }
    if (!BundleName::IsValid(BundleName::Lower(name))) {
        callback(nullptr);
        return;
    }
    Instance().bundleLoadCallbackList[std::string(name)].push_back(std::move(callback));
}

void AssetBundleManager::Unload(std::string_view keyName)
{
    AssetBundleManager& self = Instance();
    const std::string name = BundleName::Lower(keyName);
    auto it = self.bundleDict.find(name);
    if (it == self.bundleDict.end())
        return;
    if (const BundleInfo* info = self._localVersionInfo.Find(name); info && info->Permanent) {
        LogManager::LogError("不必卸载常驻Bundle：" + name);
        return;
    }
    self.bundleDict.erase(it);
}

void AssetBundleManager::SetDownLoadFinishAction(Action action)
{
    Instance().DownLoadFinishAction = std::move(action);
}

void AssetBundleManager::SetDownLoadProgressChanged(ProgressAction action)
{
    Instance().DownLoadProgressChanged = std::move(action);
}

void AssetBundleManager::SetNetErrorDialog(NetErrorDialog dialog)
{
    Instance().netErrorDialog_ = std::move(dialog);
}

int AssetBundleManager::TotalCount()
{
    return Instance().totalCount_;
}

int AssetBundleManager::DownloadedCount()
{
    return Instance().downloadedCount_;
}

float AssetBundleManager::LoadProgress(float fraction)
{
    const AssetBundleManager& self = Instance();
    if (self.totalCount_ <= 0)
        return 1.f;
    const float done
        = (static_cast<float>(self.downloadedCount_) + fraction) / static_cast<float>(self.totalCount_);
    return std::clamp(done, 0.f, 1.f);
}
