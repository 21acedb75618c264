#pragma once

#include "engine/anim/AnimatorController.hpp"
#include "engine/anim/ClipPlayback.hpp"
#include "engine/scene/Component.hpp"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace Engine {

class ComponentFactory;

// Plays the states of a controller: the current state, its time, the triggers and bools that
// move it on, and the animation events of its clips (to the IAnimationEventReceiver components
// of this object). It advances by the frame's game time times `speed` in Update; becoming live
// again restarts it in the default state with its parameters cleared.
class Animator final : public Component {
public:
    const AnimatorController* runtimeAnimatorController() const { return controller_.get(); }
    void SetController(std::shared_ptr<const AnimatorController> controller);
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    void SetTrigger(std::string_view name) { triggers_.insert(std::string(name)); }
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }
    bool GetBool(std::string_view name) const;

    // Jumps to a state at 0..1 of its clip; an unknown state is logged and changes nothing.
    void Play(std::string_view state, float normalizedTime = 0.f);
    // Applies a due transition, then moves the current state `seconds` x speed forward (events
    // included). Update does this every frame; Advance(0) applies a Play or trigger at once.
    void Advance(float seconds);

    // The current state's name; empty without a controller.
    const std::string& currentStateName() const { return state_; }
    float normalizedTime() const { return playback_.normalizedTime(); }
    // Length in seconds of the controller's clip of that exact name; 0 without one.
    float GetClipLength(std::string_view clipName) const;

    // Registers "Animator" for templates. Fields: "controller" (a controller's asset key, or the
    // controller itself as an object), "speed".
    static void RegisterTemplateType(ComponentFactory& factory);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Enter(const std::string& state, float time);
    bool TryTransition();

    std::shared_ptr<const AnimatorController> controller_;
    float speed_ = 1.f;
    std::string state_;
    ClipPlayback playback_;
    std::set<std::string, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
};

} // namespace Engine
