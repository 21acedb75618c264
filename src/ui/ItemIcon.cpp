/*
 * Binds the parts of one icon instance and fills them from the item table or the buff table. Init
 * has to come first, because SetItem and SetBuff draw through the references it stores. Both end
 * in ShowIcon, which writes to whichever parts were found and passes over the rest. A flight is
 * handed to the tween engine and from then on needs the instance only.
 */
#include "ui/ItemIcon.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/TweenEngine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "frame/data/BuffDataSet.hpp"
#include "frame/data/GameDataCache.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/ItemDataSet.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/TransformExt.hpp"
#include "ui/UIButton.hpp"

#include <algorithm>
#include <string>

namespace HotfixModule {

namespace {

Engine::GameObject* Part(Engine::GameObject& root, const char* name)
{
    Engine::Transform* found = TransformExt::FindTransform(root.transform(), name);
    if (!found)
        LogManager::LogError(std::string("ItemIcon: the instance has no ") + name);
    return found ? &found->gameObject() : nullptr;
}

// Null when the part is missing, which Part logs, and also when the part has no T, which is not
// logged.
template <class T> T* PartComponent(Engine::GameObject& root, const char* name)
{
    Engine::GameObject* part = Part(root, name);
    return part ? part->GetComponent<T>() : nullptr;
}

} // namespace

void ItemIcon::Init(Engine::GameObject* obj)
{
    gameObject = obj;
    if (!obj) {
        LogManager::LogError("ItemIcon: no instance");
        return;
    }
    button = obj->GetComponent<UIButton>();
    if (UIButton* tap = button.Get())
        tap->Init([this] { OnClick(); });
    icon = PartComponent<Engine::UI::Image>(*obj, "Icon");
    countLabel = PartComponent<Engine::UI::Text>(*obj, "CountLabel");
    infiniteObj = Part(*obj, "Infinite");
}

void ItemIcon::SetItem(int itemID, int itemCount)
{
    itemData
        = GameDataModule::GameDataCache::GetDataSet<GameDataModule::ItemDataSet>().GetItemDataByID(itemID);
    if (!itemData)
        LogManager::LogError("ItemIcon: no item " + std::to_string(itemID));
    // An unknown id arrives here as an empty sprite name, which ShowIcon takes as "keep the
    // picture"; the count is written all the same.
    ShowIcon(itemData ? itemData->icon : std::string(), std::to_string(itemCount), false);
}

void ItemIcon::SetBuff(int buffID)
{
    buffData = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::BuffDataSet>().GetBuffDataByID(
        buffID);
    // Unlike SetItem, an unknown buff ends the call: picture, label and mark stay as they were,
    // while buffData is already null.
    if (!buffData) {
        LogManager::LogError("ItemIcon: no buff " + std::to_string(buffID));
        return;
    }
    // Integer division drops the rest of a minute: 1800 gives "30m", 90 gives "1m".
    ShowIcon(buffData->icon, std::to_string(buffData->duration / 60) + "m", true);
}

void ItemIcon::ShowIcon(const std::string& sprite, const std::string& count, bool infinite)
{
    if (Engine::UI::Image* image = icon.Get(); image && !sprite.empty())
        image->SetSprite(AtlasManager::LoadSprite(sprite));
    if (Engine::UI::Text* text = countLabel.Get())
        text->SetText(count);
    if (Engine::GameObject* mark = infiniteObj.Get())
        mark->SetActive(infinite);
}

void ItemIcon::SetActive(bool value)
{
    if (Engine::GameObject* object = gameObject.Get())
        object->SetActive(value);
}

void ItemIcon::FlyToTargetPos(Engine::Vector3 targetPos, float time)
{
    Engine::GameObject* object = gameObject.Get();
    if (!object)
        return;
    const Engine::Vector3 start = object->transform().position();
    // The tween captures a reference and two points by value, not `this`, so the flight does not
    // depend on the ItemIcon. Each step is measured from the fixed start: from x 0 to x 10, t =
    // 0.3 puts the icon at 3.
    Engine::ObjectRef flying = object;
    Engine::TweenEngine::Instance().Float(0.f, 1.f, time, [flying, start, targetPos](float t) {
        if (Engine::GameObject* live = flying.Get())
            live->transform().SetPosition(start + (targetPos - start) * std::clamp(t, 0.f, 1.f));
    });
}

} // namespace HotfixModule
