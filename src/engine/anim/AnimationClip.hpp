#pragma once

#include "engine/json/JsonRecord.hpp"

#include <string>
#include <vector>

namespace Engine {

// A named call at a moment of a clip, delivered to the IAnimationEventReceiver components of
// the animated object. JSON keys are the field names.
struct AnimationEvent {
    float time = 0.f; // seconds from the clip's start
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.f;
    int intParameter = 0;
};
ENGINE_JSON_RECORD(AnimationEvent, time, functionName, stringParameter, floatParameter, intParameter)

// What the engine keeps of an animation clip: its timing and events. The picture it animates is
// art that the render side shows by the clip's name and time.
struct AnimationClip {
    std::string name;
    float length = 0.f; // seconds at speed 1
    bool loop = false;
    std::vector<AnimationEvent> events;
};
ENGINE_JSON_RECORD(AnimationClip, name, length, loop, events)

} // namespace Engine
