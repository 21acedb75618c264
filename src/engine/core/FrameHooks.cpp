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
        list.begin(), list.end(), order, [](int o, const std::unique_ptr<Entry>& e) { return o < e->order; });
    HookId id = nextId_++;
    list.insert(at, std::make_unique<Entry>(Entry { id, order, std::move(hook) }));
    return id;
}

void FrameHooks::Remove(HookId id)
{
    for (auto& list : hooks_)
        for (auto& e : list)
            if (e->id == id)
                e->removed = true;
}

void FrameHooks::Run(FramePhase phase)
{
    auto& list = hooks_[static_cast<int>(phase)];
    // Walk a snapshot, so additions wait for the next pass.
    const auto level = static_cast<std::size_t>(depth_);
    if (passes_.size() <= level)
        passes_.emplace_back();
    passes_[level].clear();
    for (const auto& e : list)
        if (!e->removed)
            passes_[level].push_back(e.get());
    ++depth_;
    // A nested pass may grow passes_: index it afresh each time.
    for (std::size_t i = 0; i < passes_[level].size(); ++i) {
        Entry& entry = *passes_[level][i];
        if (entry.removed)
            continue;
        // One failing hook must not stop the others of its phase.
        CallGuarded(entry.hook, [phase] { return std::string("a ") + PhaseName(phase) + " frame hook"; });
    }
    --depth_;
    if (depth_ == 0)
        std::erase_if(list, [](const std::unique_ptr<Entry>& e) { return e->removed; });
}

} // namespace Engine
