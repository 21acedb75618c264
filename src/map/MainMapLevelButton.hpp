#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"

#include <memory>

namespace Engine {
class GameObject;
class Transform;
namespace UI {
class Button;
class Image;
class RectTransform;
class Text;
}
}
namespace GameDataModule {
struct LevelData;
}

namespace HotfixModule {

class MapStarGroup;

// One pooled level button of the main map: the level number with its difficulty look and stars
// when the level is unlocked, a lock when it is not. A tap on an unlocked button opens the level
// prepare pop-up. The map moves it onto a level's anchor while that is in view. Main thread only.
class MainMapLevelButton final {
public:
    static constexpr const char* LOCK_SPRITE_NAME = "MainScnUI_MainWnd-btn05";
    static constexpr const char* NORMAL_SPRITE_NAME = "MainScnUI_MainWnd-btn02";
    static constexpr const char* HARD_SPRITE_NAME = "MainScnUI_MainWnd-btn03";
    static constexpr const char* CRAZY_SPRITE_NAME = "MainScnUI_MainWnd-btn04";

    // Finds the template's children and gives the four looks their sprites.
    explicit MainMapLevelButton(Engine::GameObject& instance);
    // Binds the tap to BtnClick.
    void Init();
    // Shows the level of that id from the level table: the object is renamed to the id, the
    // number text reads it, the stars earned are read from the score records.
    void SetLevelInfo(int levelId);
    // The look for the level's state: difficulty look, number and stars, or the lock.
    void UpdateBtnState();
    // The lock alone, stars hidden (the star group stays held).
    void ForceShowLockUI();
    void PlayStarAppearAni();
    // Opens the level prepare pop-up for an unlocked level, unless the main screen is missing or
    // its unlock sequence plays.
    void BtnClick();

    bool IsUnlock() const;
    bool isCurrentLevel() const;
    const GameDataModule::LevelData* LevelData() const { return _levelData; }
    Engine::GameObject* gameObject() const { return _selfObj.Get(); }
    Engine::Transform* SelfRTrans() const;
    Engine::Transform* HeadPointTrans() const { return TransformOf(_headIconPointTrans); }
    Engine::Transform* StarGroupTrans() const { return TransformOf(_starGroupPointTrans); }
    Engine::Transform* EffectPointTrans() const { return TransformOf(_effectPointTrans); }
    MapStarGroup* GetMapStarGroup() const { return _mapStarGroup; }

private:
    void RefreshStars();
    static void SetShown(Engine::GameObject* object, bool isShow);
    static Engine::Transform* TransformOf(const Engine::ObjectRef& object);

    const GameDataModule::LevelData* _levelData = nullptr;
    Engine::ObjectRef _selfObj;
    Engine::ComponentRef<Engine::UI::Text> _levelNumCountText;
    Engine::ComponentRef<Engine::UI::Button> _levelBtn;
    Engine::ObjectRef _lockImgObj;
    Engine::ObjectRef _normalImgObj;
    Engine::ObjectRef _hardImgObj;
    Engine::ObjectRef _crazyImgObj;
    Engine::ObjectRef _headIconPointTrans;
    Engine::ObjectRef _starGroupPointTrans;
    Engine::ObjectRef _effectPointTrans;
    MapStarGroup* _mapStarGroup = nullptr; // owned by the map's star pool
    int _getStarCount = 0;
};

} // namespace HotfixModule
