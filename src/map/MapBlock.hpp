#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "map/MapEntity.hpp"

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class GameObject;
}
namespace GameDataModule {
struct LevelData;
}

namespace HotfixModule {

class MainMapLevelButton;

// One block of the main map, read from a block template: the anchors of its level buttons,
// decorations and effects, and its background pictures. Only what the camera sees is
// materialised, from the map's pools. Owned by MainMapCreator; main thread only.
class MapBlock final {
public:
    // Reads the template instance placed under the map's button root: the block stacks on the map
    // height so far, its backgrounds join the background column, its level anchors take levels
    // from the front of `remainLevels`. The instance is destroyed afterwards.
    void Init(int blockIndex, Engine::GameObject& mapCanvas, Engine::GameObject& instance,
        std::deque<const GameDataModule::LevelData*>& remainLevels);
    // Shows what lies in the band between `bandBottom` and `bandTop` (world heights, bounds
    // included) and pools the rest; a block the band does not touch pools everything.
    void UpdateBlockAllObjState(float bandTop, float bandBottom);
    // The anchor of a level, or (0, 0) after a log line.
    Engine::Vector2 GetBtnWorldPosByLevelId(int levelId) const;

    const std::vector<std::pair<int, Engine::Vector2>>& AllBtnWorldPosDic() const
    {
        return _allBtnWorldPosDic;
    }
    float BlockHeight() const { return _blockHeight; }
    Engine::Vector2 BlockWorldPos() const { return _blockWorldPos; }
    bool IsBlockInCameraView() const { return _isBlockInCameraView; }
    const std::vector<MainMapLevelButton*>& CurUsedMapBtnList() const { return _curUsedMapBtnList; }
    const std::vector<std::string>& SpriteNames() const { return _spriteName; }

    // The top of the background column stacked so far, shared by every block (map-canvas units).
    static float& height();

private:
    void HideAll();

    std::vector<std::string> _spriteName;
    Engine::ObjectRef _mapCanvasTrans;
    Engine::ObjectRef _bgRootTrans;
    Engine::ObjectRef _btnRootTrans;
    Engine::ObjectRef _effectRootTrans;
    int _blockIndex = 0;
    std::vector<std::pair<int, Engine::Vector2>> _allBtnWorldPosDic; // level id -> anchor, in anchor order
    float _blockHeight = 0.f;
    Engine::Vector2 _blockWorldPos;
    std::vector<MapEntity> _allMapEffectInfoList; // effects first, then decorations
    bool _isBlockInCameraView = false;
    std::vector<MainMapLevelButton*> _curUsedMapBtnList;
    std::vector<Engine::ObjectRef> backgrounds;
};

} // namespace HotfixModule
