#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"

#include <optional>
#include <string>

namespace Engine {
class ComponentFactory;
}

namespace MatchCore {

// A self-timed restart of an effect object, set up in an effect template: every `delay` game
// seconds (every frame for a delay of 0) its effect root is restarted by deactivating and
// activating it.
class SampleEffectButler final : public Engine::Component {
public:
    enum class EffectPlayType { OneShot = 0, Loop = 1 };
    enum class EffectPlayState { NoPlay = 0, WaitDelay = 1, Playing = 2, PlayEnd = 3 };

    EffectPlayState CurState() const { return curState; }

    // Restarts the effect root (when set), the timer at 0, Playing.
    void StartPlay();
    // Deactivates the effect root (when set), NoPlay.
    void HideSelf();

    // Registers "SampleEffectButler" for templates. Fields (all optional): "playType" (0 or 1, not
    // read by the behaviour), "delay", "isLoop", "duration" (game seconds), "effectRoot" (a path
    // below this object, "" for the object itself).
    static void RegisterTemplateType(Engine::ComponentFactory& factory);

protected:
    void Start() override;
    // Per frame: the timer advances; at `delay` the effect restarts; then, at `duration`, it
    // restarts again when looping, or hides and ends.
    void Update() override;

private:
    EffectPlayType playType = EffectPlayType::OneShot;
    float delay = 0.f;
    bool isLoop = false;
    float duration = 0.f;
    std::optional<std::string> effectRootPath_; // none: no effect root
    Engine::ObjectRef effectRoot;
    float timer = 0.f;
    EffectPlayState curState = EffectPlayState::NoPlay;
};

} // namespace MatchCore
