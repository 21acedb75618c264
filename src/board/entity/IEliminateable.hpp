#pragma once

#include <memory>

namespace MatchCore {

class EliminateInfo;
class EliminateResult;

// What the elimination asks of each entity of a struck square, layer by layer from the top.
class IEliminateable {
public:
    virtual ~IEliminateable() = default;

    // A strike on the entity's own square. When it affects the entity, sets the result's flag for
    // its family, eliminates the entity, sends its score message and returns true. A blocker also
    // sets the result's IsBreaker, affected or not.
    virtual bool TryEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) = 0;
    // The near strike of an elimination next door; `result` is the struck neighbour's result.
    virtual bool TryNearEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) = 0;
};

} // namespace MatchCore
