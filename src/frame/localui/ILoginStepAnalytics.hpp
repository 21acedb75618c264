#pragma once

#include <string>

// The login-step operations of the analytics fan-out, which the loading stages report to. The
// analytics subsystem registers its implementation at start-up (ServiceSlot<ILoginStepAnalytics>);
// without one the stages report nothing. `timeStamp` is the elapsed milliseconds of the start-up
// stopwatch as decimal text. Main thread only.
class ILoginStepAnalytics {
public:
    using Step = void (ILoginStepAnalytics::*)(const std::string& timeStamp);

    virtual ~ILoginStepAnalytics() = default;

    virtual void GameStep_login_request_version(const std::string& timeStamp) = 0;
    virtual void GameStep_login_request_userid(const std::string& timeStamp) = 0;
    virtual void GameStep_login_request_hotfix(const std::string& timeStamp) = 0;
    virtual void GameStep_login_request_information(const std::string& timeStamp) = 0;
    virtual void GameStep_login_check_bundle(const std::string& timeStamp) = 0;
    virtual void GameStep_login_load_resources(const std::string& timeStamp) = 0;
    virtual void GameStep_login_finish_map(const std::string& timeStamp) = 0;
};
