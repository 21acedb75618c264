/*
 * TargetIconList keeps a pool of icons that grows when a list needs more and is never shrunk by
 * Show. Show fills the icons through Set, hides the surplus, and lets Arrange space the visible
 * ones. It also indexes them by kind, so that a caller can fetch one with Get and step its number
 * with UpdateCount. UpdateCount then drives the light through ShowEffect and the tick through
 * ShowCount.
 */
#include "ui/TargetIcon.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/assets/AssetBaseLoader.hpp"
#include "frame/assets/ResourceManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/scene/ILevelFlow.hpp"
#include "frame/startup/ServiceSlot.hpp"
#include "frame/tools/TransformExt.hpp"
#include "ui/UIConfig.hpp"

#include <algorithm>
#include <string>

namespace HotfixModule {

namespace {

Engine::GameObject* Part(Engine::GameObject& root, const char* name)
{
    Engine::Transform* found = TransformExt::FindTransform(root.transform(), name);
    if (!found)
        LogManager::LogError(std::string("TargetIcon: the template has no ") + name);
    return found ? &found->gameObject() : nullptr;
}

// Only a missing child is logged; a child that lacks the component gives null silently.
template <class T> T* PartComponent(Engine::GameObject& root, const char* name)
{
    Engine::GameObject* part = Part(root, name);
    return part ? part->GetComponent<T>() : nullptr;
}

void SetActive(const Engine::ObjectRef& object, bool active)
{
    if (Engine::GameObject* live = object.Get())
        live->SetActive(active);
}

} // namespace

std::unique_ptr<TargetIcon> TargetIcon::Make(Engine::Transform* parent)
{
    const std::string path = std::string(UIConfig::UIPrefabPath) + "TargetIcon";
    Engine::GameObject* object = ResourceManager::AssetLoader().LoadObj(path);
    if (!object) {
        LogManager::LogError("TargetIcon: no template " + path);
        return nullptr;
    }
    object->transform().SetParent(parent, false);
    object->transform().SetLocalScale({ 1.f, 1.f, 1.f });
    auto icon = std::make_unique<TargetIcon>();
    icon->gameObject = object;
    // A missing part does not fail the icon: its reference stays empty and the methods that use it
    // skip it.
    icon->iconImg = PartComponent<Engine::UI::Image>(*object, "MgIcon");
    icon->countText = PartComponent<Engine::UI::Text>(*object, "CountText");
    icon->checkObj = Part(*object, "CheckIcon");
    icon->undoneObj = Part(*object, "UndoneIcon");
    return icon;
}

void TargetIcon::Set(int targetType, int targetCount, bool isComplete, bool isShowCheckImg)
{
    _targetType = targetType;
    if (Engine::UI::Image* image = iconImg.Get()) {
        ILevelFlow* level = ServiceSlot<ILevelFlow>::Get();
        image->SetSprite(level ? level->LevelTargetSprite(targetType) : nullptr);
    }
    // The namespace is spelled out because the member SetActive(bool) hides the free function
    // inside this class. With isShowCheckImg off, both marks are hidden and the count shows.
    HotfixModule::SetActive(checkObj, isShowCheckImg && isComplete);
    HotfixModule::SetActive(undoneObj, isShowCheckImg && !isComplete);
    if (Engine::UI::Text* text = countText.Get())
        text->gameObject().SetActive(!isShowCheckImg);
    _currentCount = targetCount;
    if (Engine::UI::Text* text = countText.Get())
        text->SetText(std::to_string(_currentCount));
}

void TargetIcon::UpdateCount(bool addCount)
{
    // The unclamped value decides about the light. From 1 down to 0, next is 0 and the light
    // plays; from 0 down, next is -1, so the count stays 0 without a light.
    const int next = _currentCount + (addCount ? 1 : -1);
    _currentCount = std::max(next, 0);
    if (next >= 0)
        ShowEffect();
    ShowCount();
}

void TargetIcon::ShowEffect()
{
    Engine::GameObject* icon = gameObject.Get();
    if (!icon)
        return;
    Engine::GameObject* effect = _collectEffect.Get();
    // The effect is loaded on the first collect and then reused. Its place over the count and its
    // scale are set only at that moment; as a child of the icon it follows it afterwards.
    if (!effect) {
        effect = ResourceManager::AssetLoader().LoadObj("MatchCoreEffects/shouji_qizi_guang");
        if (!effect)
            return;
        effect->transform().SetParent(&icon->transform(), true);
        if (Engine::UI::Text* text = countText.Get())
            effect->transform().SetPosition(text->transform().position());
        effect->transform().SetLocalScale({ 100.f, 100.f, 100.f });
        _collectEffect = effect;
    } else {
        // Switched off and on again so that a light still showing from the last collect starts
        // over.
        effect->SetActive(false);
    }
    effect->SetActive(true);
    if (auto* animator = effect->GetComponent<Engine::Animator>()) {
        animator->Play("TargetIcon_collect");
        animator->Advance(0.f);
    }
}

void TargetIcon::ShowCount()
{
    if (Engine::UI::Text* text = countText.Get()) {
        text->SetText(std::to_string(_currentCount));
        text->gameObject().SetActive(_currentCount != 0);
    }
    HotfixModule::SetActive(checkObj, _currentCount == 0);
}

void TargetIcon::SetActive(bool active)
{
    HotfixModule::SetActive(gameObject, active);
}

// Only icons made later go under a new parent; those already in the pool stay where they were
// created.
void TargetIconList::Bind(Engine::Transform* parent)
{
    _parent = parent ? &parent->gameObject() : nullptr;
}

std::vector<TargetIconList::Goal> TargetIconList::FromCounts(const std::vector<std::pair<int, int>>& counts)
{
    std::vector<Goal> goals;
    // A negative count is shown as 0 and is complete: (4, -2) becomes kind 4, count 0, complete.
    for (const auto& [kind, count] : counts)
        goals.push_back({ kind, std::max(count, 0), count <= 0 });
    return goals;
}

void TargetIconList::Show(const std::vector<Goal>& goals, Mode mode)
{
    // Cleared first, so that Get cannot return an icon this list hides or uses for another kind.
    _targetIconDict.clear();
    Engine::GameObject* parent = _parent.Get();
    for (size_t i = 0; i < goals.size(); ++i) {
        if (i == _targetList.size()) {
            std::unique_ptr<TargetIcon> made = TargetIcon::Make(parent ? &parent->transform() : nullptr);
            // Goals from here on get no icon, while those already set stay visible.
            if (!made)
                break;
            _targetList.push_back(std::move(made));
        }
        TargetIcon& icon = *_targetList[i];
        const Goal& goal = goals[i];
        const bool ticks = mode == Mode::TickOrCross || (mode == Mode::TickWhenDone && goal.complete);
        icon.Set(goal.kind, goal.count, goal.complete, ticks);
        const int kind = goal.kind;
        icon.SetActive(true);
        // With a kind listed twice, emplace keeps the first icon, and Get returns that one. The
        // stored pointers survive growth of the pool, because the vector moves the unique_ptrs and
        // not the icons.
        _targetIconDict.emplace(kind, &icon);
    }
    for (size_t i = goals.size(); i < _targetList.size(); ++i)
        _targetList[i]->SetActive(false);
    // The pool can be shorter than the goals when a template failed to load, so the smaller size
    // is the number of icons shown.
    Arrange(std::min(goals.size(), _targetList.size()));
}

void TargetIconList::Arrange(size_t shown)
{
    // One centred row; icons close up when the row is narrower than their width.
    Engine::GameObject* parent = _parent.Get();
    auto* row = parent ? parent->GetComponent<Engine::UI::RectTransform>() : nullptr;
    if (!row || shown == 0)
        return;
    for (size_t i = 0; i < shown; ++i) {
        Engine::GameObject* object = _targetList[i]->Object();
        auto* rect = object ? object->GetComponent<Engine::UI::RectTransform>() : nullptr;
        if (!rect)
            continue;
        // Four icons 100 wide in a row of 300 get a step of 75 and sit at -112.5, -37.5, 37.5 and
        // 112.5. Two icons keep their full width as the step and sit at -50 and 50.
        const float step = std::min(rect->sizeDelta().x, row->sizeDelta().x / static_cast<float>(shown));
        const float offset = (static_cast<float>(i) - static_cast<float>(shown - 1) / 2.f) * step;
        rect->SetAnchoredPosition({ offset, 0.f });
    }
}

TargetIcon* TargetIconList::Get(int targetType) const
{
    const auto it = _targetIconDict.find(targetType);
    return it == _targetIconDict.end() ? nullptr : it->second;
}

} // namespace HotfixModule
