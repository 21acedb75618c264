#include "backend/BuffManager.hpp"

#include "backend/PersistantData.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Runtime.hpp"
#include "frame/data/BuffDataSet.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/DateTime.hpp"
#include "frame/tools/DateTimeConvertor.hpp"

#include <string>
#include <utility>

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

void BuffManager::Init()
{
    struct Listening {
        bool on = false;
    };
    auto& listening = Engine::Service<Listening>();
    if (std::exchange(listening.on, true))
        return;
    Engine::MessageBus::Instance().AddListener(
        Native::GameEvent::SendGetUnlimitBuffInfoReq, &SendUnlimitBuffInfo);
}

void BuffManager::SendUnlimitBuffInfo(const std::any& /*message*/)
{
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::GetUnlimitBuffInfoReq,
        UnlimitedBuffArgs { GetBuffEndTime(BuffEffect::UnlimitedLife) });
}

DateTime BuffManager::GetBuffEndTime(BuffEffect effect)
{
    const BuffSaveData record = GetBuff(effect);
    if (record.buffID == 0)
        return DateTime::Now();
    return DateTimeConvertor::TimeStampToDateTime(record.endTime);
}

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
