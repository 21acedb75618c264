#include "frame/localui/GenMapStage.hpp"

#include "engine/core/CallGuarded.hpp"
#include "engine/core/Math.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/localui/LoadingWindow.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/startup/IBackendServices.hpp"
#include "frame/startup/ServiceSlot.hpp"

#include <charconv>
#include <cstdio>
#include <string>

namespace {

// At this share of the map the line says the game is about to open.
constexpr int kEnterPercent = 99;

// A real as its shortest text that reads back the same ("0.5", "1.25").
std::string RealText(float value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

bool IsRegister()
{
    IBackendServices* backend = ServiceSlot<IBackendServices>::Get();
    return backend && backend->IsRegister();
}

} // namespace

GenMapStage::GenMapStage(BaseLoadStage* previousStage)
    : BaseLoadStage(previousStage, "GenMapStage")
{
    Listen(Native::GameEvent::GenMapFinish, [this](const std::any&) { LoadMapFinish(); });
    ListenFor<float>(Native::GameEvent::SendMapGenProgress, [this](float p) { MapGenProgressChange(p); });
}

void GenMapStage::StartExcute()
{
    LogManager::Log("<color=red>开始生成地图</color>");
    if (IsRegister()
        && GameDataModule::GameDataManager::GetNormalConstantDataSet().GetBoolByKey(
            "isNewUserDirectEnterLevel", false))
        Engine::CallGuarded([] { HotfixAdapter::GenMap(); }, [] { return "GenMapStage: the map generator"; });
    _stageStopWatch.Start();
    SetProgressText("Generating map");
    CheckFinish();
}

void GenMapStage::MapGenProgressChange(float p)
{
    const float target = _progressWhenStart + (1.f - _progressWhenStart) * p;
    TweenProgress(target, [this](float value) {
        const float percent = Engine::Mathf::Clamp(value * 100.f, 0.f, 100.f);
        if (percent >= kEnterPercent)
            SetProgressText("About to enter the game");
        else
            SetProgressText("Map generation progress:" + std::to_string(static_cast<int>(percent)) + "%");
    });
}

void GenMapStage::LoadMapFinish()
{
    LogManager::Log("<color=red>地图加载结束准备进入关卡</color>");
    OnStageEvent();
    WriteTimingSummary();
}

void GenMapStage::WriteTimingSummary()
{
    Stopwatch& process = processStopwatch();
    ReportStep(&ILoginStepAnalytics::GameStep_login_finish_map);
    process.Stop();

    const auto& entries = LoadingWindow::LoadInfoDic().entries;
    float sum = 0.f;
    for (const auto& [stage, seconds] : entries)
        sum += seconds;
    LogManager::Log("<color=green>本次加载总共花费了<color=red>" + RealText(sum) + "s</color></color>");
    for (const auto& [stage, seconds] : entries) {
        // Every stage can end at once (events that came early): no share of nothing.
        char share[32];
        std::snprintf(share, sizeof share, "%.2f", sum > 0.f ? seconds / sum * 100.f : 0.f);
        LogManager::Log("<color=yellow>" + stage + "</color> 花费了<color=red>" + RealText(seconds)
            + "s</color> 占总时间的<color=red>" + share + "%</color>\n");
    }
}
