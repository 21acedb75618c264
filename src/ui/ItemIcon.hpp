#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"

#include <string>

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Text;
} // namespace UI
} // namespace Engine

namespace GameDataModule {
struct BuffData;
struct ItemData;
} // namespace GameDataModule

namespace HotfixModule {

class UIButton;

// An item or buff icon over an instance that has the parts "Icon" (image), "CountLabel" (text)
// and "Infinite", and a button on its root; it can fly to a point. Owned by whoever made the
// instance. Main thread only.
class ItemIcon final {
public:
    // Binds the parts of `obj`; a missing part is logged and left out.
    void Init(Engine::GameObject* obj);
    // The item's picture and `itemCount`; "Infinite" hidden. An unknown item keeps the picture.
    void SetItem(int itemID, int itemCount);
    // The buff's picture and its duration in whole minutes ("30m"); "Infinite" shown.
    void SetBuff(int buffID);
    // A tap does nothing.
    void OnClick() { }
    void SetActive(bool value);
    // Moves the icon in a straight line from where it is to `targetPos` over `time` seconds.
    void FlyToTargetPos(Engine::Vector3 targetPos, float time);

    const GameDataModule::ItemData* ItemData() const { return itemData; }
    const GameDataModule::BuffData* BuffData() const { return buffData; }

private:
    void ShowIcon(const std::string& sprite, const std::string& count, bool infinite);

    Engine::ObjectRef gameObject;
    Engine::ComponentRef<UIButton> button;
    Engine::ComponentRef<Engine::UI::Image> icon;
    Engine::ComponentRef<Engine::UI::Text> countLabel;
    Engine::ObjectRef infiniteObj;
    const GameDataModule::ItemData* itemData = nullptr;
    const GameDataModule::BuffData* buffData = nullptr;
};

} // namespace HotfixModule
