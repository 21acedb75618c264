#pragma once

#include "board/entity/DestroyType.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace MatchCore {

class CoreEntity;
class Square;
struct CombineInfoArgs;

// One elimination request. A single request is often shared by every square of one strike (held
// by shared pointer), so what it remembers is per strike, not per square. Main thread only.
class EliminateInfo final {
public:
    // The defaults and a new ID.
    EliminateInfo();
    // The defaults with those three fields, and a new ID.
    EliminateInfo(MatchCore::DestroyType type, bool isSpread, bool playFairyEliminateEffect);

    // The next elimination id of the current Runtime: 1, 2, ..., 100000, then 1 again.
    static int GetEliminateID();
    // The id after `current` in that sequence.
    static int NextEliminateID(int current);

    // A power-up taking over the id of the request that fired it.
    void SetEliminateID(int id) { ID = id; }
    // Appends an action run once, when the first square of this request reaches its near strike.
    void AddPostEliminateActoin(std::function<void()> action);
    // Runs the added actions in order, then forgets them.
    void ExcutePostEliminateActoin();
    void SetNearEliminateWait(bool wait) { NearEliminateWait = wait; }

    int ID = 0; // a blocker that remembers ids is hit once per id
    MatchCore::DestroyType DestroyType = MatchCore::DestroyType::Normal;
    bool IsSpread = false; // lay grass on every struck square
    bool IsHandleByFireWork = false;
    bool PlayFairyEliminateEffect = true;
    std::shared_ptr<CoreEntity> SwitchEntity; // the swap partner of a power-up fired by a swap
    float eliminateSpeed = 1.f; // speed factor of a piece's destruction clip
    std::vector<Square*> range; // squares the near strike leaves alone
    bool CoverID = false; // a power-up fired by this request takes its ID
    bool FromRainbow = false;
    bool NearEliminateWait = false; // while set, the near strikes of this request wait
    // The match record of the square being struck; a match writes a new one before each of its
    // squares. None for every strike that is not a match.
    std::shared_ptr<CombineInfoArgs> CombieInfo;

private:
    std::vector<std::function<void()>> _postEliminateActoin;
};

} // namespace MatchCore
