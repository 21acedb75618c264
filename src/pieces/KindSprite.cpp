#include "pieces/KindSprite.hpp"

#include "board/effects/SpriteManager.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/tools/TransformExt.hpp"

namespace MatchCore {

void KindSprite::Find(Engine::Transform* root)
{
    Engine::Transform* sprite = root ? TransformExt::FindTransform(*root, "Sprite") : nullptr;
    _spriteRenderer = sprite ? sprite->gameObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
}

void KindSprite::Show(std::string_view iconName) const
{
    if (Engine::SpriteRenderer* renderer = _spriteRenderer.Get())
        renderer->SetSprite(SpriteManager::Instance().GetFairySprite(iconName));
}

} // namespace MatchCore
