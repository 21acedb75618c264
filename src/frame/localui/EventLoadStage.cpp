#include "frame/localui/EventLoadStage.hpp"

EventLoadStage::EventLoadStage(BaseLoadStage* previousStage, const Description& description)
    : BaseLoadStage(previousStage, description.stageName)
    , description_(description)
{
    Listen(description_.eventName, [this](const std::any&) { OnStageEvent(); });
}

void EventLoadStage::StartExcute()
{
    BaseLoadStage::StartExcute();
    if (description_.startsProcessStopwatch)
        processStopwatch() = Stopwatch::StartNew();
    if (description_.step)
        ReportStep(description_.step);
    SetProgressText(description_.statusLine, description_.withSuffix);
}
