#include "backend/PersistantData.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Runtime.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/LevelDataSet.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/events/Native/LifeChangeArgs.hpp"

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
bool& PersistantData::IsRegister()
{
    return State().isRegister_;
}
std::int64_t& PersistantData::lifesRegainStamp()
{
    return State().lifesRegainStamp_;
}
std::map<int, int>& PersistantData::itemDict()
{
    return State().itemDict_;
}
std::map<int, LevelInfoData>& PersistantData::levelDataDict()
{
    return State().levelDataDict_;
}
std::map<int, BuffSaveData>& PersistantData::buffDict()
{
    return State().buffDict_;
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
    self.levelDataDict_.clear();
}

int PersistantData::CurrentLevel()
{
    const auto& levels = levelDataDict();
    if (levels.empty())
        return 1;
    const int highest = std::max(levels.rbegin()->first, 1);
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

bool PersistantData::IsUserWhoNotCompletedFirstLevelAndLifeIsCompleted()
{
    return CurrentLevel() <= 1 && life() > 0;
}
