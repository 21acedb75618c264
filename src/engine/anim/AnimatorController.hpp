#pragma once

#include "engine/anim/AnimationClip.hpp"
#include "engine/json/JsonRecord.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A change of state. `from` is a state name or "Any" (any state but `to`). It happens when its
// trigger is set (the trigger is then used up), or its bool has `value`, or, with `onEnd`, when
// the `from` state's clip has played to its end. Transitions are tried in list order.
struct AnimatorTransition {
    std::string from = "Any";
    std::string to;
    std::string trigger;
    std::string boolName;
    bool value = true;
    bool onEnd = false;
};
ENGINE_JSON_RECORD(AnimatorTransition, from, to, trigger, boolName, value, onEnd)

// A state machine of clips, shared by the animators that use it. Each clip is a state of the
// same name. JSON keys are the field names:
//   { "defaultState": "idle", "clips": [ {"name": "idle", "length": 1, "loop": true} ],
//     "transitions": [ {"from": "Any", "to": "PopUi_open", "trigger": "open"} ] }
struct AnimatorController {
    std::string defaultState;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorTransition> transitions;

    // The clip of that exact name, or nullptr.
    const AnimationClip* FindClip(std::string_view name) const;

    // The controller in assets/<key>.json, read once per key and shared; none (logged with the
    // key) when the file is missing or not a controller.
    static std::shared_ptr<const AnimatorController> Load(std::string_view key);
    // A controller from parsed JSON; `source` names it in error lines.
    static std::shared_ptr<const AnimatorController> Read(
        const nlohmann::json& json, std::string_view source);
};
ENGINE_JSON_RECORD(AnimatorController, defaultState, clips, transitions)

} // namespace Engine
