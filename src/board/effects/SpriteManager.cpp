#include "board/effects/SpriteManager.hpp"

#include "board/data/DataLoader.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/goals/LevelTargetTool.hpp"
#include "engine/render/Sprite.hpp"
#include "frame/render/AtlasManager.hpp"

#include <string>

namespace MatchCore {

std::shared_ptr<const Engine::Sprite> SpriteManager::LoadSprite(std::string_view iconName) const
{
    return AtlasManager::LoadSprite(std::string(MatchGlobalData::RESOURSE_PREFIX).append(iconName));
}

std::shared_ptr<const Engine::Sprite> SpriteManager::GetBlockSprite(
    std::string_view iconName, int layer) const
{
    if (auto layered = LoadSprite(std::string(iconName) + "_" + std::to_string(layer)))
        return layered;
    return LoadSprite(iconName);
}

std::shared_ptr<const Engine::Sprite> SpriteManager::GetLevelTargetSprite(LevelTargetType kind) const
{
    const std::string name = EnumName(kind);
    if (Target::LevelTargetTool::IsFairyTarget(kind)) {
        const auto record = Data::DataLoader::FairyRecord(name);
        return record ? LoadSprite(record->IconName) : nullptr;
    }
    if (Target::LevelTargetTool::IsPropTarget(kind)) {
        const auto record = Data::DataLoader::PropRecord(name);
        return record ? LoadSprite(record->IconName) : nullptr;
    }
    if (Target::LevelTargetTool::IsBlockTarget(kind)) {
        const auto record = Data::DataLoader::BlockRecord(name);
        if (!record)
            return nullptr;
        if (auto sprite = LoadSprite(record->IconName))
            return sprite;
        return LoadSprite(record->IconName + "_1");
    }
    return nullptr;
}

} // namespace MatchCore
