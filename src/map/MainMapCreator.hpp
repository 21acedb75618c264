#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "map/MapEntity.hpp"

#include <climits>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}
namespace GameDataModule {
struct LevelData;
}

namespace HotfixModule {

class MainMapLevelButton;
class MapBlock;
class MapStarGroup;

enum class GenMapState : int { NotStartGenerate = 0, Generating = 1, GenerateFinish = 2 };

// The main map: one tall strip with a button for every level of the level table, built once per
// run from the numbered block templates "UIPrefabs/MapNodePos<n>". Only what the interface camera
// sees holds buttons, star groups, backgrounds and decorations, taken from pools that live for the
// run; every "UICameraWillBeMove" re-evaluates it. Also answers the camera bounds, level anchors
// and the last level entered from the map. State of the current Runtime; main thread only.
class MainMapCreator final {
public:
    static constexpr const char* MAP_NODE_POS = "MapNodePos";
    static constexpr const char* MAIN_MAP_CHAPTER_NODE = "MainMapChapterNode";
    static constexpr const char* MAP_STAR_GROUP = "MapStarGroup";
    static constexpr const char* MAIN_MAP_END_NODE_COVER = "MainMapEndNodeCover";
    static constexpr float LEVEL_END_CLOUD_HEIGHT_EXTEND = 300.f; // map-canvas units above the last level
    static constexpr int EXTRA_SEE_LEVEL_NUM = 20; // levels beyond the current one the camera may reach
    static constexpr float BOTTOM_SAFE_DISTANCE = 2.f; // world units
    static constexpr float TOP_SAFE_DISTANCE = 4.f; // world units
    static constexpr int LEVEL_BTN_CACHE_COUNT = 20;
    static constexpr float UI_CAMERA_EXTRA_SIZE = 2.f; // world units the visible band reaches beyond the view

    // Init without a callback; reached through the bridge by the start-up's map stage.
    static void InitForHotfix();
    // Builds the map once per run (a second call while or after building does nothing);
    // `genFinishAction` runs when the last block is placed.
    static void Init(std::function<void()> genFinishAction);
    static GenMapState GetGenMapState();

    static float GetCameraBottomBoundPos();
    static float GetCameraTopBoundPos();
    static Engine::Vector2 CurMaxUnlockBtnWorldPos();
    static Engine::Vector2 CurMaxLevelBtnWorldPos();
    // The anchor of the level in the first block that has it; (0, 0) after an error line.
    static Engine::Vector2 GetCurLevelBtnPos(int levelId);
    // The level's button when one shows it, else null.
    static MainMapLevelButton* GetLevelBtnFromUsingByLevelId(int levelId);

    // The pools: instances are deactivated when returned, never destroyed.
    static MainMapLevelButton* GetLevelBtnFromPools();
    static void ReturnMapLevelBtnToPool(MainMapLevelButton& button);
    static MapStarGroup* GetStarGroupFromPools();
    static void ReturnStarGroupToPool(MapStarGroup& group);
    // A decoration or effect instance named `objName` at (x, y), or null when its template is
    // missing (logged).
    static Engine::GameObject* GetMapObjFromPools(
        MapEntityType type, const std::string& objName, float scale, Engine::Vector2 worldPos, bool isFlip);
    static void ReturnMapEntityToPools(Engine::GameObject& instance);

    // The level last entered from the map: the current level until the first entry is recorded.
    static int LastEnterLevelIdInMap();
    static int MaxUnlockLevelWhenLastEnterLevel();
    // Records an entry into `levelId` and the current level at that moment.
    static void SetCurHeadStandOnLevelId(int levelId);

    static Engine::GameObject* MapCanvasTrans();
    static const std::vector<std::unique_ptr<MapBlock>>& AllMapBlockList();
    // Free and in-use counts, for the map's checks.
    static std::size_t FreeLevelBtnCount();
    static std::size_t UsedLevelBtnCount();
    // How many objects the pools have made since the start of the run.
    static std::size_t MadePoolObjectCount();

    // The map canvas's children, read by the blocks and the main screen.
    static Engine::GameObject* BGRoot();
    static Engine::GameObject* BtnRoot();
    static Engine::GameObject* StarRoot();
    static Engine::GameObject* HeadRoot();
    static Engine::GameObject* EffectRoot();
    // The map canvas's scale (world units per map-canvas unit).
    static float CanvasScale();
    // An instance of the template `key` under `parent`, or null (logged) when it is missing.
    static Engine::GameObject* Instantiate(const std::string& key, Engine::GameObject* parent);

private:
    struct State;
    static State& Self();
    static void LoadNextBlock();
    static void OnBlockLoaded(int index, Engine::GameObject* instance);
    static void Finish();
    static void PlaceEndCover();
    static void OnCameraMove(Engine::Vector3 position);
};

} // namespace HotfixModule
