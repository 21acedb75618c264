/*
 * Gives windows and widgets their lookup of parts by child name and their difficulty skins. Init
 * collects the skins from the instance's images, and ChangeImagesByDifficulty later picks sprites
 * from that list, so it changes nothing before Init has run. FindChildObject answers a missing
 * part with null and an error line, and the listener helpers accept null, so a window can go on
 * binding its other parts.
 */
#include "ui/UIView.hpp"

#include "engine/render/Sprite.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/TransformExt.hpp"
#include "ui/UIButton.hpp"

#include <string>

namespace HotfixModule {

Engine::GameObject* UIView::FindChildObject(std::string_view name) const
{
    Engine::Transform* root = transform();
    Engine::Transform* child = root ? TransformExt::FindTransform(*root, name) : nullptr;
    if (!child) {
        LogMissing(name);
        return nullptr;
    }
    return &child->gameObject();
}

void UIView::AddButtonListener(Engine::UI::Button* button, std::function<void()> call)
{
    if (button)
        button->onClick().AddListener(std::move(call));
}

void UIView::AddButtonListener(UIButton* button, std::function<void()> call)
{
    if (button)
        button->onClick().AddListener(std::move(call));
}

// Unlike FindChildObject, this logs nothing when the label is missing, so the caller has to check
// for null.
Engine::UI::Text* UIView::LabelOf(UIButton* button)
{
    Engine::Transform* label
        = button ? TransformExt::FindTransform(button->gameObject().transform(), "Text") : nullptr;
    return label ? label->gameObject().GetComponent<Engine::UI::Text>() : nullptr;
}

void UIView::Init()
{
    // The base runs GetChild, so sprites a window sets there are already in place when the skins
    // are collected.
    HotfixMono::Init();
    CollectDifficultySkins();
}

void UIView::CollectDifficultySkins()
{
    // Starting from an empty list keeps a repeated Init from listing an image twice.
    AllNeedChangeSkinImgList.clear();
    Engine::GameObject* root = sceneObject();
    if (!root)
        return;
    static constexpr std::string_view kNormal = "_Normal";
    for (Engine::UI::Image* image : root->GetComponentsInChildren<Engine::UI::Image>(true)) {
        const auto& sprite = image->sprite();
        const std::size_t at = sprite ? sprite->name.find(kNormal) : std::string::npos;
        if (at == std::string::npos)
            continue;
        // For "Btn_Normal_01" `at` is 3, `before` is "Btn" and `after` is "_01", which gives
        // "Btn_Hard_01" and "Btn_Crazy_01". Only the first "_Normal" in a name is replaced.
        const std::string before = sprite->name.substr(0, at);
        const std::string after = sprite->name.substr(at + kNormal.size());
        AllNeedChangeSkinImgList.push_back(
            { image, sprite, AtlasManager::LoadSprite(before + "_Hard" + after),
                AtlasManager::LoadSprite(before + "_Crazy" + after) });
    }
}

void UIView::ChangeImagesByDifficulty(int difficulty)
{
    for (const Skin& skin : AllNeedChangeSkinImgList) {
        Engine::UI::Image* image = skin.image.Get();
        if (!image)
            continue;
        // The nullptr branch makes the whole expression a temporary shared_ptr, which the const
        // reference keeps alive to the end of the loop body.
        const auto& sprite = difficulty == 1 ? skin.normal
            : difficulty == 2                ? skin.hard
            : difficulty == 3                ? skin.crazy
                                             : nullptr;
        if (sprite)
            image->SetSprite(sprite);
        else
            LogManager::LogError(image->gameObject().name()
                + " not find difficulty :" + std::to_string(difficulty) + "' sprite ");
    }
}

void UIView::LogMissing(std::string_view name) const
{
    const Engine::GameObject* root = sceneObject();
    LogManager::LogError((root ? root->name() : std::string("a window")) + ": the template has no working "
        + std::string(name));
}

} // namespace HotfixModule
