#include "backend/BuffManager.hpp"

#include "backend/PersistantData.hpp"
#include "frame/data/BuffDataSet.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/DateTime.hpp"
#include "frame/tools/DateTimeConvertor.hpp"

#include <string>

namespace {

const GameDataModule::BuffData* BuffRow(int buffID)
{
    const auto* row
        = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::BuffDataSet>().GetBuffDataByID(
            buffID);
    if (!row)
        LogManager::LogError("BuffManager: buff " + std::to_string(buffID) + " has no row in BuffDataSet");
    return row;
}

bool IsRunning(const BuffSaveData& record)
{
    return DateTime::Now() < DateTimeConvertor::TimeStampToDateTime(record.endTime);
}

} // namespace

bool BuffManager::HasBuff(BuffEffect effect)
{
    return GetBuff(effect).buffID != 0;
}

BuffSaveData BuffManager::GetBuff(BuffEffect effect)
{
    for (const auto& [id, record] : PersistantData::buffDict()) {
        const auto* row = BuffRow(id);
        if (row && row->type == static_cast<int>(effect) && IsRunning(record))
            return record;
    }
    return {};
}

void BuffManager::TakeBuff(BuffEffect effect)
{
    const BuffSaveData record = GetBuff(effect);
    if (record.buffID == 0)
        return;
    if (BuffRow(record.buffID)->isSingle)
        HotfixAdapter::StopBuffEvent(record.buffID);
}

BuffEffect BuffManager::GetBuffEffect(int itemEffectType)
{
    switch (itemEffectType) {
    case 1:
        return BuffEffect::EntrancePackages;
    case 2:
        return BuffEffect::EntranceStripes;
    case 3:
        return BuffEffect::EntranceMarmalade;
    case 4:
        return BuffEffect::EntranceMulticolor;
    default:
        return BuffEffect::None;
    }
}
