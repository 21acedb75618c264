#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// The points in a frame at which engine services run their per-frame work. The main loop calls
// Run for each phase in this order every frame: zero or more FixedUpdate passes (one per 0.02 s
// physics step), then Update, Routines, LateUpdate, Render and EndOfFrame.
enum class FramePhase { FixedUpdate, Update, Routines, LateUpdate, Render, EndOfFrame, Count };

// A Runtime service. Hooks of one phase run in ascending `order`, ties in order of addition.
// A hook added during Run first runs in the next pass; a hook removed during Run does not run
// again, not even later in the same pass.
class FrameHooks final {
public:
    using Hook = std::function<void()>;
    using HookId = int;

    static FrameHooks& Instance();

    HookId Add(FramePhase phase, int order, Hook hook);
    void Remove(HookId id);
    void Run(FramePhase phase);

private:
    struct Entry {
        HookId id;
        int order;
        Hook hook;
        bool removed = false;
    };
    // Entries stay where they are in memory while a pass runs, so a hook runs in place even when
    // it adds hooks; removed ones go once no pass runs.
    std::vector<std::unique_ptr<Entry>> hooks_[static_cast<int>(FramePhase::Count)];
    // One reused snapshot per depth of nested passes.
    std::vector<std::vector<Entry*>> passes_;
    int depth_ = 0;
    HookId nextId_ = 1;
};

} // namespace Engine
