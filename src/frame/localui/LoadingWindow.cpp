#include "frame/localui/LoadingWindow.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/localui/CheckEnterLevelImmediatly.hpp"
#include "frame/localui/DownLoadAssetStage.hpp"
#include "frame/localui/EventLoadStage.hpp"
#include "frame/localui/GenMapStage.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/runtime/LogManager.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Taller than this (height / width), the background follows the screen's height.
constexpr float kTallScreen = 16.f / 9.f;

// Names of the template's parts.
constexpr const char* kBackCanvas = "_BackCanvas";
constexpr const char* kMiddleCanvas = "_MiddleCanvas";
constexpr const char* kFrontCanvas = "_FrontCanvas";
constexpr const char* kBGImg = "_BGImg";
constexpr const char* kProcessingObj = "ProcessingObj";
constexpr const char* kLoadingObj = "LoadingObj";
constexpr const char* kProgressBar = "ProgressBar";
constexpr const char* kProgressEffect = "_progressEffect";
constexpr const char* kLoadingText = "loadingText";

} // namespace

void LoadingWindow::LoadInfo::Set(const std::string& stage, float seconds)
{
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == stage; });
    if (it != entries.end())
        it->second = seconds;
    else
        entries.emplace_back(stage, seconds);
}

const float* LoadingWindow::LoadInfo::Find(const std::string& stage) const
{
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == stage; });
    return it != entries.end() ? &it->second : nullptr;
}

LoadingWindow::LoadInfo& LoadingWindow::LoadInfoDic()
{
    return Engine::Service<LoadInfo>();
}

void LoadingWindow::SetBackground(std::string atlasPath, std::string spriteName)
{
    backgroundAtlas_ = std::move(atlasPath);
    backgroundSprite_ = std::move(spriteName);
}

void LoadingWindow::Init()
{
    ProcessingObj = FindPartObject(kProcessingObj);
    LoadingObj = FindPartObject(kLoadingObj);
    _backCanvas = FindPart<Engine::UI::Canvas>(kBackCanvas);
    for (const char* name : { kBackCanvas, kMiddleCanvas, kFrontCanvas })
        if (auto* canvas = FindPart<Engine::UI::Canvas>(name))
            UseInterfaceCamera(*canvas);
    backCanvasScaler = FindPart<Engine::UI::CanvasScaler>(kBackCanvas);
    ProgressBar_ = FindPart<Engine::UI::Image>(kProgressBar);
    _progressEffect = FindPart<Engine::UI::RectTransform>(kProgressEffect);
    loadingText_ = FindPart<Engine::UI::Text>(kLoadingText);
    ShowBackground();
    SetBGAdapt();
    BuildStages();
    stages_.front()->StartExcute();
}

void LoadingWindow::ShowBackground()
{
    Engine::UI::Image* background = FindPart<Engine::UI::Image>(kBGImg);
    if (!background)
        return;
    background->SetSprite(AtlasManager::LoadSprite(backgroundAtlas_, backgroundSprite_));
    if (!background->sprite())
        LogManager::LogError("LoadingWindow: no background " + backgroundSprite_ + " in " + backgroundAtlas_);
}

void LoadingWindow::SetBGAdapt()
{
    Engine::UI::CanvasScaler* scaler = backCanvasScaler.Get();
    if (!scaler)
        return;
    const Engine::Vector2 screen = Engine::UI::Canvas::ScreenSize();
    scaler->SetMatchWidthOrHeight(screen.x > 0.f && screen.y / screen.x > kTallScreen ? 1.f : 0.f);
    if (Engine::UI::Canvas* canvas = _backCanvas.Get())
        canvas->Refresh();
}

void LoadingWindow::BuildStages()
{
    using GameEvent = Native::GameEvent;
    using Step = ILoginStepAnalytics;
    BaseLoadStage* previous = nullptr;
    auto add = [&](std::unique_ptr<BaseLoadStage> stage, float maxProgress, bool isContinueAdd) {
        stage->Init(
            loadingText_.Get(), ProgressBar_.Get(), [this](float value) { ProgressChange(value); },
            maxProgress, isContinueAdd);
        previous = stage.get();
        stages_.push_back(std::move(stage));
    };
    auto event = [&](const EventLoadStage::Description& description) {
        return std::make_unique<EventLoadStage>(previous, description);
    };
    add(event({ "GetGameVersionInfoStage", GameEvent::GetGameVersionInfoFinish, "Getting version information",
            true, &Step::GameStep_login_request_version, true }),
        0.2f, false);
    add(event({ "AutoLoginFinishStage", GameEvent::AutoLoginFinish, "Connecting to server", true,
            &Step::GameStep_login_request_userid }),
        0.2f, true);
    add(event({ "LoadDllFinishStage", GameEvent::LoadDllFinish, "Loading Dll file", true,
            &Step::GameStep_login_request_hotfix }),
        0.2f, true);
    add(event({ "LoadGameDataStage", GameEvent::LoadGameDataFinish, "Loading data file", true,
            &Step::GameStep_login_request_information }),
        0.2f, true);
    add(event({ "GetUserInfoStage", GameEvent::GetUserInfoFinish, "Loading player information" }), 0.2f,
        true);
    add(std::make_unique<DownLoadAssetStage>(previous), 1.f, false);
    add(event({ "LoadGameAssetsStage", GameEvent::LoadAssets, "Load game resources", false,
            &Step::GameStep_login_load_resources }),
        0.9f, false);
    add(std::make_unique<GenMapStage>(previous), 0.1f, true);
    add(std::make_unique<CheckEnterLevelImmediatly>(previous), 1.f, false);
}

void LoadingWindow::ProgressChange(float value)
{
    Engine::UI::Image* bar = ProgressBar_.Get();
    if (!bar)
        return;
    bar->SetFillAmount(value);
    Engine::UI::RectTransform* effect = _progressEffect.Get();
    if (!effect)
        return;
    const Engine::UI::RectTransform& barRect = bar->rectTransform();
    const float radians = bar->transform().localRotation() * Engine::Mathf::Deg2Rad;
    const Engine::Vector2 right { std::cos(radians), std::sin(radians) };
    const float along = Engine::Mathf::Clamp01(value) * barRect.rect().width;
    effect->SetAnchoredPosition(barRect.anchoredPosition() + right * along);
}

void LoadingWindow::StartLoading()
{
    ShowLoading(true);
    ShowProcessing(true);
}

void LoadingWindow::ShowLoading(bool show)
{
    if (Engine::GameObject* part = LoadingObj.Get())
        part->SetActive(show);
}

void LoadingWindow::ShowProcessing(bool show)
{
    if (Engine::GameObject* part = ProcessingObj.Get())
        part->SetActive(show);
}

void LoadingWindow::LoadFinish()
{
    gameObject().SetActive(false);
}
