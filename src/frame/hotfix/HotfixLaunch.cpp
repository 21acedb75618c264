#include "frame/hotfix/HotfixLaunch.hpp"

#include "engine/core/CallGuarded.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "frame/hotfix/HotfixMono.hpp"
#include "frame/hotfix/HotfixRuntimeLauncher.hpp"
#include "frame/runtime/TypeName.hpp"

#include <algorithm>
#include <string>

namespace HotfixModule {
namespace {

struct PumpList {
    std::vector<std::shared_ptr<HotfixMono>> objects;
};

std::vector<std::shared_ptr<HotfixMono>>& Objects()
{
    return Engine::Service<PumpList>().objects;
}

// One object's pumped call inside its own boundary, so a failing window does not stop the others.
template <class Call> void Pumped(const HotfixMono& obj, const char* operation, Call&& call)
{
    Engine::CallGuarded(
        std::forward<Call>(call), [&] { return FullTypeName(typeid(obj)) + "." + operation; });
}

} // namespace

void HotfixLaunch::Start()
{
    Engine::Debug::Log("HotfixLaunch Start");
    HotfixRuntimeLauncher::OnFrameUpdate() = &HotfixLaunch::FrameUpdate;
    HotfixRuntimeLauncher::OnLateFrameUpdate() = &HotfixLaunch::LateFrameUpdate;
    HotfixRuntimeLauncher::OnPhysicsStepUpdate() = &HotfixLaunch::PhysicsStepUpdate;
    HotfixRuntimeLauncher::OnQuitAction() = &HotfixLaunch::ApplicationQuit;
}

void HotfixLaunch::AddHotfixMonoInst(std::shared_ptr<HotfixMono> obj)
{
    if (obj)
        Objects().push_back(std::move(obj));
}

void HotfixLaunch::RemoveHotfixMonoInst(const HotfixMono& obj)
{
    auto& list = Objects();
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == &obj; });
    if (it != list.end())
        list.erase(it);
}

const std::vector<std::shared_ptr<HotfixMono>>& HotfixLaunch::HotfixMonoList()
{
    return Objects();
}

void HotfixLaunch::FrameUpdate()
{
    auto& list = Objects();
    for (std::size_t i = 0; i < list.size();) {
        // Held here so that the object outlives its own removal below.
        std::shared_ptr<HotfixMono> obj = list[i];
        if (!obj->IsWillDestroy()) {
            Pumped(*obj, "FrameUpdate", [&] { obj->FrameUpdate(); });
            ++i;
            continue;
        }
        Pumped(*obj, "DestroyImmediately", [&] { obj->DestroyImmediately(); });
        if (i < list.size() && list[i] == obj)
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        else
            RemoveHotfixMonoInst(*obj);
    }
}

void HotfixLaunch::LateFrameUpdate()
{
    const auto snapshot = Objects();
    for (const auto& obj : snapshot)
        Pumped(*obj, "LateFrameUpdate", [&] { obj->LateFrameUpdate(); });
}

void HotfixLaunch::PhysicsStepUpdate()
{
    const auto snapshot = Objects();
    for (const auto& obj : snapshot)
        Pumped(*obj, "PhysicsStepUpdate", [&] { obj->PhysicsStepUpdate(); });
}

void HotfixLaunch::ApplicationQuit()
{
    Engine::Debug::Log("hotfix ApplicationQuit");
}

} // namespace HotfixModule
