#include "engine/anim/IAnimationEventReceiver.hpp"

#include "engine/scene/GameObject.hpp"

#include <vector>

namespace Engine {

void SendAnimationEvent(GameObject& object, const AnimationEvent& event)
{
    std::vector<IAnimationEventReceiver*> receivers;
    for (Component* c : object.GetComponents<Component>())
        if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(c); receiver && c->isActiveAndEnabled())
            receivers.push_back(receiver);
    for (IAnimationEventReceiver* receiver : receivers)
        receiver->OnAnimationEvent(event);
}

} // namespace Engine
