#include "frame/tools/ExpandTools.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"

float ExpandTools::GetDurationByName(const Engine::Animator* animator, std::string_view clipName)
{
    if (!HasAnimation(animator, clipName))
        return 0.f;
    return animator->GetClipLength(clipName) / animator->speed();
}

bool ExpandTools::HasAnimation(const Engine::Animator* animator, std::string_view clipName)
{
    return animator && animator->runtimeAnimatorController()
        && animator->runtimeAnimatorController()->FindClip(clipName) != nullptr;
}
