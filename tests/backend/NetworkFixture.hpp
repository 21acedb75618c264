#pragma once

#include "backend/BackendTypes.hpp"
#include "backend/GameServerSettings.hpp"
#include "backend/GameVersionController.hpp"
#include "backend/HttpManager.hpp"
#include "backend/PersistantData.hpp"
#include "backend/SocialLoginManager.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/net/HttpClient.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/events/Native/NetReqErrorArgs.hpp"
#include "frame/localui/LocalEnforceArgs.hpp"
#include "frame/startup/ILocalWindows.hpp"
#include "frame/startup/ServiceSlot.hpp"
#include "service/GameServer.hpp"
#include "support/EngineFixture.hpp"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace TestSupport {

// The network-error window as the client reaches it: what was shown and hidden.
class RecordingWindows final : public ILocalWindows {
public:
    void Init() override { }
    void StartLoading() override { }
    void ShowLocalWindow(LocalUIWindows windowKey, std::any data) override
    {
        if (windowKey == LocalUIWindows::LocalEnforceWindow) {
            ++enforceShown;
            if (const auto* args = std::any_cast<LocalEnforceArgs>(&data))
                enforce = *args;
            return;
        }
        if (windowKey != LocalUIWindows::LocalEnforceNetReqErrorWindow)
            return;
        ++shown;
        open = true;
        if (const auto* args = std::any_cast<Native::NetReqErrorArgs>(&data))
            last = *args;
    }
    void HideLocalWindow(LocalUIWindows windowKey) override
    {
        if (windowKey == LocalUIWindows::LocalEnforceNetReqErrorWindow) {
            ++hidden;
            open = false;
        }
    }
    // The confirm button, as the window runs it before start-up has finished.
    void Confirm()
    {
        open = false;
        if (last.ConfirmBtnAction)
            last.ConfirmBtnAction();
    }

    int shown = 0;
    int hidden = 0;
    bool open = false;
    Native::NetReqErrorArgs last;
    // The forced-update / bad-network window.
    int enforceShown = 0;
    LocalEnforceArgs enforce;
};

// A Runtime in the network save type against our own service on a loopback port (the shipped
// tables, a store in memory), with its server chosen, and the HTTP client on a manual clock.
class NetworkFixture : public EngineFixture {
protected:
    NetworkFixture()
        : server(Service::GameServer::Options {
            ":memory:", Engine::ShippedAssetsDir() / "JsonData", {}, SocialLoginSettings::Load().TokenKey })
    {
        EXPECT_TRUE(server.Start());
        windows = std::make_shared<RecordingWindows>();
        ServiceSlot<ILocalWindows>::Register(windows);
        BackendTypes::Register();
        GameServerSettings::UseNetwork(server.VersionUrl());
        HttpManager::Instance().SetClock([this] { return now; });
    }
    ~NetworkFixture() override { server.Stop(); }

    void ChooseServer(const std::string& root)
    {
        GameVersionInfoCallBackArgs answer;
        answer.GameVersionInfos["1"] = GameVersionInfo {};
        answer.ServerInfos.push_back(ServerInfo { "test", root, "" });
        GameVersionController::ProcessVersionInfo(answer);
    }

    // Runs frames, each first waiting a little for the network, until `done` or a bound.
    bool PumpUntil(const std::function<bool()>& done, int rounds = 300)
    {
        for (int i = 0; i < rounds; ++i) {
            if (done())
                return true;
            Engine::HttpClient::Instance().WaitForActivity(20);
            StepFrames(1);
        }
        return done();
    }

    // Moves the client's clock to `seconds` and runs one frame (its fixed step runs the watchdog).
    void AdvanceTo(double seconds)
    {
        now = seconds;
        StepFrames(1);
    }

    // Records the named broadcasts, in order.
    void Listen(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            Engine::MessageBus::Instance().AddListener(
                name, [this, name](const std::any&) { heard.push_back(name); });
    }
    int Heard(const std::string& name) const
    {
        int count = 0;
        for (const auto& entry : heard)
            count += entry == name;
        return count;
    }

    double now = 0.0;
    Service::GameServer server;
    std::shared_ptr<RecordingWindows> windows;
    std::vector<std::string> heard;
};

} // namespace TestSupport
