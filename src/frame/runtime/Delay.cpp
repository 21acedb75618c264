#include "frame/runtime/Delay.hpp"

#include "engine/scene/GameObject.hpp"

void Delay::Start()
{
    gameObject().SetActive(false);
    pending_ = Engine::Invoker::Instance().Invoke(delayTime, [this] { DelayFunc(); });
}

void Delay::DelayFunc()
{
    pending_ = 0;
    gameObject().SetActive(true);
}

void Delay::OnDestroy()
{
    // The object goes before the call is due: the call must not reach it.
    if (pending_ != 0)
        Engine::Invoker::Instance().Cancel(pending_);
}
