#include "frame/runtime/CoroutineManager.hpp"

#include "frame/tools/Tools.hpp"

#include <utility>

Engine::RoutineHandle CoroutineManager::StartCoroutineSafe(Engine::Routine routine)
{
    auto& self = Instance();
    const Engine::RoutineHandle handle = Engine::RoutineScheduler::Instance().Start(
        std::move(routine), Engine::ObjectRef(&self.gameObject()), kEngineRoutineTag);
    if (handle)
        self._delayTodoList.push_back(handle);
    return handle;
}

void CoroutineManager::StopCoroutineSafe(Engine::RoutineHandle handle)
{
    Engine::RoutineScheduler::Instance().Stop(handle);
    std::erase(Instance()._delayTodoList, handle);
}

Engine::RoutineHandle CoroutineManager::StartCoroutineHandleSafe(Engine::Routine routine)
{
    return Engine::RoutineScheduler::Instance().Start(std::move(routine), kSchedulerTag);
}

void CoroutineManager::StopCoroutineHandleSafe(Engine::RoutineHandle handle)
{
    Engine::RoutineScheduler::Instance().Stop(handle);
}

Engine::RoutineHandle CoroutineManager::DelayToDo(float delayTime, std::function<void()> action)
{
    return StartCoroutineHandleSafe(Tools::DelayToInvokeDo(delayTime, std::move(action)));
}

void CoroutineManager::KillAllDelayToDo()
{
    auto& scheduler = Engine::RoutineScheduler::Instance();
    // Stopping may run routine-frame destructors that start new tracked routines: take the list.
    const std::vector<Engine::RoutineHandle> tracked = std::move(Instance()._delayTodoList);
    Instance()._delayTodoList.clear();
    for (Engine::RoutineHandle handle : tracked)
        scheduler.Stop(handle);
    scheduler.KillTag(kSchedulerTag);
}
