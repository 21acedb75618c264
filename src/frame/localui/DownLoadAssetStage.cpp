#include "frame/localui/DownLoadAssetStage.hpp"

#include "engine/core/Runtime.hpp"
#include "frame/bundles/AssetBundleManager.hpp"
#include "frame/events/Native/GameEvent.hpp"

#include <string>

DownLoadAssetStage::DownLoadAssetStage(BaseLoadStage* previousStage)
    : BaseLoadStage(previousStage, "DownLoadAssetStage")
{
    Listen(Native::GameEvent::DownLoadAssetFinsh, [this](const std::any&) { DownAssetsFinish(); });
    AssetBundleManager::SetDownLoadProgressChanged([this](float progress) { SetProgress(progress); });
    installed_ = true;
}

DownLoadAssetStage::~DownLoadAssetStage()
{
    if (installed_ && Engine::Runtime::Exists() && Engine::Runtime::Current().Has<AssetBundleManager>())
        AssetBundleManager::SetDownLoadProgressChanged({});
}

void DownLoadAssetStage::StartExcute()
{
    BaseLoadStage::StartExcute();
    ReportStep(&ILoginStepAnalytics::GameStep_login_check_bundle);
    SetProgressText("Detect resource updates");
}

void DownLoadAssetStage::SetProgress(float progress)
{
    if (progress != 0.f)
        downloadSeen_ = true;
    if (!downloadSeen_) {
        SetProgressText("Detect resource updates");
        return;
    }
    SetProgressText("Download progress" + std::to_string(static_cast<int>(progress * 100.f)) + "%("
        + std::to_string(AssetBundleManager::DownloadedCount()) + "/"
        + std::to_string(AssetBundleManager::TotalCount()) + ")");
    ChangeProgress(AssetBundleManager::LoadProgress(progress));
}

void DownLoadAssetStage::DownAssetsFinish()
{
    AssetBundleManager::SetDownLoadProgressChanged({});
    installed_ = false;
    OnStageEvent();
}
