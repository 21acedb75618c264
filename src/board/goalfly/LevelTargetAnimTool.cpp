#include "board/goalfly/LevelTargetAnimTool.hpp"

#include "board/goalfly/LevelTargetAnim.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/scene/Transform.hpp"
#include "frame/assets/ResourceManager.hpp"

#include <algorithm>

namespace MatchCore {
namespace {

constexpr const char* kIconTemplate = "MatchCorePrefabs/LevelTargetAnim";
constexpr int kFirstIcons = 20;

} // namespace

void LevelTargetAnimTool::Init()
{
    if (_parent)
        return;
    Engine::SceneGraph& scene = Engine::SceneGraph::Instance();
    Engine::GameObject* parent = scene.CreateGameObject("LevelTargetAnimTool");
    scene.DontDestroyOnLoad(parent);
    _parent = parent;
    for (int i = 0; i < kFirstIcons; ++i)
        NewObject();
}

LevelTargetAnim* LevelTargetAnimTool::NewObject()
{
    auto anim = std::make_unique<LevelTargetAnim>();
    if (Engine::GameObject* object = ResourceManager::AssetLoader().LoadObj(kIconTemplate)) {
        if (Engine::GameObject* parent = _parent.Get())
            object->transform().SetParent(&parent->transform(), false);
        anim->Init(*object);
    }
    _levelTargetAnims.push_back(std::move(anim));
    return _levelTargetAnims.back().get();
}

LevelTargetAnim* LevelTargetAnimTool::Spwan()
{
    for (const std::unique_ptr<LevelTargetAnim>& anim : _levelTargetAnims)
        if (!anim->IsActive())
            return anim.get();
    return NewObject();
}

bool LevelTargetAnimTool::IsPlaying() const
{
    return std::any_of(_levelTargetAnims.begin(), _levelTargetAnims.end(),
        [](const std::unique_ptr<LevelTargetAnim>& anim) { return anim->IsActive(); });
}

void LevelTargetAnimTool::Clear()
{
    for (const std::unique_ptr<LevelTargetAnim>& anim : _levelTargetAnims)
        anim->Stop();
}

void LevelTargetAnimTool::Realse()
{
    Clear();
    for (const std::unique_ptr<LevelTargetAnim>& anim : _levelTargetAnims)
        if (Engine::GameObject* object = anim->gameObject())
            Engine::SceneGraph::Instance().Destroy(object);
    _levelTargetAnims.clear();
}

} // namespace MatchCore
