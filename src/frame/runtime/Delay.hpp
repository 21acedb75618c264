#pragma once

#include "engine/invoke/Invoker.hpp"
#include "engine/scene/Component.hpp"

// Hides its scene object when it starts and shows it again `delayTime` seconds of game time later.
class Delay final : public Engine::Component {
public:
    float delayTime = 1.f; // seconds; set per object

    // Shows the object again; called by the delayed call.
    void DelayFunc();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Invoker::InvokeId pending_ = 0;
};
