#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"

#include <map>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
namespace UI {
class Image;
class Text;
} // namespace UI
} // namespace Engine

namespace HotfixModule {

// One goal icon, an instance of "UIPrefabs/TargetIcon": the goal's picture "MgIcon", its count
// "CountText", and the tick "CheckIcon" or cross "UndoneIcon". Owned by the window that made it,
// reused from level to level. Main thread only.
class TargetIcon final {
public:
    // A new icon under `parent`, or none when the template is missing (logged).
    static std::unique_ptr<TargetIcon> Make(Engine::Transform* parent);

    // Shows `targetType` (a LevelTargetType number) with `targetCount`. With `isShowCheckImg` the
    // tick (when `isComplete`) or the cross shows in place of the count.
    void Set(int targetType, int targetCount, bool isComplete, bool isShowCheckImg);
    // One more (`addCount`) or one less to collect; never below 0. At 0 the tick replaces the count.
    // The collect light plays unless the count would have gone below 0.
    void UpdateCount(bool addCount);
    // Plays the collect light over the count, from its start.
    void ShowEffect();
    void SetActive(bool active);

    Engine::GameObject* Object() const { return gameObject.Get(); }
    int TargetType() const { return _targetType; }
    int CurrentCount() const { return _currentCount; }

private:
    void ShowCount();

    Engine::ObjectRef gameObject;
    Engine::ComponentRef<Engine::UI::Image> iconImg;
    Engine::ComponentRef<Engine::UI::Text> countText;
    Engine::ObjectRef checkObj;
    Engine::ObjectRef undoneObj;
    Engine::ObjectRef _collectEffect;
    int _targetType = 0;
    int _currentCount = 0;
};

// A row of goal icons under one parent: icon i shows goal i of the list, icons beyond it hide.
// Main thread only.
class TargetIconList final {
public:
    struct Goal {
        int kind = 0; // a LevelTargetType number
        int count = 0; // shown
        bool complete = false;
    };
    // What each icon shows besides its picture.
    enum class Mode {
        Count, // the count
        TickWhenDone, // the tick once complete, else the count
        TickOrCross, // the tick when complete, else the cross; no count
    };

    // Goals as (kind, count) pairs, complete at a count of 0 or less.
    static std::vector<Goal> FromCounts(const std::vector<std::pair<int, int>>& counts);

    void Bind(Engine::Transform* parent);
    void Show(const std::vector<Goal>& goals, Mode mode);
    // The icon of a goal kind now shown, or null.
    TargetIcon* Get(int targetType) const;
    const std::vector<std::unique_ptr<TargetIcon>>& Icons() const { return _targetList; }

private:
    void Arrange(size_t shown);

    Engine::ObjectRef _parent;
    std::vector<std::unique_ptr<TargetIcon>> _targetList;
    std::map<int, TargetIcon*> _targetIconDict;
};

} // namespace HotfixModule
