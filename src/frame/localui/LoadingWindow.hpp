#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "frame/localui/BaseLoadStage.hpp"
#include "frame/localui/LocalBaseWindow.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine::UI {
class Canvas;
class CanvasScaler;
class Image;
class RectTransform;
class Text;
}

// The first screen of the game, a local window made once from "UIPrefabs/LoadingWindow": a
// background, a splash, and a progress bar with a status line that its nine loading stages drive
// while the start-up chain runs. The last stage's end closes (deactivates) it. Main thread only.
class LoadingWindow final : public LocalBaseWindow {
public:
    // Seconds each loading stage took, by stage name, in the order the stages first ended.
    struct LoadInfo {
        std::vector<std::pair<std::string, float>> entries;
        // Sets the seconds of `stage`, keeping its place when it has one.
        void Set(const std::string& stage, float seconds);
        // The seconds of `stage`, or none.
        const float* Find(const std::string& stage) const;
    };

    // The stage times of this run (one table per Runtime, kept when the window goes).
    static LoadInfo& LoadInfoDic();

    // The picture of the background: `spriteName` in the atlas under `atlasPath` (the template's
    // "backgroundAtlas" and "backgroundSprite"). Read at Init.
    void SetBackground(std::string atlasPath, std::string spriteName);
    // Called once by LocalUIManager when it has made the window: finds the template's parts, lets
    // the three canvases render with the interface camera, sets and adapts the background,
    // builds the nine stages and starts the first.
    void Init();
    // Sets the bar to `value` (0..1) and moves the decoration on its leading edge along.
    void ProgressChange(float value);
    // Shows the status line and the bar; called when the login is done.
    void StartLoading();
    void ShowLoading(bool show);
    void ShowProcessing(bool show);
    // Deactivates the window (LocalUIManager::HideLoadingWindow).
    void LoadFinish();

    // The bar and the status line (null before Init or when the template lacks them).
    Engine::UI::Image* ProgressBar() const { return ProgressBar_.Get(); }
    Engine::UI::Text* loadingText() const { return loadingText_.Get(); }

private:
    void ShowBackground();
    void SetBGAdapt();
    void BuildStages();

    std::string backgroundAtlas_;
    std::string backgroundSprite_;
    Engine::ObjectRef ProcessingObj;
    Engine::ObjectRef LoadingObj;
    Engine::ComponentRef<Engine::UI::Canvas> _backCanvas;
    Engine::ComponentRef<Engine::UI::CanvasScaler> backCanvasScaler;
    Engine::ComponentRef<Engine::UI::Text> loadingText_;
    Engine::ComponentRef<Engine::UI::Image> ProgressBar_;
    Engine::ComponentRef<Engine::UI::RectTransform> _progressEffect;
    std::vector<std::unique_ptr<BaseLoadStage>> stages_;
};
