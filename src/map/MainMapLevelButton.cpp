/*
 * Turns one template instance into a level button whose look follows the player's progress. The
 * constructor resolves the children once, Init wires the tap, and SetLevelInfo then picks the
 * level that UpdateBtnState draws. SetLevelInfo changes only data, name and number, so lock,
 * difficulty look and stars stay those of the previous level until UpdateBtnState runs. Unlocking
 * is compared with PersistantData at each question, while the star count is a copy.
 */
#include "map/MainMapLevelButton.hpp"

#include "backend/PersistantData.hpp"
#include "board/score/ScoreManager.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/LevelDataSet.hpp"
#include "frame/events/Native/LevelPrepareWindowArgs.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/tools/TransformExt.hpp"
#include "map/MainMapCreator.hpp"
#include "map/MainWindow.hpp"
#include "map/MapStarGroup.hpp"
#include "ui/UIManager.hpp"

#include <string>

namespace HotfixModule {
namespace {

Engine::GameObject* Child(Engine::GameObject& root, std::string_view name)
{
    Engine::Transform* found = TransformExt::FindTransform(root.transform(), name);
    return found ? &found->gameObject() : nullptr;
}

// A null object or one without an Image is skipped, so the constructor can pass its children
// unchecked.
void SetSprite(Engine::GameObject* object, const char* spriteName)
{
    if (Engine::UI::Image* image = object ? object->GetComponent<Engine::UI::Image>() : nullptr)
        image->SetSprite(AtlasManager::LoadSprite(spriteName));
}

} // namespace

// A child missing from the template leaves its reference empty, and the later uses test for null
// before touching it.
MainMapLevelButton::MainMapLevelButton(Engine::GameObject& instance)
    : _selfObj(&instance)
{
    if (Engine::GameObject* text = Child(instance, "_LevelNumText"))
        _levelNumCountText = text->GetComponent<Engine::UI::Text>();
    if (Engine::GameObject* button = Child(instance, "LevelButton"))
        _levelBtn = button->GetComponent<Engine::UI::Button>();
    _lockImgObj = Child(instance, "_LockButton");
    _normalImgObj = Child(instance, "_NormalButton");
    _hardImgObj = Child(instance, "_HardButton");
    _crazyImgObj = Child(instance, "_CrazyButton");
    _headIconPointTrans = Child(instance, "_HeadPoint");
    _starGroupPointTrans = Child(instance, "_StarPoint");
    _effectPointTrans = Child(instance, "_EffectPoint");
    SetSprite(_lockImgObj.Get(), LOCK_SPRITE_NAME);
    SetSprite(_normalImgObj.Get(), NORMAL_SPRITE_NAME);
    SetSprite(_hardImgObj.Get(), HARD_SPRITE_NAME);
    SetSprite(_crazyImgObj.Get(), CRAZY_SPRITE_NAME);
}

void MainMapLevelButton::Init()
{
    if (Engine::UI::Button* button = _levelBtn.Get())
        button->onClick().AddListener([this] { BtnClick(); });
}

Engine::Transform* MainMapLevelButton::TransformOf(const Engine::ObjectRef& object)
{
    Engine::GameObject* found = object.Get();
    return found ? &found->transform() : nullptr;
}

Engine::Transform* MainMapLevelButton::SelfRTrans() const
{
    return TransformOf(_selfObj);
}

void MainMapLevelButton::SetShown(Engine::GameObject* object, bool isShow)
{
    if (object && object->activeSelf() != isShow)
        object->SetActive(isShow);
}

void MainMapLevelButton::SetLevelInfo(int levelId)
{
    // A null result makes IsUnlock answer false, so the button draws as locked although name and
    // number still take the id.
    _levelData
        = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::LevelDataSet>().GetLevelDataByID(
            levelId);
    if (Engine::GameObject* self = _selfObj.Get())
        self->SetName(std::to_string(levelId));
    // RefreshStars and PlayStarAppearAni use this copy, so stars earned later appear only after
    // another SetLevelInfo.
    _getStarCount = MatchCore::ScoreManager::Instance().GetLevelStarNum(levelId);
    if (Engine::UI::Text* text = _levelNumCountText.Get())
        text->SetText(std::to_string(levelId));
}

bool MainMapLevelButton::IsUnlock() const
{
    // With current level 12, ids up to 12 are unlocked and 13 is locked.
    return _levelData && PersistantData::CurrentLevel() >= _levelData->id;
}

bool MainMapLevelButton::isCurrentLevel() const
{
    return _levelData && _levelData->id == PersistantData::CurrentLevel();
}

void MainMapLevelButton::UpdateBtnState()
{
    // The pooled button may still wear its previous level's difficulty, so all three looks are
    // cleared before one is chosen.
    SetShown(_normalImgObj.Get(), false);
    SetShown(_hardImgObj.Get(), false);
    SetShown(_crazyImgObj.Get(), false);
    Engine::GameObject* number = _levelNumCountText ? &_levelNumCountText.Get()->gameObject() : nullptr;
    if (IsUnlock()) {
        SetShown(_lockImgObj.Get(), false);
        // IsUnlock has already ruled out a null _levelData. Difficulty 2 shows the hard look; a
        // value outside 1 to 3 shows none, yet stars and number still appear.
        const int difficulty = _levelData->difficulty;
        Engine::GameObject* look = difficulty == 3 ? _crazyImgObj.Get()
            : difficulty == 2                      ? _hardImgObj.Get()
            : difficulty == 1                      ? _normalImgObj.Get()
                                                   : nullptr;
        if (look)
            look->SetActive(true);
        RefreshStars();
        SetShown(number, true);
        return;
    }
    SetShown(_lockImgObj.Get(), true);
    // Clearing the pointer matters as much as the return: the pool may lend the group to another
    // button, which this one must no longer move.
    if (_mapStarGroup) {
        MainMapCreator::ReturnStarGroupToPool(*_mapStarGroup);
        _mapStarGroup = nullptr;
    }
    SetShown(number, false);
}

void MainMapLevelButton::RefreshStars()
{
    if (!_mapStarGroup)
        _mapStarGroup = MainMapCreator::GetStarGroupFromPools();
    if (!_mapStarGroup)
        return;
    // Copies the point's position as it is now, so the button should already stand on its anchor
    // when UpdateBtnState runs.
    if (Engine::GameObject* group = _mapStarGroup->gameObject(); group && StarGroupTrans())
        group->transform().SetPosition(StarGroupTrans()->position());
    _mapStarGroup->UpdateStarLightState(_getStarCount);
}

// Changes the look only: IsUnlock and taps are unaffected, and the next UpdateBtnState picks the
// look from the level's state again.
void MainMapLevelButton::ForceShowLockUI()
{
    SetShown(_normalImgObj.Get(), false);
    SetShown(_hardImgObj.Get(), false);
    SetShown(_crazyImgObj.Get(), false);
    SetShown(_lockImgObj.Get(), true);
    if (_mapStarGroup)
        _mapStarGroup->SetAllStarShowHide(false);
}

void MainMapLevelButton::PlayStarAppearAni()
{
    if (_mapStarGroup)
        _mapStarGroup->ShowCurStarApppearAni(_getStarCount);
}

void MainMapLevelButton::BtnClick()
{
    // The cast gives null for a missing window as well as for another type. IsUnlock also
    // guarantees the _levelData read below.
    auto* main = dynamic_cast<MainWindow*>(UIManager::GetUIWindow(UIWindows::MainWindow));
    if (!main || !IsUnlock() || main->IsPlayingUnlockAni())
        return;
    UIManager::ShowEnforceWindow(EnforceWindows::LevelPrepareWindow,
        Native::LevelPrepareWindowArgs(_levelData->id, static_cast<int>(Native::LevelPrepareType::Play)));
}

} // namespace HotfixModule
