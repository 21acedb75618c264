#include "backend/BuffSaveDataManager.hpp"

#include "backend/PersistantData.hpp"
#include "frame/data/BuffDataSet.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/DateTime.hpp"
#include "frame/tools/DateTimeConvertor.hpp"

#include <algorithm>
#include <string>

void BuffSaveDataManager::SetBuff(int buffID, std::int64_t endTime)
{
    if (!GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::BuffDataSet>().GetBuffDataByID(
            buffID)) {
        LogManager::LogError("SetBuff: buff " + std::to_string(buffID) + " is not in BuffDataSet; not kept");
        return;
    }
    BuffSaveData& record = PersistantData::buffDict()[buffID];
    record.buffID = buffID;
    record.endTime = endTime;
}

std::optional<BuffSaveData> BuffSaveDataManager::GetBuff(int buffID)
{
    const auto& buffs = PersistantData::buffDict();
    const auto it = buffs.find(buffID);
    if (it == buffs.end())
        return std::nullopt;
    return it->second;
}

const std::map<int, BuffSaveData>& BuffSaveDataManager::GetAllBuffList()
{
    return PersistantData::buffDict();
}

bool BuffSaveDataManager::HasUnlimitedLifeBuff()
{
    const auto lifeBuffs
        = GameDataModule::GameDataManager::GetNormalConstantDataSet().GetIntListByKey("LifeBuffList");
    const std::int64_t now = DateTimeConvertor::DateTimeToTimeStamp(DateTime::UtcNow());
    for (const auto& [id, record] : PersistantData::buffDict())
        if (std::find(lifeBuffs.begin(), lifeBuffs.end(), id) != lifeBuffs.end() && now < record.endTime)
            return true;
    return false;
}
