#include "backend/RequestFamily.hpp"

#include "engine/invoke/Invoker.hpp"
#include "frame/events/Native/NetReqErrorArgs.hpp"
#include "frame/startup/ILocalWindows.hpp"
#include "frame/startup/ServiceSlot.hpp"

void AnswerLater(std::function<void()> answer)
{
    Engine::Invoker::Instance().Invoke(0.f, std::move(answer), Engine::InvokeClock::Real);
}

void ShowReplyError()
{
    Native::NetReqErrorArgs args;
    args.ContentTextKey = "NetErrorTryAgain_Content";
    if (ILocalWindows* windows = ServiceSlot<ILocalWindows>::Get("The network-error window"))
        windows->ShowLocalWindow(LocalUIWindows::LocalEnforceNetReqErrorWindow, std::move(args));
}

void LogReply(const std::string& prefix, const std::string& res)
{
    Engine::Debug::Log(prefix + LogRedaction::Body(res));
}
