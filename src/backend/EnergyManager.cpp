#include "backend/EnergyManager.hpp"

#include "backend/BuffManager.hpp"
#include "backend/BuffSaveDataManager.hpp"
#include "backend/PersistantData.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Time.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/tools/DateTimeConvertor.hpp"

namespace {

int Constant(const char* key)
{
    return GameDataModule::GameDataManager::GetNormalConstantDataSet().GetIntByKey(key);
}

} // namespace

EnergyManager::EnergyManager(Engine::Runtime& runtime)
    : hooks_(runtime.Get<Engine::FrameHooks>())
    , clock_([] { return DateTimeConvertor::DateTimeToTimeStamp(DateTime::UtcNow()); })
{
    updateHook_ = hooks_.Add(Engine::FramePhase::Update, 0,
        [this] { UpdateLifeRecoverTimeCount(Engine::Time::Instance().DeltaTime()); });
}

EnergyManager::~EnergyManager()
{
    hooks_.Remove(updateHook_);
}

EnergyManager& EnergyManager::Instance()
{
    return Engine::Service<EnergyManager>();
}

void EnergyManager::Init()
{
    auto& self = Instance();
    self.isLoginFinsh = true;
    if (std::exchange(self.listening_, true))
        return;
    Engine::MessageBus::Instance().AddListener(Native::GameEvent::GetUnlimitBuffInfoReq,
        [&self](const std::any& message) { self.ReciveUnlimitInfoAck(message); });
}

int EnergyManager::LIFE_RECOVE_INTERVAL()
{
    return Constant("RecoverLifeCD");
}

void EnergyManager::UpdateLifeRecoverTimeCount(float deltaTime)
{
    if (!isLoginFinsh)
        return;
    lifeCheckIntervalTimer += deltaTime;
    if (lifeCheckIntervalTimer < 1.0f)
        return;
    lifeCheckIntervalTimer = 0.0f;
    CheckRecoverLifeCount();
    CheckUnlimitedLifeTime();
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::LifeRecoverTimeChange);
}

void EnergyManager::CheckRecoverLifeCount()
{
    const std::int64_t now = clock_();
    if (PersistantData::life() >= Constant("CapOfLife")) {
        PersistantData::lifesRegainStamp() = now;
        return;
    }
    const std::int64_t interval = std::int64_t(LIFE_RECOVE_INTERVAL()) * 1000;
    const std::int64_t due = PersistantData::lifesRegainStamp() / 1000 * 1000 + interval;
    curLifeDateTimeSpan = due - now;
    if (curLifeDateTimeSpan > 0)
        return;
    PersistantData::life(PersistantData::life() + 1);
    PersistantData::lifesRegainStamp() += interval;
}

void EnergyManager::CheckUnlimitedLifeTime()
{
    if (BuffSaveDataManager::HasUnlimitedLifeBuff())
        Engine::MessageBus::Instance().Broadcast(Native::GameEvent::SendGetUnlimitBuffInfoReq);
}

void EnergyManager::ReciveUnlimitInfoAck(const std::any& message)
{
    if (const auto* args = std::any_cast<UnlimitedBuffArgs>(&message))
        curUnlimitedLifeTimeSpan
            = DateTimeConvertor::DateTimeToTimeStamp(args->unlimitedBuffEndTime) - clock_();
}
