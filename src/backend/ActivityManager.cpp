#include "backend/ActivityManager.hpp"

#include "backend/ActivityEvents.hpp"
#include "backend/GetActivityDataEvent.hpp"
#include "backend/PersistantData.hpp"
#include "engine/core/Runtime.hpp"
#include "frame/data/ActivityDataSet.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/events/Native/GetActivityDataAckArgs.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/tools/DateTimeConvertor.hpp"

#include <algorithm>

ActivityManager& ActivityManager::Instance()
{
    return Engine::Service<ActivityManager>();
}

void ActivityManager::UpdateActivityData(const Native::GetActivityDataAckArgs& data)
{
    PrizewheelTimes = data.prizewheelTimes;
    PrizewheelTimestamp = data.prizewheelTimestamp;
    PrizewheelWithAdTimes = data.prizewheelWithAdTimes;
    FreeGiftRemainingTimes = data.freeGiftRemainingTimes;
    FreeGiftDate = data.freeGiftDate;
    SigninGiftTimes = data.signinGiftTimes;
    CanSignin = data.canSignin;
    StarGiftTimes = data.starGift;
}

const std::vector<ActivityElement>& ActivityManager::GetAllAtivities()
{
    _activityElements.clear();
    for (const auto& row :
        GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::ActivityDataSet>().ActivityDataList)
        _activityElements.push_back({ static_cast<ActivityType>(row.activityType), row.activityArg,
            row.activityIcon, row.priority, row.isOpen, row.unlockLevel });
    std::stable_sort(_activityElements.begin(), _activityElements.end(),
        [](const ActivityElement& a, const ActivityElement& b) { return a.Priority < b.Priority; });
    return _activityElements;
}

void ActivityManager::SendGetActivityDataEvent()
{
    GetActivityDataEvent::SendReq();
}

void ActivityManager::TurnPrizeWheel(int packageId, bool isWatchAds)
{
    ActivityPrizeWheelEventEvent::Send({ PersistantData::userId(), packageId, isWatchAds });
}

void ActivityManager::ReceiveFreeGift(int packageId)
{
    ActivityFreeGiftEvent::Send({ PersistantData::userId(), packageId });
}

void ActivityManager::SignIn(int packageId)
{
    ActivitySignInEvent::Send({ PersistantData::userId(), packageId });
}

void ActivityManager::ReceiveStarGift(int packageId)
{
    ActivityStarGiftEvent::Send({ PersistantData::userId(), packageId });
}

void ActivityManager::TurnPrizeWheelAck(bool isWatchAds)
{
    if (isWatchAds) {
        ++PrizewheelWithAdTimes;
        return;
    }
    ++PrizewheelTimes;
    PrizewheelTimestamp = DateTimeConvertor::DateTimeToTimeStamp(DateTime::UtcNow());
}

void ActivityManager::ReceiveFreeGiftAck()
{
    --FreeGiftRemainingTimes;
}

void ActivityManager::SignInAck()
{
    CanSignin = false;
    ++SigninGiftTimes;
}

void ActivityManager::ReceiveStarGiftAck()
{
    ++StarGiftTimes;
}

bool ActivityManager::CanSignIn() const
{
    const auto* row = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::ActivityDataSet>()
                          .GetActivityDataByType(static_cast<int>(ActivityType::SignInGift));
    return row && row->isOpen && PersistantData::CurrentLevel() >= row->unlockLevel && CanSignin;
}

void ActivityManager::ShowGetActivityDataFailedToast()
{
    // The toast window localises its text.
    HotfixAdapter::ShowToast(std::string("Error_GetActivityDataFailed"));
}
