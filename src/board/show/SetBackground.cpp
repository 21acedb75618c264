/*
 * The first fit finds the renderer and picks a picture; later fits keep both and only place and
 * scale again, so the picture stays the same as the camera changes.
 */
#include "board/show/SetBackground.hpp"

#include "engine/core/Random.hpp"
#include "engine/json/JsonRecord.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteAtlas.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/render/RenderManager.hpp"

#include <string>

namespace MatchCore {

void SetBackground::BGAdpter()
{
    // The cached renderer also marks the pick as done: if the atlas is missing or empty on that
    // call, the pick is not tried again.
    if (!_renderer) {
        _renderer = gameObject().GetComponentInChildren<Engine::SpriteRenderer>(true);
        if (!_renderer)
            return;
        if (const auto atlas = AtlasManager::LoadSpriteAtlas(BackgroundAtalsPath);
            atlas && atlas->SpriteCount() > 0) {
            // The upper bound is exclusive: with 3 pictures, Range(1, 4) yields the names "1" to
            // "3".
            const int n = Engine::Random::Instance().Range(1, atlas->SpriteCount() + 1);
            _renderer->SetSprite(atlas->GetSprite(std::to_string(n)));
        }
    }
    const std::shared_ptr<const Engine::Sprite>& sprite = _renderer->sprite();
    Engine::Camera* camera = RenderManager::Instance().MainCamera();
    if (!sprite || !camera || sprite->rect.height <= 0.f)
        return;
    const Engine::Vector3 at = camera->transform().position();
    SetPos(at.x, at.y);
    // Half the view height over half the picture height. A picture 1000 pixels high at 100 pixels
    // per unit has a half height of 5, so an orthographic size of 6 gives k = 1.2. The width takes
    // the same factor and is not fitted to the view.
    const float k = camera->orthographicSize / (sprite->rect.height / sprite->pixelsPerUnit * 0.5f);
    transform().SetLocalScale({ k, k, 1.f });
}

void SetBackground::SetPos(float x, float y)
{
    transform().SetPosition({ x, y, 0.f });
}

void SetBackground::RegisterTemplateType(Engine::ComponentFactory& factory)
{
    factory.Register("SetBackground", [](Engine::GameObject& object, const nlohmann::json& fields) {
        SetBackground* background = object.AddComponent<SetBackground>();
        Engine::Json::ReadField(fields, "BackgroundAtalsPath", background->BackgroundAtalsPath);
    });
}

} // namespace MatchCore
