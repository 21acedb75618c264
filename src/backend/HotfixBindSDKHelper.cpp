#include "backend/HotfixBindSDKHelper.hpp"

#include "backend/AccountBindingEvents.hpp"
#include "backend/PersistantData.hpp"
#include "backend/SDKManager.hpp"
#include "backend/SocialLoginManager.hpp"
#include "engine/core/Runtime.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/scene/MacroSceneManager.hpp"
#include "frame/scene/StartSceneController.hpp"

namespace {

HotfixBindSDKHelper& State()
{
    return Engine::Service<HotfixBindSDKHelper>();
}

constexpr std::array<const char*, 4> kAcks { SetSDKIDEvent::ACK, ChangeUserIdEvent::ACK,
    GetUserIdBySdkIdEvent::ACK, GetSdkByUserIdEvent::ACK };

} // namespace

void HotfixBindSDKHelper::AddListener()
{
    auto& self = State();
    if (self.listening_)
        return;
    self.listening_ = true;
    auto& bus = Engine::MessageBus::Instance();
    self.listeners_ = { bus.AddListener(kAcks[0], &HotfixBindSDKHelper::SetSDKIDAckTwo),
        bus.AddListener(kAcks[1], &HotfixBindSDKHelper::ChangeUserIDAckTwo),
        bus.AddListener(kAcks[2], &HotfixBindSDKHelper::GetUserIdBySdkIdAck),
        bus.AddListener(kAcks[3], &HotfixBindSDKHelper::GetSdkByUserIdAck) };
}

void HotfixBindSDKHelper::RemoveListener()
{
    auto& self = State();
    if (!self.listening_)
        return;
    self.listening_ = false;
    for (std::size_t i = 0; i < kAcks.size(); ++i)
        Engine::MessageBus::Instance().RemoveListener(kAcks[i], self.listeners_[i]);
}

bool HotfixBindSDKHelper::JudgeSetSDK()
{
    return !PersistantData::SDKList().empty();
}

void HotfixBindSDKHelper::SocialLoginCallBack(const std::string& socialUserId)
{
    State().socialAccountId_ = socialUserId;
    GetUserIdBySdkId(socialUserId);
}

void HotfixBindSDKHelper::GetUserIdBySdkId(const std::string& sdkID)
{
    GetUserIdBySdkIdEvent::Send({ sdkID });
    State().socialAccountId_ = sdkID;
}

void HotfixBindSDKHelper::GetUserIdBySdkIdAck(const std::any& /*message*/)
{
    if (PersistantData::Code() == 1)
        SetSDKID(SocialLoginManager::Instance().Platform(), State().socialAccountId_);
}

void HotfixBindSDKHelper::SetSDKID(const std::string& name, const std::string& socialId)
{
    SetSDKIDEvent::Send(
        { socialId, PersistantData::userId(), name, SocialLoginManager::Instance().AccessTokenText() });
}

void HotfixBindSDKHelper::SetSDKIDAckTwo(const std::any& /*message*/)
{
    LogManager::Log("绑定sdKID222");
    GetSdkByUserId();
}

void HotfixBindSDKHelper::GetSdkByUserId()
{
    GetSdkByUserIdEvent::SendReq();
}

void HotfixBindSDKHelper::GetSdkByUserIdAck(const std::any& /*message*/)
{
    if (PersistantData::Code() != 1)
        return;
    if (HotfixAdapter::HasHotfixFunc("HotfixModule.UIManager", "ShowToast"))
        HotfixAdapter::ShowToast(std::string("Bind successfully"));
    else
        LogManager::LogWarning("Bind successfully: no toast to show it on");
}

void HotfixBindSDKHelper::ChangeUserID()
{
    ChangeUserIdEvent::Send({ SDKManager::Instance().MachineCode, PersistantData::BindUserId(),
        State().socialAccountId_, SocialLoginManager::Instance().AccessTokenText() });
}

void HotfixBindSDKHelper::ChangeUserIDAckTwo(const std::any& /*message*/)
{
    LogManager::Log("强制换绑重新登录游戏");
    RemoveListener();
    MacroSceneManager::Instance().LoadScene(std::make_shared<StartSceneController>());
}

const std::string& HotfixBindSDKHelper::socialAccountId()
{
    return State().socialAccountId_;
}
