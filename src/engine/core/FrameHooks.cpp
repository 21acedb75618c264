#include "engine/core/FrameHooks.hpp"

#include "engine/core/CallGuarded.hpp"
#include "engine/core/Runtime.hpp"

#include <algorithm>
#include <string>

namespace Engine {
namespace {
const char* PhaseName(FramePhase phase)
{
    switch (phase) {
    case FramePhase::FixedUpdate:
        return "FixedUpdate";
    case FramePhase::Update:
        return "Update";
    case FramePhase::Routines:
        return "Routines";
    case FramePhase::LateUpdate:
        return "LateUpdate";
    case FramePhase::Render:
        return "Render";
    case FramePhase::EndOfFrame:
        return "EndOfFrame";
    case FramePhase::Count:
        break;
    }
    return "?";
}
} // namespace

FrameHooks& FrameHooks::Instance()
{
    return Service<FrameHooks>();
}

FrameHooks::HookId FrameHooks::Add(FramePhase phase, int order, Hook hook)
{
    auto& list = hooks_[static_cast<int>(phase)];
    auto at = std::upper_bound(
        list.begin(), list.end(), order, [](int o, const Entry& e) { return o < e.order; });
    HookId id = nextId_++;
    list.insert(at, Entry { id, order, std::move(hook) });
    return id;
}

void FrameHooks::Remove(HookId id)
{
    for (auto& list : hooks_)
        for (auto& e : list)
            if (e.id == id)
                e.removed = true;
}

void FrameHooks::Run(FramePhase phase)
{
    auto& list = hooks_[static_cast<int>(phase)];
    // Walk by id over a snapshot of the ids, so additions wait for the next pass.
    std::vector<HookId> ids;
    ids.reserve(list.size());
    for (const auto& e : list)
        if (!e.removed)
            ids.push_back(e.id);
    for (HookId id : ids) {
        auto it = std::find_if(list.begin(), list.end(), [id](const Entry& e) { return e.id == id; });
        if (it == list.end() || it->removed)
            continue;
        Hook hook = it->hook; // the hook may add to the list and move it
        // One failing hook must not stop the others of its phase.
        CallGuarded(hook, [phase] { return std::string("a ") + PhaseName(phase) + " frame hook"; });
    }
    std::erase_if(list, [](const Entry& e) { return e.removed; });
}

} // namespace Engine
