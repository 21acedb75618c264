#include "frame/localui/BaseLoadStage.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/core/Time.hpp"
#include "engine/tween/TweenEngine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "frame/localui/LoadingWindow.hpp"
#include "frame/localui/LocalUIManager.hpp"
#include "frame/startup/ServiceSlot.hpp"

#include <cmath>

namespace {

struct ProcessStopwatch {
    Stopwatch watch;
};

// Share of its target at which a waiting stage's bar stops.
constexpr float kWaitingShare = 0.95f;

} // namespace

BaseLoadStage::BaseLoadStage(BaseLoadStage* previousStage, std::string stageName)
    : stageName_(std::move(stageName))
{
    if (previousStage)
        previousStage->_nextStage = this;
}

BaseLoadStage::~BaseLoadStage()
{
    KillProgressTween();
    if (!Engine::Runtime::Exists() || !Engine::Runtime::Current().Has<Engine::MessageBus>())
        return;
    for (const auto& [name, id] : listeners_)
        Engine::MessageBus::Instance().RemoveListener(name, id);
}

void BaseLoadStage::Init(Engine::UI::Text* progressText, Engine::UI::Image* progressImg,
    ChangeProgressCallback changeProgressCallback, float maxProgress, bool isContinueAdd)
{
    _progressText = progressText;
    _progressImg = progressImg;
    _changeProgressCallback = std::move(changeProgressCallback);
    _progressLimit = maxProgress;
    _isContinueAdd = isContinueAdd;
    _stageStopWatch = Stopwatch();
}

void BaseLoadStage::StartExcute()
{
    if (!_isContinueAdd)
        ChangeProgress(0.f);
    _progressWhenStart = CurrentProgress();
    _targetProgress = _progressWhenStart + _progressLimit;
    TweenProgress(kWaitingShare * _targetProgress)->SetEase(Engine::Ease::OutQuart);
    _stageStopWatch.Start();
}

void BaseLoadStage::CheckFinish()
{
    if (_isDataFinish)
        LoadFinish();
}

void BaseLoadStage::ForceFinish()
{
    _isDataFinish = true;
    LoadFinish();
}

void BaseLoadStage::LoadFinish()
{
    KillProgressTween();
    ChangeProgress(_targetProgress);
    if (_nextStage)
        _nextStage->StartExcute();
    else
        LocalUIManager::Instance().HideLoadingWindow();
}

Stopwatch& BaseLoadStage::processStopwatch()
{
    return Engine::Service<ProcessStopwatch>().watch;
}

void BaseLoadStage::OnStageEvent()
{
    _stageStopWatch.Stop();
    LoadingWindow::LoadInfoDic().Set(
        stageName_, static_cast<float>(_stageStopWatch.ElapsedMilliseconds()) / 1000.f);
    _isDataFinish = true;
    CheckFinish();
}

std::string BaseLoadStage::GetLoadingString() const
{
    const auto seconds = static_cast<long long>(std::floor(Engine::Time::Instance().GameTime()));
    return _loadingStringArr[static_cast<std::size_t>(seconds * 10 % 3)];
}

void BaseLoadStage::SetProgressText(std::string_view text, bool withSuffix)
{
    if (Engine::UI::Text* line = _progressText.Get())
        line->SetText(withSuffix ? std::string(text) + GetLoadingString() : std::string(text));
}

void BaseLoadStage::ReportStep(ILoginStepAnalytics::Step step)
{
    if (ILoginStepAnalytics* analytics = ServiceSlot<ILoginStepAnalytics>::Get())
        (analytics->*step)(std::to_string(processStopwatch().ElapsedMilliseconds()));
}

float BaseLoadStage::CurrentProgress() const
{
    const Engine::UI::Image* bar = _progressImg.Get();
    return bar ? bar->fillAmount() : 0.f;
}

void BaseLoadStage::ChangeProgress(float value)
{
    if (_changeProgressCallback)
        _changeProgressCallback(value);
}

std::shared_ptr<Engine::Tweener<float>> BaseLoadStage::TweenProgress(
    float target, std::function<void(float)> onUpdate)
{
    KillProgressTween();
    progressTween = Engine::TweenEngine::Instance().Float(
        CurrentProgress(), target, PROCESS_ADD_TIME, [this, onUpdate = std::move(onUpdate)](float value) {
            ChangeProgress(value);
            if (onUpdate)
                onUpdate(value);
        });
    if (Engine::UI::Image* bar = _progressImg.Get())
        progressTween->SetLink(&bar->gameObject());
    return progressTween;
}

void BaseLoadStage::KillProgressTween()
{
    if (progressTween)
        progressTween->Kill();
    progressTween.reset();
}
