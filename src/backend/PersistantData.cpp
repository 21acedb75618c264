#include "backend/PersistantData.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Runtime.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/LevelDataSet.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/events/Native/LifeChangeArgs.hpp"

#include <algorithm>

namespace {

PersistantData& State()
{
    return Engine::Service<PersistantData>();
}

// Stores `value`; when it differs, sends `message` (with the change, or `payload` when given).
void Change(int& field, int value, const char* message, bool changeAsPayload)
{
    if (field == value)
        return;
    const int change = value - field;
    field = value;
    if (changeAsPayload)
        Engine::MessageBus::Instance().Broadcast(message, change);
    else
        Engine::MessageBus::Instance().Broadcast(message, Native::LifeChangeArgs {});
}

} // namespace

std::string& PersistantData::userId()
{
    return State().userId_;
}
int& PersistantData::currentSelectLevel()
{
    return State().currentSelectLevel_;
}
bool& PersistantData::IsRegister()
{
    return State().isRegister_;
}
std::int64_t& PersistantData::lifesRegainStamp()
{
    return State().lifesRegainStamp_;
}
float& PersistantData::MusicValue()
{
    return State().musicValue_;
}
float& PersistantData::SoundValue()
{
    return State().soundValue_;
}
std::map<int, int>& PersistantData::itemDict()
{
    return State().itemDict_;
}
std::map<int, AdsInfoData>& PersistantData::adsDataDict()
{
    return State().adsDataDict_;
}
std::map<int, GuideInfoData>& PersistantData::guideDataDict()
{
    return State().guideDataDict_;
}
std::map<int, LevelInfoData>& PersistantData::levelDataDict()
{
    return State().levelDataDict_;
}
std::map<int, RewardInfoData>& PersistantData::rewardDataDict()
{
    return State().rewardDataDict_;
}
std::map<int, BuffSaveData>& PersistantData::buffDict()
{
    return State().buffDict_;
}
int& PersistantData::Code()
{
    return State().code_;
}
std::string& PersistantData::Message()
{
    return State().message_;
}
std::vector<ItemInfo>& PersistantData::itemList()
{
    return State().itemList_;
}
std::vector<SdkData>& PersistantData::SDKList()
{
    return State().sdkList_;
}
std::string& PersistantData::BindUserId()
{
    return State().bindUserId_;
}

const std::vector<LevelInfoData>& PersistantData::allLevelInfoList()
{
    auto& self = State();
    self.allLevelInfoList_.clear();
    for (const auto& [id, record] : self.levelDataDict_)
        self.allLevelInfoList_.push_back(record);
    return self.allLevelInfoList_;
}

int PersistantData::star()
{
    return State().star_;
}
void PersistantData::star(int value)
{
    State().star_ = value;
}
int PersistantData::life()
{
    return State().life_;
}
void PersistantData::life(int value)
{
    Change(State().life_, value, Native::GameEvent::LifeCountChanged, false);
}
int PersistantData::diamond()
{
    return State().diamond_;
}
void PersistantData::diamond(int value)
{
    Change(State().diamond_, value, Native::GameEvent::DiamondCountChanged, true);
}
int PersistantData::coin()
{
    return State().coin_;
}
void PersistantData::coin(int value)
{
    Change(State().coin_, value, Native::GameEvent::CoinCountChanged, true);
}

void PersistantData::InitData()
{
    auto& self = State();
    self.itemDict_.clear();
    diamond(0);
    self.star_ = 0;
    life(5);
    self.lifesRegainStamp_ = 0;
    self.buffDict_.clear();
    self.adsDataDict_.clear();
    self.guideDataDict_.clear();
    self.levelDataDict_.clear();
    self.rewardDataDict_.clear();
}

int PersistantData::CurrentLevel()
{
    auto& self = State();
    const auto& levels = self.levelDataDict_;
    if (levels.empty())
        return 1;
    self.vs_.clear();
    for (const auto& [id, record] : levels)
        self.vs_.push_back(id);
    const int highest = std::max(*std::max_element(self.vs_.begin(), self.vs_.end()), 1);
    const auto it = levels.find(highest);
    if (it == levels.end())
        return highest;
    const LevelInfoData& record = it->second;
    const auto& rows
        = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::LevelDataSet>().LevelDataList;
    if (record.winCount >= 1 && !rows.empty() && record.id + 1 <= rows.back().id)
        return record.id + 1;
    return record.id;
}

int PersistantData::FailedCount()
{
    const auto& levels = levelDataDict();
    const auto it = levels.find(CurrentLevel());
    return it == levels.end() ? 0 : it->second.failedCount;
}

bool PersistantData::IsUserWhoNotCompletedFirstLevelAndLifeIsCompleted()
{
    return CurrentLevel() <= 1 && life() > 0;
}
