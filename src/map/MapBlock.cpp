/*
 * Turns a block template into plain data, then shows and hides the block's content as the camera
 * band moves. Init stacks the block on those before it, copies anchor positions and names, builds
 * the background pictures and destroys the template, so blocks must be initialised in map order.
 * Each later update compares the stored world heights with the band, taking buttons and entities
 * from MainMapCreator's pools when they enter and returning them when they leave. Backgrounds
 * belong to the block and are only switched on or off.
 */
#include "map/MapBlock.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/data/LevelData.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/TransformExt.hpp"
#include "map/MainMapCreator.hpp"
#include "map/MainMapLevelButton.hpp"

#include <algorithm>
#include <cmath>

namespace HotfixModule {
namespace {

constexpr float kDesignWidth = 1080.f;

// A type of its own, so that the shared total can be held as an engine service.
struct ColumnHeight {
    float value = 0.f;
};

Engine::GameObject* ChildObject(Engine::GameObject& root, std::string_view name)
{
    Engine::Transform* found = TransformExt::FindTransform(root.transform(), name);
    return found ? &found->gameObject() : nullptr;
}

// Every descendant of `root`, depth first, `root` excluded.
void Descendants(Engine::Transform& root, std::vector<Engine::Transform*>& out)
{
    // A parent comes before its children, and this order later decides how the background pictures
    // stack.
    for (int i = 0; i < root.childCount(); ++i) {
        Engine::Transform* child = root.GetChild(i);
        out.push_back(child);
        Descendants(*child, out);
    }
}

// The sprite of a background picture, kept by the atlas service after its first load.
std::shared_ptr<const Engine::Sprite> BackgroundSprite(const std::string& name)
{
    return AtlasManager::LoadSprite("MainScnUI_Map-" + name);
}

} // namespace

// Hands out a reference that Init adds to for each picture. The column starts at the bottom only
// if the value is 0 before the first block's Init.
float& MapBlock::height()
{
    return Engine::Service<ColumnHeight>().value;
}

// Keeps two separate stacks: the block's anchors sit on the summed heights of earlier blocks,
// while its pictures continue the shared background column. What is needed later is copied out of
// `instance`, which is gone when this returns.
void MapBlock::Init(int blockIndex, Engine::GameObject& mapCanvas, Engine::GameObject& instance,
    std::deque<const GameDataModule::LevelData*>& remainLevels)
{
    _blockIndex = blockIndex;
    _mapCanvasTrans = &mapCanvas;
    _bgRootTrans = MainMapCreator::BGRoot();
    _btnRootTrans = MainMapCreator::BtnRoot();
    _effectRootTrans = MainMapCreator::EffectRoot();

    auto* rect = instance.GetComponent<Engine::UI::RectTransform>();
    _blockHeight = rect ? rect->sizeDelta().y : 0.f;
    float stacked = 0.f;
    // This block must not be in the list yet: its own height is already set and would be counted
    // too. With earlier blocks of 1920 and 1600, this one starts at 3520.
    for (const std::unique_ptr<MapBlock>& block : MainMapCreator::AllMapBlockList())
        stacked += block->BlockHeight();
    if (rect) {
        // With the pivot on the bottom edge, the position read below is the block's lower border,
        // which the view test relies on.
        rect->SetPivot({ 0.5f, 0.f });
        rect->SetAnchoredPosition({ 0.f, stacked });
    }
    // Read only after the block has been placed; the anchors further down depend on the same
    // placement.
    const Engine::Vector3 bottom = instance.transform().position();
    _blockWorldPos = { bottom.x, bottom.y };

    // Backgrounds: the first name under "_BGRoot" has no picture of its own.
    if (Engine::GameObject* bgRoot = ChildObject(instance, "_BGRoot")) {
        std::vector<Engine::Transform*> names;
        Descendants(bgRoot->transform(), names);
        for (Engine::Transform* name : names)
            _spriteName.push_back(name->gameObject().name());
    }
    Engine::GameObject* column = _bgRootTrans.Get();
    for (std::size_t i = 1; i < _spriteName.size() && column; ++i) {
        Engine::GameObject* picture = Engine::SceneGraph::Instance().CreateGameObject(_spriteName[i]);
        picture->SetLayer(column->layer());
        picture->transform().SetParent(&column->transform(), false);
        picture->transform().SetLocalScale({ 1.f, 1.f, 1.f });
        auto* pictureRect = picture->AddComponent<Engine::UI::RectTransform>();
        pictureRect->SetPivot({ 0.5f, 0.f });
        pictureRect->SetAnchorMin({ 0.5f, 0.f });
        pictureRect->SetAnchorMax({ 0.5f, 0.f });
        auto* image = picture->AddComponent<Engine::UI::Image>();
        image->SetRaycastTarget(false);
        const std::shared_ptr<const Engine::Sprite> sprite = BackgroundSprite(_spriteName[i]);
        // Scenes are drawn at half size and fill the map's design width.
        const float width = sprite ? sprite->rect.width : 0.f;
        // The picture is widened to 1080 and keeps its proportions: 540 by 960 becomes 1080 by
        // 1920. A missing sprite gets that same 9:16 size, so the pictures above it still have a
        // place to stack on.
        const Engine::Vector2 size = width > 0.f
            ? Engine::Vector2 { kDesignWidth, sprite->rect.height * kDesignWidth / width }
            : Engine::Vector2 { kDesignWidth, kDesignWidth * 16.f / 9.f };
        image->SetSprite(sprite);
        pictureRect->SetSizeDelta(size);
        // Placed at the present top, which then grows by the picture's height: after two pictures
        // of 1920 the third sits at 3840.
        pictureRect->SetAnchoredPosition({ 0.f, height() });
        height() += size.y;
        backgrounds.emplace_back(picture);
    }

    // Level anchors take the remaining levels in anchor order.
    if (Engine::GameObject* anchors = ChildObject(instance, "_BtnsPosInfoRoot")) {
        Engine::Transform& root = anchors->transform();
        for (int i = 0; i < root.childCount(); ++i) {
            // The queue is shared by the blocks, so the next one goes on where this one stopped.
            // With five anchors and three levels left, the last two anchors stay without a level.
            if (remainLevels.empty()) {
                LogManager::Log("没有需要生成的关卡了");
                break;
            }
            const Engine::Vector3 at = root.GetChild(i)->position();
            _allBtnWorldPosDic.emplace_back(remainLevels.front()->id, Engine::Vector2 { at.x, at.y });
            remainLevels.pop_front();
        }
    }
    for (const auto& [rootName, type] : { std::pair { "_MapEffectPosInfoRoot", MapEntityType::MapEffect },
             std::pair { "_MapObjPosInfoRoot", MapEntityType::MapObject } }) {
        Engine::GameObject* anchors = ChildObject(instance, rootName);
        if (!anchors)
            continue;
        Engine::Transform& root = anchors->transform();
        for (int i = 0; i < root.childCount(); ++i) {
            Engine::Transform& anchor = *root.GetChild(i);
            const Engine::Vector3 at = anchor.position();
            // The sign of the horizontal scale carries the mirroring: -1.5 is stored as flipped
            // with scale 1.5.
            const float scaleX = anchor.localScale().x;
            _allMapEffectInfoList.push_back(
                { type, anchor.gameObject().name(), { at.x, at.y }, scaleX < 0.f, std::fabs(scaleX), {} });
        }
    }
    // Names and world positions have been copied by now, so nothing kept in the block points into
    // the template.
    Engine::GameObject::Destroy(&instance);
}

// Empties the block's view when the band leaves it. Calling it again is harmless, since the button
// list is empty and the entity references are cleared by then.
void MapBlock::HideAll()
{
    while (!_curUsedMapBtnList.empty()) {
        MainMapCreator::ReturnMapLevelBtnToPool(*_curUsedMapBtnList.back());
        _curUsedMapBtnList.pop_back();
    }
    for (const Engine::ObjectRef& picture : backgrounds)
        if (Engine::GameObject* object = picture.Get(); object && object->activeSelf())
            object->SetActive(false);
    for (MapEntity& entity : _allMapEffectInfoList)
        if (Engine::GameObject* live = entity._selfObj.Get()) {
            // The reference is cleared along with the return; otherwise the block would still
            // treat the object as its own after the pool has given it to another place.
            MainMapCreator::ReturnMapEntityToPools(*live);
            entity._selfObj = {};
        }
}

// Can be called repeatedly with a moving band: what is already shown is kept, and only arrivals
// and departures touch the pools. Buttons that stay are still repositioned and refreshed, so a
// changed level state appears on the next update.
void MapBlock::UpdateBlockAllObjState(float bandTop, float bandBottom)
{
    const float blockBottom = _blockWorldPos.y;
    // The height is in canvas units and the position in world units, so the scale joins them: 1920
    // at a scale of 0.01 reaches 19.2 above the bottom.
    const float blockTop = blockBottom + _blockHeight * MainMapCreator::CanvasScale();
    // Any overlap counts, so a block lying wholly inside the band stays in view.
    _isBlockInCameraView = blockBottom <= bandTop && blockTop >= bandBottom;
    if (!_isBlockInCameraView) {
        HideAll();
        return;
    }
    const auto inBand = [&](float y) { return y >= bandBottom && y <= bandTop; };
    // Departing buttons are collected and returned after the loop, so none is handed to another
    // level while this pass is still matching buttons to levels.
    std::vector<MainMapLevelButton*> leaving;
    for (const auto& [levelId, anchor] : _allBtnWorldPosDic) {
        // A held button is recognised by the level it carries; one without level data matches no
        // anchor.
        const auto held = std::find_if(_curUsedMapBtnList.begin(), _curUsedMapBtnList.end(),
            [levelId = levelId](
                const MainMapLevelButton* b) { return b->LevelData() && b->LevelData()->id == levelId; });
        MainMapLevelButton* button = held == _curUsedMapBtnList.end() ? nullptr : *held;
        if (!inBand(anchor.y)) {
            if (button)
                leaving.push_back(button);
            continue;
        }
        if (!button) {
            button = MainMapCreator::GetLevelBtnFromPools();
            // When the pool yields no button, the level is passed over and tried again on the next
            // update.
            if (!button)
                continue;
            _curUsedMapBtnList.push_back(button);
        }
        if (Engine::Transform* self = button->SelfRTrans())
            self->SetPosition({ anchor.x, anchor.y, 0.f });
        // The level is set before the state is refreshed, since the state is that of the level; it
        // is also what the search above goes by next time.
        button->SetLevelInfo(levelId);
        button->UpdateBtnState();
    }
    for (MainMapLevelButton* button : leaving) {
        // Taken off the list before it goes back, so that HideAll cannot return the same button
        // twice.
        std::erase(_curUsedMapBtnList, button);
        MainMapCreator::ReturnMapLevelBtnToPool(*button);
    }
    // Pictures follow the block as a whole: once any part of it is in view, they are all switched
    // on, without a test of their own heights.
    for (const Engine::ObjectRef& picture : backgrounds)
        if (Engine::GameObject* object = picture.Get(); object && !object->activeSelf())
            object->SetActive(true);
    for (MapEntity& entity : _allMapEffectInfoList) {
        Engine::GameObject* live = entity._selfObj.Get();
        if (inBand(entity._worldPos.y)) {
            // Fetched only when none is live, so an effect that stays in the band is not replaced
            // on each update.
            if (!live)
                entity._selfObj = MainMapCreator::GetMapObjFromPools(
                    entity._type, entity._objName, entity._objScale, entity._worldPos, entity._isFilp);
        } else if (live) {
            MainMapCreator::ReturnMapEntityToPools(*live);
            entity._selfObj = {};
        }
    }
}

// Answers from the anchors stored by Init, so it also works for levels whose buttons are out of
// view.
Engine::Vector2 MapBlock::GetBtnWorldPosByLevelId(int levelId) const
{
    for (const auto& [id, position] : _allBtnWorldPosDic)
        if (id == levelId)
            return position;
    LogManager::Log("btn pos info not find, plz check!");
    return {};
}

} // namespace HotfixModule
