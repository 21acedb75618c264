/*
 * Switches between the star looks of one map button; Init must run first, because the other
 * methods work on the references it stores and skip those that are empty.
 */
#include "map/MapStarGroup.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/tools/TransformExt.hpp"

#include <string>

namespace HotfixModule {

void MapStarGroup::Init(Engine::GameObject& instance)
{
    _selfObj = &instance;
    _selfAni = instance.GetComponent<Engine::Animator>();
    for (std::size_t i = 0; i < _allStarStateArr.size(); ++i) {
        Engine::Transform* star = TransformExt::FindTransform(instance.transform(), "S" + std::to_string(i));
        _allStarStateArr[i] = star ? &star->gameObject() : nullptr;
    }
}

void MapStarGroup::UpdateStarLightState(int starCount)
{
    // Comparing as int keeps a negative count from matching: 2 leaves only S2 active, -1 or 5
    // none.
    for (std::size_t i = 0; i < _allStarStateArr.size(); ++i)
        if (Engine::GameObject* star = _allStarStateArr[i].Get())
            star->SetActive(static_cast<int>(i) == starCount);
}

void MapStarGroup::SetAllStarShowHide(bool isShow)
{
    // Inactive looks are skipped, so true cannot light the other looks.
    for (const Engine::ObjectRef& ref : _allStarStateArr)
        if (Engine::GameObject* star = ref.Get(); star && star->activeSelf())
            star->SetActive(isShow);
}

void MapStarGroup::ShowCurStarApppearAni(int starCount)
{
    // The look is activated before its trigger fires; 3 sets "starAppear3".
    UpdateStarLightState(starCount);
    if (Engine::Animator* animator = _selfAni.Get())
        animator->SetTrigger(std::string(STAR_APPEAR_ANI_NAME) + std::to_string(starCount));
}

} // namespace HotfixModule
