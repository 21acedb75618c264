#include "board/pool/CoreObject.hpp"

#include "board/effects/UVAnimator.hpp"
#include "board/pool/BaseEffect.hpp"
#include "board/pool/ObjectPoolManager.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "frame/runtime/LogManager.hpp"

namespace MatchCore {

void CoreObject::Awake()
{
    baseEffect_ = gameObject().GetComponent<BaseEffect>();
    uvAnimator_ = gameObject().GetComponentInChildren<MatchCore::UVAnimator>(true);
    if (!baseEffect_)
        LogManager::LogError(gameObject().name() + " 上未找到BaseEffect组件");
}

void CoreObject::Relase()
{
    ObjectPoolManager::Instance().HideObject(baseEffect_);
}

void CoreObject::RegisterTemplateType(Engine::ComponentFactory& factory)
{
    factory.Register<CoreObject>("CoreObject");
}

} // namespace MatchCore
