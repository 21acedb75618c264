#pragma once

#include "engine/routine/Routine.hpp"
#include "frame/bundles/AssetBundleManifest.hpp"
#include "frame/bundles/AssetBundleSettings.hpp"
#include "frame/bundles/BundleCache.hpp"
#include "frame/bundles/BundlesVersionInfo.hpp"
#include "frame/bundles/DownloadBundleTask.hpp"
#include "frame/events/Native/NetReqErrorArgs.hpp"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Runtime;
class RoutineScheduler;
}

class AssetBundle;

// Keeps the game's asset bundles in the bundle cache (AssetBundleSettings::LocalSavePath), fetches
// the ones a version calls for, and opens bundles with their dependencies on request. The state
// belongs to the current Runtime; every operation is static. Main thread only.
//
// A base load (LoadBaseBundles) brings the bundles of the base stage and the manifest into the
// cache, from the package on a first start or from the version file the server offers, and then
// runs the base finish once: the finish action, the preference "BundleVersion", the game event
// DownLoadAssetFinsh, and the background load of the stage-1 bundles whose hash changed. At most
// MaxDownloadingCount bundles download at once, each tried MaxRetryTime times. A version file or
// bundle that cannot be had calls the failure action and opens the network-error dialog, whose
// confirm fetches the version file again and restarts the load that failed; the load itself waits.
// Names and hashes from version files become cache paths, so unusable ones are refused (see
// BundlesVersionInfo::Read).
class AssetBundleManager final {
public:
    using Action = std::function<void()>;
    using ProgressAction = std::function<void(float)>;
    using BundleAction = std::function<void(const std::shared_ptr<AssetBundle>&)>;
    // Opens the network-error dialog with these arguments (its confirm action is the retry).
    using NetErrorDialog = std::function<void(const Native::NetReqErrorArgs&)>;

    static constexpr const char* MANIFEST_BUNDLE = AssetBundleSettings::ManifestName;
    // The download routines run on the RoutineScheduler under this tag, so that leaving a level
    // (which stops the CoroutineManager's routines) does not strand a background load.
    static constexpr const char* kRoutineTag = "AssetBundleManager";

    explicit AssetBundleManager(Engine::Runtime& runtime);
    // Stops the download routines.
    ~AssetBundleManager();
    AssetBundleManager(const AssetBundleManager&) = delete;
    AssetBundleManager& operator=(const AssetBundleManager&) = delete;

    // Keeps the settings and the failure action (may be empty; called before the network-error
    // dialog opens), creates the cache folder and reads the local version file (none or an
    // unreadable one: empty). Called once by the start-up before any load.
    static void Init(AssetBundleSettings settings, Action downLoadFailedAction);
    // The asset server's root becomes `url` (AssetsRootUrl).
    static void SetAssetsUrl(const std::string& url);
    // Starts the base load for bundle version `targetVersion` (the client version record's). The
    // finish runs in this call when the cache already holds that version, else in a later frame.
    static void LoadBaseBundles(int targetVersion);
    // Fetches the bundles of stage `targetStage` that the online version file lists with a hash
    // the local one does not have. Does nothing while tasks still wait. Called by the base finish.
    static void LoadAdditionBundles(int targetStage);

    // The opened bundle `name` (lowercased), opening it and the bundles the manifest says it
    // needs from the cache when it is not open yet; null when it is not in the cache. Shared with
    // the caller; it stays open until Unload.
    static std::shared_ptr<AssetBundle> GetAssetBundle(std::string_view name);
    // Calls `callback` with the bundle: before this returns when GetAssetBundle finds it, else
    // right after the arrival that brings it and every bundle it needs into the cache. A name
    // that can never be a bundle is answered with null at once.
    static void GetAssetBundleAsync(std::string_view name, BundleAction callback);
    // Closes the bundle `keyName` (lowercased); assets taken from it live on with their holders.
    // A bundle marked Permanent in the local version file stays open (an error line says so); a
    // name that is not open is ignored.
    static void Unload(std::string_view keyName);

    // Called when the base load is done, before the event; the start-up step installs its finish.
    static void SetDownLoadFinishAction(Action action);
    // Called with the fraction (0 to 1) of the bundle that is downloading; the HTTP client
    // reports no partial progress, so it is 1 as each bundle arrives.
    static void SetDownLoadProgressChanged(ProgressAction action);
    // Installs who opens the network-error dialog; the start-up wires the local windows here.
    static void SetNetErrorDialog(NetErrorDialog dialog);

    // Tasks of the current load and how many have arrived; both 0 between loads.
    static int TotalCount();
    static int DownloadedCount();
    // The share of the current load that is done with `fraction` of the next bundle: 1 when the
    // load has no bundles (or none is running), never NaN.
    static float LoadProgress(float fraction);

private:
    using Task = std::shared_ptr<DownloadBundleTask>;

    static AssetBundleManager& Instance();

    void LoadFromPackage();
    void DownloadBaseFromServer();
    // Fetches the online version file into _onlineVersionInfo, then runs `then`.
    void FetchOnlineVersion(Action then);
    void BaseDownload(const BundlesVersionInfo& source, const std::string& basePath, Action restart);
    Task MakeTask(const std::string& name, const std::string& basePath, const BundlesVersionInfo& source,
        bool saveInfo) const;
    void StartQueue();
    void StartTasks();
    Engine::Routine DownloadRoutine(Task task);
    void TaskArrived(const Task& task);
    void Record(const DownloadBundleTask& task);
    bool LoadManifest();
    void ServeWaiting();
    void CheckStatus();
    void BaseFinish();
    void AdditionFinish();
    void ClearTasks();
    void Remove(const Task& task);
    void Fail(Action retry);
    std::shared_ptr<AssetBundle> Open(const std::string& name);

    Engine::RoutineScheduler& scheduler_;
    AssetBundleSettings _settings;
    BundleCache cache_;
    std::optional<AssetBundleManifest> _manifest;
    std::deque<Task> _waitingForStartTaskList;
    std::vector<Task> _downloadingTaskList;
    std::optional<BundlesVersionInfo> _onlineVersionInfo;
    BundlesVersionInfo _localVersionInfo;
    BundlesVersionInfo _packageVersionInfo;
    Action LoadFinishAction;
    // Starts the current load again from its version file; the network-error dialog's retry.
    Action restart_;
    std::map<std::string, std::shared_ptr<AssetBundle>, std::less<>> bundleDict;
    std::map<std::string, std::vector<BundleAction>, std::less<>> bundleLoadCallbackList;
    int _currentVersion = 0;
    int totalCount_ = 0;
    int downloadedCount_ = 0;
    bool baseFinished_ = false;
    bool dialogOpen_ = false; // one dialog, and so one retry, per failed round
    Action DownLoadFinishAction;
    ProgressAction DownLoadProgressChanged;
    Action DownLoadFailedAction;
    NetErrorDialog netErrorDialog_;
};
