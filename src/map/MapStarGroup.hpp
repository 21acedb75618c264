#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"

#include <array>

namespace Engine {
class Animator;
class GameObject;
}

namespace HotfixModule {

// The stars earned on a level, over its map button: the child "S<n>" is the look for n stars.
// Pooled by the map; main thread only.
class MapStarGroup final {
public:
    static constexpr const char* STAR_APPEAR_ANI_NAME = "starAppear";

    // Keeps the instance and its animator and finds "S0" to "S4".
    void Init(Engine::GameObject& instance);
    // Shows the look of `starCount` stars alone; a count outside 0..4 shows none.
    void UpdateStarLightState(int starCount);
    // With false hides every look; with true changes nothing.
    void SetAllStarShowHide(bool isShow);
    // The look of `starCount` stars with its appear animation (trigger "starAppear<count>").
    void ShowCurStarApppearAni(int starCount);

    Engine::GameObject* gameObject() const { return _selfObj.Get(); }

private:
    Engine::ComponentRef<Engine::Animator> _selfAni;
    std::array<Engine::ObjectRef, 5> _allStarStateArr;
    Engine::ObjectRef _selfObj;
};

} // namespace HotfixModule
