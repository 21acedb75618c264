#pragma once

#include "frame/localui/BaseLoadStage.hpp"

// The stage of the asset bundles: it follows the bundle manager's download progress and ends when
// the base bundles are in (DownLoadAssetFinsh). Without bundles nothing ends it, and the next
// stage's event carries the chain on.
class DownLoadAssetStage final : public BaseLoadStage {
public:
    // Listens for DownLoadAssetFinsh and installs SetProgress as the bundle manager's progress
    // callback.
    explicit DownLoadAssetStage(BaseLoadStage* previousStage);
    ~DownLoadAssetStage() override;

    // The base start, the login step GameStep_login_check_bundle and "Detect resource updates".
    void StartExcute() override;
    // `progress`: the fraction (0..1) of the bundle downloading. Until a download shows, the line
    // says the bundles are being checked; then it counts them and the bar shows the whole load.
    void SetProgress(float progress);

private:
    void DownAssetsFinish();

    bool downloadSeen_ = false;
    bool installed_ = false;
};
