#include "board/data/CoreTool.hpp"

#include "board/data/BlockType.hpp"
#include "board/data/FairyType.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/data/PartType.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/gift/PresentedItemToPlayerManager.hpp"
#include "board/level/BaseItem.hpp"
#include "board/level/ItemRegistry.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/runtime/LogManager.hpp"

#include <cmath>

namespace MatchCore {
namespace {

template <class E> int ParseKind(std::string_view name)
{
    if (const std::optional<E> kind = EnumParse<E>(name))
        return static_cast<int>(*kind);
    LogManager::LogError("CoreTool.ParseType: no kind named \"" + std::string(name) + "\"");
    return 0;
}

void SendFinishLevel(int level, int bonus, int scoreValue, bool isWin, int levelStar)
{
    CoreTool::CallIfOffered("FinishLevelEvent", "SendEvent",
        [&] { HotfixAdapter::FinishLevelEvent(level, bonus, scoreValue, isWin, levelStar); });
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::ShowLoadingMask);
}

} // namespace

void CoreTool::EnterLevel(int level, bool showLoadingImage)
{
    CallIfOffered("StartLevelEvent", "SendEvent", [level] { HotfixAdapter::StartLevelEvent(level); });
    PresentedItemToPlayerManager::Instance().OnEnterLevel();
    if (showLoadingImage)
        Engine::MessageBus::Instance().Broadcast(Native::GameEvent::ShowLoadingMask);
}

void CoreTool::FinishLevel(int level, int bonus, int scoreValue, int levelStar)
{
    SendFinishLevel(level, bonus, scoreValue, true, levelStar);
    PresentedItemToPlayerManager::Instance().OnFinishLevel();
}

void CoreTool::LevelFailed(int level)
{
    SendFinishLevel(level, 0, 0, false, 0);
}

std::shared_ptr<BaseItem> CoreTool::GetItem(ItemEffectType itemType, int itemID)
{
    switch (itemType) {
    case ItemEffectType::None:
    case ItemEffectType::ExtraMoves:
    case ItemEffectType::ExtraTime:
        return nullptr;
    default:
        break;
    }
    std::shared_ptr<BaseItem> item = ItemRegistry::Instance().Make(itemType);
    if (!item) {
        LogManager::LogError("CoreTool.GetItem: no booster kind for " + EnumName(itemType));
        return nullptr;
    }
    item->SetItemID(itemID);
    return item;
}

bool CoreTool::CallIfOffered(
    std::string_view type, std::string_view operation, const std::function<void()>& call)
{
    if (!HotfixAdapter::HasHotfixFunc(std::string(type), std::string(operation))) {
        LogManager::Log(std::string(type) + "." + std::string(operation) + " is not there yet");
        return false;
    }
    call();
    return true;
}

PropType CoreTool::RandomStrip()
{
    return static_cast<PropType>(RandomSeed::Range(2, 4));
}

int CoreTool::GetPropPriority(PropType propType)
{
    for (const auto& [kind, priority] : MatchGlobalData::PropPriorities)
        if (kind == propType)
            return priority;
    return 100;
}

int CoreTool::EncodeEntityKey(EntityType entityType, int type)
{
    return EncodeEntityKey(static_cast<int>(entityType), type);
}

int CoreTool::EncodeEntityKey(int entityType, int type)
{
    return entityType * 1000 + type;
}

std::pair<EntityType, int> CoreTool::DecodeEnityKey(int key)
{
    return { static_cast<EntityType>(key / 1000), key % 1000 };
}

std::string CoreTool::GetEntityTypeName(EntityType entityType, int type)
{
    switch (entityType) {
    case EntityType::Fairy:
        return EnumName(static_cast<FairyType>(type));
    case EntityType::Prop:
        return EnumName(static_cast<PropType>(type));
    case EntityType::Block:
        return EnumName(static_cast<BlockType>(type));
    case EntityType::Part:
        return EnumName(static_cast<PartType>(type));
    default:
        return {};
    }
}

std::vector<std::string_view> CoreTool::GetTypeByEntity(EntityType entityType)
{
    switch (entityType) {
    case EntityType::None:
        return { "None" };
    case EntityType::Fairy:
        return EnumNameList<FairyType>();
    case EntityType::Prop:
        return EnumNameList<PropType>();
    case EntityType::Block:
        return EnumNameList<BlockType>();
    case EntityType::Part:
        return EnumNameList<PartType>();
    }
    return {};
}

int CoreTool::ParseType(EntityType entityType, std::string_view name)
{
    switch (entityType) {
    case EntityType::Fairy:
        return ParseKind<FairyType>(name);
    case EntityType::Prop:
        return ParseKind<PropType>(name);
    case EntityType::Block:
        return ParseKind<BlockType>(name);
    case EntityType::Part:
        return ParseKind<PartType>(name);
    default:
        return 0;
    }
}

float CoreTool::SignedAngleBetween(Engine::Vector3 from, Engine::Vector3 to)
{
    const float lengths = std::sqrt(
        (from.x * from.x + from.y * from.y + from.z * from.z) * (to.x * to.x + to.y * to.y + to.z * to.z));
    float angle = 0.f;
    if (lengths >= 1e-15f) {
        const float dot = (from.x * to.x + from.y * to.y + from.z * to.z) / lengths;
        angle = std::acos(Engine::Mathf::Clamp(dot, -1.f, 1.f)) * Engine::Mathf::Rad2Deg;
    }
    const float crossZ = from.x * to.y - from.y * to.x;
    return crossZ > 0.f ? angle : 360.f - angle;
}

RelativeLocation CoreTool::VectorToRelativeLocation(Engine::Vector2 direction, bool reverse)
{
    struct Side {
        Engine::Vector2 step;
        RelativeLocation side;
        RelativeLocation opposite;
    };
    static constexpr Side sides[] = {
        { { 0.f, 1.f }, RelativeLocation::Up, RelativeLocation::Down },
        { { 0.f, -1.f }, RelativeLocation::Down, RelativeLocation::Up },
        { { -1.f, 0.f }, RelativeLocation::Left, RelativeLocation::Right },
        { { 1.f, 0.f }, RelativeLocation::Right, RelativeLocation::Left },
    };
    for (const Side& s : sides) {
        const Engine::Vector2 d = direction - s.step;
        if (d.x * d.x + d.y * d.y < 1e-10f)
            return reverse ? s.opposite : s.side;
    }
    return RelativeLocation::Down;
}

Engine::Vector3 CoreTool::GetControlPointTemp(
    Engine::Vector3 start, Engine::Vector3 end, const MagicHatLineAnimaData& curve)
{
    float side = 0.f;
    if (std::fabs(start.x - end.x) < 0.1f)
        side = RandomSeed::Range(0, 2) != 0 ? -1.f : 1.f;
    else
        side = start.x < end.x ? -1.f : 1.f;
    // A quarter turn about (0, 0, -side): counter-clockwise for side -1, clockwise for side +1.
    const Engine::Vector3 delta = end - start;
    const Engine::Vector3 turned = side < 0.f ? Engine::Vector3(-delta.y, delta.x, delta.z)
                                              : Engine::Vector3(delta.y, -delta.x, delta.z);
    const float length = turned.Magnitude();
    const Engine::Vector3 normal = length > 1e-5f ? turned / length : Engine::Vector3();
    return (start + end) / 2.f + normal * (delta.Magnitude() * curve.controlPointDelta);
}

} // namespace MatchCore
