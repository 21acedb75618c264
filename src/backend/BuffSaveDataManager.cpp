#include "backend/BuffSaveDataManager.hpp"

#include "backend/PersistantData.hpp"

void BuffSaveDataManager::SetBuff(int buffID, std::int64_t endTime)
{
    BuffSaveData& record = PersistantData::buffDict()[buffID];
    record.buffID = buffID;
    record.endTime = endTime;
}
