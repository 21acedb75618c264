#include "backend/BackendTypes.hpp"
#include "backend/FinishLevelEvent.hpp"
#include "backend/GameServerSettings.hpp"
#include "backend/GameVersionController.hpp"
#include "backend/HttpManager.hpp"
#include "backend/PersistantData.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Time.hpp"
#include "engine/loop/MainLoop.hpp"
#include "engine/net/HttpClient.hpp"
#include "service/GameServer.hpp"

#include <benchmark/benchmark.h>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace {

// The game's side and the service in one process: a finish-level request sent by the request
// family, answered over loopback and applied by its reply handler, one at a time.
void BM_FinishLevelOverLoopback(benchmark::State& state)
{
    Engine::Runtime runtime;
    Engine::Debug::SetEcho(false);
    Service::GameServer server({ ":memory:", Engine::ShippedAssetsDir() / "JsonData", {} });
    server.Start();
    httplib::Client direct("127.0.0.1", server.Port());
    const auto login = direct.Get("/auth/loginOrRegister?machineCode=bench");
    BackendTypes::Register();
    GameServerSettings::UseNetwork(server.VersionUrl());
    GameVersionInfoCallBackArgs answer;
    answer.GameVersionInfos["1"] = GameVersionInfo {};
    answer.ServerInfos.push_back(ServerInfo { "bench", server.Root(), "" });
    GameVersionController::ProcessVersionInfo(answer);
    PersistantData::userId() = nlohmann::json::parse(login->body)["data"]["userId"].get<std::string>();

    int acks = 0;
    Engine::MessageBus::Instance().AddListener("FinishLevelAck", [&acks](const std::any&) { ++acks; });
    auto& loop = Engine::MainLoop::Instance();
    for (auto _ : state) {
        const int before = acks;
        FinishLevelEvent::SendEvent(1, 10, 1000, true, 3);
        while (acks == before) {
            Engine::HttpClient::Instance().WaitForActivity(5);
            loop.RunFrame(Engine::Time::kFixedDeltaTime);
        }
    }
    state.SetItemsProcessed(state.iterations());
    server.Stop();
}
BENCHMARK(BM_FinishLevelOverLoopback)->Unit(benchmark::kMicrosecond);

// The client's own work for one request without the network: the parameters and address, then
// the reply read and applied (level, buffs, items, user) with its acknowledgement.
void BM_ClientCostPerRequest(benchmark::State& state)
{
    Engine::Runtime runtime;
    Engine::Debug::SetEcho(false);
    const std::string reply = R"({"code": 200, "message": "", "data": {"level": {"levelId": 1, "score": 1000,
        "winCount": 3, "levelStar": 3}, "buffs": [], "items": [{"itemId": 101, "num": 2}, {"itemId": 102, "num": 1}],
        "user": {"userId": "100001", "coin": 510, "diamond": 10, "life": 4, "star": 0, "timestamp": 1}}})";
    for (auto _ : state) {
        FinishLevelNetReq request({ 1, "100001", 10, 1000, true, 3 });
        ParamMap param;
        FinishLevelEvent::AddParams(request.args, param);
        benchmark::DoNotOptimize(HttpManager::CreateGetData("http://127.0.0.1:1//base/finishLevel", &param));
        request.GetAck(reply, param);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClientCostPerRequest)->Unit(benchmark::kMicrosecond);

} // namespace
