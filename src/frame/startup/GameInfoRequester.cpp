#include "frame/startup/GameInfoRequester.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/reflect/InvokeError.hpp"
#include "engine/reflect/TypeRegistry.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/RequestInterfaceCatalog.hpp"
#include "frame/data/RequestInterfaceListDataSet.hpp"
#include "frame/events/Native/GetActivityDataAckArgs.hpp"
#include "frame/events/Native/NetReqErrorArgs.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/startup/GameManager.hpp"
#include "frame/startup/IBackendServices.hpp"
#include "frame/startup/ILocalWindows.hpp"
#include "frame/startup/ServiceSlot.hpp"

#include <algorithm>

namespace {

GameInfoRequester& State()
{
    return Engine::Service<GameInfoRequester>();
}

bool IsSuccess(const std::any& message)
{
    if (const bool* ok = std::any_cast<bool>(&message))
        return *ok;
    if (const auto* activity = std::any_cast<Native::GetActivityDataAckArgs>(&message))
        return activity->result;
    return true;
}

} // namespace

void GameInfoRequester::Request()
{
    Init();
    StartReq();
}

void GameInfoRequester::Init()
{
    GameInfoRequester& self = State();
    self.RemoveListeners();
    self.ReqList.clear();
    for (const auto& row :
        GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::RequestInterfaceListDataSet>()
            .RequestInterfaceListDataList)
        self.ReqList.emplace_back(row.className, row.ackName);
    self._acked.clear();
    self._ended = false;
    ++self._batch;
}

void GameInfoRequester::StartReq()
{
    GameInfoRequester& self = State();
    IBackendServices* backend = ServiceSlot<IBackendServices>::Get();
    const bool newPlayer = backend && backend->IsRegister()
        && GameDataModule::GameDataManager::GetNormalConstantDataSet().GetBoolByKey(
            "isNewUserDirectEnterLevel", false);
    const std::string methodName(newPlayer ? GameDataModule::RequestInterfaceCatalog::GetDefaultAck
                                           : GameDataModule::RequestInterfaceCatalog::SendReq);

    auto& bus = Engine::MessageBus::Instance();
    for (const auto& row : self.ReqList) {
        const std::string& ackName = row.second;
        const bool listening = std::any_of(self._listeners.begin(), self._listeners.end(),
            [&](const auto& entry) { return entry.first == ackName; });
        if (!listening) {
            const std::string name = ackName;
            self._listeners.emplace_back(name, bus.AddListener(name, [name](const std::any& message) {
                State().RequsetFinish(name, message);
            }));
        }
    }
    if (self.ReqList.empty()) {
        self.FinishReq();
        return;
    }
    const int batch = self._batch;
    // Copied: a finished batch may start the next one from inside a call.
    const auto rows = self.ReqList;
    for (const auto& row : rows) {
        try {
            GetAndExecuteMethod(row.first, methodName, {});
        } catch (const std::exception& e) {
            LogManager::LogError(
                "GameInfoRequester: " + row.first + "." + methodName + " failed: " + std::string(e.what()));
            if (State()._batch == batch && !State()._ended)
                State().Fail();
            return;
        }
        if (State()._batch != batch || State()._ended)
            return;
    }
}

std::any GameInfoRequester::GetAndExecuteMethod(
    const std::string& className, const std::string& methodName, Engine::Arguments parameters)
{
    auto& registry = Engine::TypeRegistry::Instance();
    try {
        if (!GameDataModule::RequestInterfaceCatalog::IsCallable(className, methodName))
            throw Engine::InvokeError("not a request family call: " + className + "." + methodName);
        if (!registry.HasType(className)) {
            LogManager::Log("Class Not Exist");
            throw Engine::InvokeError("no such class: " + className);
        }
        if (!registry.HasStatic(className, methodName)) {
            LogManager::Log("Method Not Exist");
            throw Engine::InvokeError("no such operation: " + className + "." + methodName);
        }
        return registry.InvokeStatic(className, methodName, parameters);
    } catch (const std::exception&) {
        LogManager::LogError(className + " Is Wrong");
        throw;
    }
}

int GameInfoRequester::AckCount()
{
    return static_cast<int>(State()._acked.size());
}

void GameInfoRequester::RequsetFinish(const std::string& ackName, const std::any& message)
{
    if (_ended)
        return;
    if (!IsSuccess(message)) {
        LogManager::LogError("GameInfoRequester: " + ackName + " reports a failure");
        Fail();
        return;
    }
    _acked.insert(ackName);
    std::set<std::string> needed;
    for (const auto& row : ReqList)
        needed.insert(row.second);
    if (_acked.size() == needed.size())
        FinishReq();
}

void GameInfoRequester::FinishReq()
{
    _ended = true;
    RemoveListeners();
    // Copied: the finish may run the whole rest of start-up, a new batch included.
    if (auto finish = GameManager::Instance().GetInfoFinish)
        finish();
}

void GameInfoRequester::Fail()
{
    _ended = true;
    RemoveListeners();
    Native::NetReqErrorArgs args;
    args.ContentTextKey = "NetErrorTryAgain_Content";
    args.ConfirmBtnAction = [] { GameInfoRequester::Request(); };
    if (ILocalWindows* windows = ServiceSlot<ILocalWindows>::Get("The network-error window"))
        windows->ShowLocalWindow(LocalUIWindows::LocalEnforceNetReqErrorWindow, std::move(args));
}

void GameInfoRequester::RemoveListeners()
{
    auto& bus = Engine::MessageBus::Instance();
    for (const auto& [name, id] : _listeners)
        bus.RemoveListener(name, id);
    _listeners.clear();
}
