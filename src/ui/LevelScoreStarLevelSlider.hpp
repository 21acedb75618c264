#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "frame/data/LevelData.hpp"

#include <optional>
#include <vector>

namespace Engine {
class GameObject;
namespace UI {
class Image;
}
} // namespace Engine

namespace HotfixModule {

// The HUD's score bar with one star marker ("UIPrefabs/ScoreStarPrefab") per star threshold of
// the level row: the bar is full at 1.2 times the last threshold, each marker stands at its
// threshold's share of that and lights once the score reaches it. Rebuilt for each level;
// owned by the HUD. Main thread only.
class LevelScoreStarLevelSlider final {
public:
    // `slider`: the bar's fill image object, whose width the markers spread over.
    void Init(Engine::GameObject* slider, const GameDataModule::LevelData* levelData);
    // The fill and the lit markers for `curTotalScore`; nothing without thresholds.
    void UpdateSlider(int curTotalScore);
    // Every marker's threshold panel hidden.
    void CloseAllScorePanel();

    // How many markers stand and how many are lit.
    std::size_t StarCount() const { return _allStarList.size(); }
    std::size_t LitCount() const;

private:
    struct StarInfo {
        Engine::ObjectRef _rTrans;
        int _needScore = 0;
        Engine::ObjectRef _lightStarObj;
        Engine::ObjectRef _starBgObj;
        Engine::ObjectRef _starScorePanel;
        Engine::ObjectRef _getStarBlingObj;
    };
    void GenLevelAllStar();

    Engine::ObjectRef _sliderTransform;
    Engine::ComponentRef<Engine::UI::Image> _progressImg;
    std::vector<StarInfo> _allStarList;
    std::optional<GameDataModule::LevelData> curLevelData;
    int _fullScore = 0;
};

} // namespace HotfixModule
