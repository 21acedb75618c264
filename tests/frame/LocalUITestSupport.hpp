#pragma once

// The local windows' tests: a player (the start-up tests' fake backend), the constants table, a
// recorder of the login steps, and the local windows opened as the start-up opens them.

#include "StartupTestSupport.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/localui/ILoginStepAnalytics.hpp"
#include "frame/localui/LocalUIManager.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/startup/ServiceSlot.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Writes "<step> <timeStamp>" for each login step.
class LoginStepRecorder final : public ILoginStepAnalytics {
public:
    void GameStep_login_request_version(const std::string& t) override { steps.push_back("version " + t); }
    void GameStep_login_request_userid(const std::string& t) override { steps.push_back("userid " + t); }
    void GameStep_login_request_hotfix(const std::string& t) override { steps.push_back("hotfix " + t); }
    void GameStep_login_request_information(const std::string& t) override
    {
        steps.push_back("information " + t);
    }
    void GameStep_login_check_bundle(const std::string& t) override { steps.push_back("bundle " + t); }
    void GameStep_login_load_resources(const std::string& t) override { steps.push_back("resources " + t); }
    void GameStep_login_finish_map(const std::string& t) override { steps.push_back("map " + t); }

    std::vector<std::string> steps;
};

template <class Base = TestSupport::EngineFixture> class LocalUIFixture : public Base {
protected:
    template <class... A>
    explicit LocalUIFixture(A&&... args)
        : Base(std::forward<A>(args)...)
    {
        ServiceSlot<IBackendServices>::Register(backend);
        ServiceSlot<ILoginStepAnalytics>::Register(analytics);
        SetDirectEnterLevel(false);
        AtlasManager::Init();
    }

    // The constant "isNewUserDirectEnterLevel".
    static void SetDirectEnterLevel(bool on)
    {
        GameDataModule::GameDataManager::ClearBaseDatas();
        StartupTestSupport::StoreTables({}, on);
    }

    // The start-up's InitLocalManagers: the loading window opens and its first stage starts.
    LoadingWindow& Open()
    {
        LocalUIManager::Instance().Init();
        LoadingWindow* window = LocalUIManager::Instance().LoadingWindow.Get();
        EXPECT_TRUE(window);
        return *window;
    }
    static LoadingWindow& Window() { return *LocalUIManager::Instance().LoadingWindow.Get(); }
    static void Send(std::string_view event) { Engine::MessageBus::Instance().Broadcast(event); }
    static void Send(std::string_view event, std::any payload)
    {
        Engine::MessageBus::Instance().Broadcast(event, std::move(payload));
    }
    static float Bar() { return Window().ProgressBar()->fillAmount(); }
    static std::string Line() { return Window().loadingText()->text(); }
    static bool WindowShown() { return Window().gameObject().activeSelf(); }

    TestSupport::LogCapture log;
    StartupTestSupport::Trace trace;
    std::shared_ptr<StartupTestSupport::FakeBackend> backend
        = std::make_shared<StartupTestSupport::FakeBackend>(trace);
    std::shared_ptr<LoginStepRecorder> analytics = std::make_shared<LoginStepRecorder>();
};
