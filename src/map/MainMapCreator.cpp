#include "map/MainMapCreator.hpp"

#include "backend/PersistantData.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/templates/ObjectTemplate.hpp"
#include "engine/templates/TemplateLibrary.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/assets/ResourceManager.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/LevelDataSet.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/render/RenderManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/TransformExt.hpp"
#include "map/MainMapLevelButton.hpp"
#include "map/MapBlock.hpp"
#include "map/MapStarGroup.hpp"

#include <algorithm>

namespace HotfixModule {

struct MainMapCreator::State {
    std::vector<const GameDataModule::LevelData*> _allLevelDataList;
    int curGenNodeIndex = 0;
    int _lastEnterLevelIdInMap = INT_MIN; // not set yet
    int _maxUnlockLevelWhenLastEnterLevel = 0;
    std::function<void()> _genFinishAction;
    Engine::ObjectRef _mapCanvasTrans;
    Engine::ObjectRef _mapBGRoot, _mapBtnRoot, _starRoot, _headRoot, _effectRoot;
    std::vector<std::unique_ptr<MainMapLevelButton>> buttons; // every button made, owning
    std::vector<MainMapLevelButton*> _mapLevelBtnPoolsList;
    std::vector<MainMapLevelButton*> _curUsedBtnList;
    std::vector<std::unique_ptr<MapStarGroup>> starGroups; // every star group made, owning
    std::vector<MapStarGroup*> _mapStarGroupPoolsList;
    std::vector<MapStarGroup*> _curUsedStarGroupPoolsList;
    std::vector<Engine::ObjectRef> _mapMapObjPoolsList;
    std::vector<std::unique_ptr<MapBlock>> _allMapBlockList;
    std::deque<const GameDataModule::LevelData*> _remainShowLevelList;
    float CurMapMaxHeight = 0.f;
    GenMapState _genMapState = GenMapState::NotStartGenerate;
    int _genBlockIndex = 0;
    std::size_t madeObjects = 0;
    Engine::MessageBus::ListenerId cameraListener = 0;
};

MainMapCreator::State& MainMapCreator::Self()
{
    return Engine::Service<State>();
}

void MainMapCreator::InitForHotfix()
{
    Init(nullptr);
}

GenMapState MainMapCreator::GetGenMapState()
{
    return Self()._genMapState;
}

Engine::GameObject* MainMapCreator::Instantiate(const std::string& key, Engine::GameObject* parent)
{
    const auto root = ResourceManager::AssetLoader().LoadAsset<const Engine::ObjectTemplate>(key);
    if (!root)
        return nullptr;
    return Engine::TemplateLibrary::Instance().Instantiate(*root, key, parent);
}

namespace {

Engine::GameObject* ChildObject(Engine::GameObject* root, std::string_view name)
{
    Engine::Transform* found = root ? TransformExt::FindTransform(root->transform(), name) : nullptr;
    return found ? &found->gameObject() : nullptr;
}

} // namespace

void MainMapCreator::Init(std::function<void()> genFinishAction)
{
    State& self = Self();
    if (self._genMapState != GenMapState::NotStartGenerate)
        return;
    Engine::GameObject* parent = ChildObject(&RenderManager::Instance().gameObject(), "UIWindowCanvas");
    Engine::GameObject* canvas = Instantiate("UIPrefabs/MapCanvas", parent);
    if (!canvas) {
        LogManager::LogError("UIPrefabs/MapCanvas is not find");
        self._genFinishAction = std::move(genFinishAction);
        self._genMapState = GenMapState::Generating;
        Finish();
        return;
    }
    self._mapCanvasTrans = canvas;
    self.cameraListener = Engine::MessageBus::Instance().AddListener(
        Native::GameEvent::UICameraWillBeMove, [](const std::any& payload) {
            if (const auto* position = std::any_cast<Engine::Vector3>(&payload))
                OnCameraMove(*position);
        });
    self._mapBGRoot = ChildObject(canvas, "_MapBGRoot");
    self._mapBtnRoot = ChildObject(canvas, "_BtnRoot");
    self._starRoot = ChildObject(canvas, "_StarRoot");
    self._headRoot = ChildObject(canvas, "_HeadCanvas");
    self._effectRoot = ChildObject(canvas, "_EffectRoot");
    // A design width of 1080 units fills the interface camera's visible width.
    if (const Engine::Camera* camera = RenderManager::Instance().UICamera()) {
        const float screenRatio = camera->pixelHeight() / std::max(1.f, camera->pixelWidth());
        const float scale = 2.f * camera->orthographicSize / screenRatio / 1080.f;
        canvas->transform().SetLocalScale({ scale, scale, scale });
    }
    self._genFinishAction = std::move(genFinishAction);
    for (const GameDataModule::LevelData& row :
        GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::LevelDataSet>().LevelDataList)
        self._allLevelDataList.push_back(&row);
    self._remainShowLevelList.assign(self._allLevelDataList.begin(), self._allLevelDataList.end());
    self._genMapState = GenMapState::Generating;
    for (int i = 0; i < LEVEL_BTN_CACHE_COUNT; ++i) {
        GetLevelBtnFromPools();
        GetStarGroupFromPools();
    }
    while (!self._curUsedBtnList.empty())
        ReturnMapLevelBtnToPool(*self._curUsedBtnList.back());
    while (!self._curUsedStarGroupPoolsList.empty())
        ReturnStarGroupToPool(*self._curUsedStarGroupPoolsList.back());
    LoadNextBlock();
}

void MainMapCreator::LoadNextBlock()
{
    State& self = Self();
    if (self._remainShowLevelList.empty())
        return;
    const int index = self.curGenNodeIndex;
    const std::string key = std::string("UIPrefabs/") + MAP_NODE_POS + std::to_string(index);
    ResourceManager::AssetLoader().LoadAssetAsync<const Engine::ObjectTemplate>(
        key, [index, key](std::shared_ptr<const Engine::ObjectTemplate> root) {
            Engine::GameObject* instance = root
                ? Engine::TemplateLibrary::Instance().Instantiate(*root, key, Self()._mapBtnRoot.Get())
                : nullptr;
            OnBlockLoaded(index, instance);
        });
}

void MainMapCreator::OnBlockLoaded(int index, Engine::GameObject* instance)
{
    State& self = Self();
    if (!instance) {
        // Without the block the remaining levels get no anchor; the map still finishes, so the
        // start-up never waits for it.
        LogManager::LogError(
            std::string("UIPrefabs/") + MAP_NODE_POS + std::to_string(index) + " is not find");
        self._remainShowLevelList.clear();
        PlaceEndCover();
        Finish();
        return;
    }
    if (auto* rect = instance->GetComponent<Engine::UI::RectTransform>()) {
        rect->SetAnchorMin({ 0.5f, 0.f });
        rect->SetAnchorMax({ 0.5f, 0.f });
    }
    instance->transform().SetLocalScale({ 1.f, 1.f, 1.f });
    auto block = std::make_unique<MapBlock>();
    block->Init(self._genBlockIndex++, *self._mapCanvasTrans.Get(), *instance, self._remainShowLevelList);
    self.CurMapMaxHeight += block->BlockHeight();
    self._allMapBlockList.push_back(std::move(block));
    ++self.curGenNodeIndex;
    LoadNextBlock();
    const float total = static_cast<float>(self._allLevelDataList.size());
    const float placed = total - static_cast<float>(self._remainShowLevelList.size());
    Engine::MessageBus::Instance().Broadcast(
        Native::GameEvent::SendMapGenProgress, total > 0.f ? placed / total : 1.f);
    if (self._remainShowLevelList.empty()) {
        PlaceEndCover();
        Finish();
    }
}

void MainMapCreator::PlaceEndCover()
{
    State& self = Self();
    Engine::GameObject* root = self._mapBtnRoot.Get();
    if (!root)
        return;
    Engine::GameObject* cover = Instantiate(std::string("UIPrefabs/") + MAIN_MAP_END_NODE_COVER, root);
    if (!cover)
        return;
    cover->transform().SetLocalScale({ 1.f, 1.f, 1.f });
    const Engine::Vector2 last = CurMaxLevelBtnWorldPos();
    const Engine::Vector3 local = root->transform().InverseTransformPoint({ last.x, last.y, 0.f });
    if (auto* rect = cover->GetComponent<Engine::UI::RectTransform>())
        rect->SetAnchoredPosition({ 0.f, local.y + LEVEL_END_CLOUD_HEIGHT_EXTEND });
}

void MainMapCreator::Finish()
{
    State& self = Self();
    if (self._genMapState == GenMapState::GenerateFinish)
        return;
    if (Engine::GameObject* canvas = self._mapCanvasTrans.Get())
        canvas->SetActive(false);
    if (self._genFinishAction)
        self._genFinishAction();
    self._genMapState = GenMapState::GenerateFinish;
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::GenMapFinish);
    for (Engine::GameObject* root : { self._starRoot.Get(), self._headRoot.Get() }) {
        if (!root)
            continue;
        for (Engine::UI::Image* image : root->GetComponentsInChildren<Engine::UI::Image>(true))
            if (image->sprite())
                image->SetSprite(AtlasManager::LoadSprite(image->sprite()->name));
    }
}

void MainMapCreator::OnCameraMove(Engine::Vector3 position)
{
    const Engine::Camera* camera = RenderManager::Instance().UICamera();
    const float size = camera ? camera->orthographicSize : 0.f;
    const float top = position.y + size + UI_CAMERA_EXTRA_SIZE;
    const float bottom = position.y - size - UI_CAMERA_EXTRA_SIZE;
    for (const std::unique_ptr<MapBlock>& block : Self()._allMapBlockList)
        block->UpdateBlockAllObjState(top, bottom);
}

// --- pools

MainMapLevelButton* MainMapCreator::GetLevelBtnFromPools()
{
    State& self = Self();
    MainMapLevelButton* button = nullptr;
    if (!self._mapLevelBtnPoolsList.empty()) {
        button = self._mapLevelBtnPoolsList.front();
        self._mapLevelBtnPoolsList.erase(self._mapLevelBtnPoolsList.begin());
        if (Engine::GameObject* object = button->gameObject())
            object->SetActive(true);
    } else {
        Engine::GameObject* object
            = Instantiate(std::string("UIPrefabs/") + MAIN_MAP_CHAPTER_NODE, self._mapBtnRoot.Get());
        if (!object)
            return nullptr;
        ++self.madeObjects;
        object->transform().SetLocalScale({ 1.f, 1.f, 1.f });
        self.buttons.push_back(std::make_unique<MainMapLevelButton>(*object));
        button = self.buttons.back().get();
        button->Init();
    }
    self._curUsedBtnList.push_back(button);
    return button;
}

void MainMapCreator::ReturnMapLevelBtnToPool(MainMapLevelButton& button)
{
    State& self = Self();
    if (Engine::GameObject* object = button.gameObject())
        object->SetActive(false);
    std::erase(self._curUsedBtnList, &button);
    self._mapLevelBtnPoolsList.push_back(&button);
}

MapStarGroup* MainMapCreator::GetStarGroupFromPools()
{
    State& self = Self();
    MapStarGroup* group = nullptr;
    if (!self._mapStarGroupPoolsList.empty()) {
        group = self._mapStarGroupPoolsList.front();
        self._mapStarGroupPoolsList.erase(self._mapStarGroupPoolsList.begin());
        if (Engine::GameObject* object = group->gameObject())
            object->SetActive(true);
    } else {
        Engine::GameObject* object
            = Instantiate(std::string("UIPrefabs/") + MAP_STAR_GROUP, self._starRoot.Get());
        if (!object)
            return nullptr;
        ++self.madeObjects;
        object->transform().SetLocalScale({ 1.f, 1.f, 1.f });
        self.starGroups.push_back(std::make_unique<MapStarGroup>());
        group = self.starGroups.back().get();
        group->Init(*object);
    }
    self._curUsedStarGroupPoolsList.push_back(group);
    return group;
}

void MainMapCreator::ReturnStarGroupToPool(MapStarGroup& group)
{
    State& self = Self();
    group.SetAllStarShowHide(false);
    if (Engine::GameObject* object = group.gameObject())
        object->SetActive(false);
    std::erase(self._curUsedStarGroupPoolsList, &group);
    self._mapStarGroupPoolsList.push_back(&group);
}

Engine::GameObject* MainMapCreator::GetMapObjFromPools(
    MapEntityType type, const std::string& objName, float scale, Engine::Vector2 worldPos, bool isFlip)
{
    State& self = Self();
    Engine::GameObject* instance = nullptr;
    auto& pool = self._mapMapObjPoolsList;
    const auto found = std::find_if(pool.begin(), pool.end(),
        [&objName](const Engine::ObjectRef& ref) { return ref.Get() && ref.Get()->name() == objName; });
    if (found != pool.end()) {
        instance = found->Get();
        pool.erase(found);
        instance->SetActive(true);
    } else {
        const std::string key
            = (type == MapEntityType::MapEffect ? "MatchCoreEffects/" : "UIPrefabs/") + objName;
        instance = Instantiate(key, self._effectRoot.Get());
        if (!instance) {
            LogManager::LogError(key + " is not find,plz check it!");
            return nullptr;
        }
        ++self.madeObjects;
        instance->SetName(objName);
    }
    instance->transform().SetLocalScale({ isFlip ? -scale : scale, scale, scale });
    instance->transform().SetPosition({ worldPos.x, worldPos.y, 0.f });
    return instance;
}

void MainMapCreator::ReturnMapEntityToPools(Engine::GameObject& instance)
{
    instance.SetActive(false);
    Self()._mapMapObjPoolsList.push_back(&instance);
}

// --- questions

float MainMapCreator::GetCameraBottomBoundPos()
{
    const State& self = Self();
    return self._allMapBlockList.empty()
        ? 0.f
        : self._allMapBlockList.front()->BlockWorldPos().y + BOTTOM_SAFE_DISTANCE;
}

namespace {

// The anchor of `levelId` in the first block that has it.
const Engine::Vector2* AnchorOf(const std::vector<std::unique_ptr<MapBlock>>& blocks, int levelId)
{
    for (const std::unique_ptr<MapBlock>& block : blocks)
        for (const auto& [id, position] : block->AllBtnWorldPosDic())
            if (id == levelId)
                return &position;
    return nullptr;
}

} // namespace

float MainMapCreator::GetCameraTopBoundPos()
{
    const State& self = Self();
    if (self._allMapBlockList.empty())
        return 0.f;
    const int rows = static_cast<int>(self._allLevelDataList.size());
    const int levelId
        = std::clamp(PersistantData::CurrentLevel() + EXTRA_SEE_LEVEL_NUM, 1, std::max(1, rows));
    const Engine::Vector2* anchor = AnchorOf(self._allMapBlockList, levelId);
    return anchor ? anchor->y + TOP_SAFE_DISTANCE : 0.f;
}

Engine::Vector2 MainMapCreator::CurMaxUnlockBtnWorldPos()
{
    const Engine::Vector2* anchor = AnchorOf(Self()._allMapBlockList, PersistantData::CurrentLevel());
    return anchor ? *anchor : Engine::Vector2 {};
}

Engine::Vector2 MainMapCreator::CurMaxLevelBtnWorldPos()
{
    const State& self = Self();
    if (self._allLevelDataList.empty())
        return {};
    const Engine::Vector2* anchor = AnchorOf(self._allMapBlockList, self._allLevelDataList.back()->id);
    return anchor ? *anchor : Engine::Vector2 {};
}

Engine::Vector2 MainMapCreator::GetCurLevelBtnPos(int levelId)
{
    if (const Engine::Vector2* anchor = AnchorOf(Self()._allMapBlockList, levelId))
        return *anchor;
    LogManager::LogError("找不到对应位置");
    return {};
}

MainMapLevelButton* MainMapCreator::GetLevelBtnFromUsingByLevelId(int levelId)
{
    for (MainMapLevelButton* button : Self()._curUsedBtnList)
        if (button->LevelData() && button->LevelData()->id == levelId)
            return button;
    return nullptr;
}

int MainMapCreator::LastEnterLevelIdInMap()
{
    State& self = Self();
    if (self._lastEnterLevelIdInMap == INT_MIN)
        self._lastEnterLevelIdInMap = PersistantData::CurrentLevel();
    return self._lastEnterLevelIdInMap;
}

int MainMapCreator::MaxUnlockLevelWhenLastEnterLevel()
{
    return Self()._maxUnlockLevelWhenLastEnterLevel;
}

void MainMapCreator::SetCurHeadStandOnLevelId(int levelId)
{
    State& self = Self();
    self._lastEnterLevelIdInMap = levelId;
    self._maxUnlockLevelWhenLastEnterLevel = PersistantData::CurrentLevel();
}

Engine::GameObject* MainMapCreator::MapCanvasTrans()
{
    return Self()._mapCanvasTrans.Get();
}
const std::vector<std::unique_ptr<MapBlock>>& MainMapCreator::AllMapBlockList()
{
    return Self()._allMapBlockList;
}
std::size_t MainMapCreator::FreeLevelBtnCount()
{
    return Self()._mapLevelBtnPoolsList.size();
}
std::size_t MainMapCreator::UsedLevelBtnCount()
{
    return Self()._curUsedBtnList.size();
}
std::size_t MainMapCreator::MadePoolObjectCount()
{
    return Self().madeObjects;
}
Engine::GameObject* MainMapCreator::BGRoot()
{
    return Self()._mapBGRoot.Get();
}
Engine::GameObject* MainMapCreator::BtnRoot()
{
    return Self()._mapBtnRoot.Get();
}
Engine::GameObject* MainMapCreator::StarRoot()
{
    return Self()._starRoot.Get();
}
Engine::GameObject* MainMapCreator::HeadRoot()
{
    return Self()._headRoot.Get();
}
Engine::GameObject* MainMapCreator::EffectRoot()
{
    return Self()._effectRoot.Get();
}

float MainMapCreator::CanvasScale()
{
    const Engine::GameObject* canvas = Self()._mapCanvasTrans.Get();
    return canvas ? canvas->transform().localScale().x : 1.f;
}

} // namespace HotfixModule
