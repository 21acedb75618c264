#include "board/eliminate/EliminateInfo.hpp"

#include "engine/core/Runtime.hpp"

namespace MatchCore {
namespace {

// The last elimination id handed out in this run.
struct EliminateIdCounter {
    int currentEliminateID = 0;
};

constexpr int kMaxEliminateID = 100000;

} // namespace

EliminateInfo::EliminateInfo()
    : ID(GetEliminateID())
{
}

EliminateInfo::EliminateInfo(MatchCore::DestroyType type, bool isSpread, bool playFairyEliminateEffect)
    : ID(GetEliminateID())
    , DestroyType(type)
    , IsSpread(isSpread)
    , PlayFairyEliminateEffect(playFairyEliminateEffect)
{
}

int EliminateInfo::NextEliminateID(int current)
{
    return current >= kMaxEliminateID ? 1 : current + 1;
}

int EliminateInfo::GetEliminateID()
{
    int& current = Engine::Service<EliminateIdCounter>().currentEliminateID;
    current = NextEliminateID(current);
    return current;
}

void EliminateInfo::AddPostEliminateActoin(std::function<void()> action)
{
    _postEliminateActoin.push_back(std::move(action));
}

void EliminateInfo::ExcutePostEliminateActoin()
{
    // An action may add another; those run with the next call.
    std::vector<std::function<void()>> actions;
    actions.swap(_postEliminateActoin);
    for (auto& action : actions)
        if (action)
            action();
}

} // namespace MatchCore
