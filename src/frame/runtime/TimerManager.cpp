#include "frame/runtime/TimerManager.hpp"

#include "frame/runtime/Timer.hpp"

#include <algorithm>

void TimerManager::AddTimer(Timer& timer)
{
    const Ref ref = timer.weak_from_this();
    Erase(willEnd, ref);
    if (!Holds(timers, ref) && !Holds(willAdd, ref))
        willAdd.push_back(ref);
}

void TimerManager::RemoveTimer(Timer& timer)
{
    const Ref ref = timer.weak_from_this();
    Erase(willAdd, ref);
    if (!Holds(willEnd, ref))
        willEnd.push_back(ref);
}

void TimerManager::Update()
{
    for (std::size_t i = 0; i < timers.size(); ++i)
        if (auto timer = timers[i].lock())
            timer->Update();
    for (auto& ref : willAdd)
        timers.push_back(std::move(ref));
    willAdd.clear();
    for (const auto& ref : willEnd)
        Erase(timers, ref);
    willEnd.clear();
    std::erase_if(timers, [](const Ref& ref) { return ref.expired(); });
}

// By owner, not by address: a dead timer's entry never matches a new timer made at its address.
bool TimerManager::Same(const Ref& a, const Ref& b)
{
    return !a.owner_before(b) && !b.owner_before(a);
}

bool TimerManager::Holds(const std::vector<Ref>& list, const Ref& timer)
{
    return std::any_of(list.begin(), list.end(), [&](const Ref& r) { return Same(r, timer); });
}

void TimerManager::Erase(std::vector<Ref>& list, const Ref& timer)
{
    std::erase_if(list, [&](const Ref& r) { return Same(r, timer); });
}
