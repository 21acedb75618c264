#pragma once

#include "board/entity/IFieldListener.hpp"

#include <memory>

namespace MatchCore {

class Combine;
class EliminateInfo;

// One match resolution: removes a group from the board with its timed sequence. The pieces
// library supplies the kinds (CombineRules). While it plays it holds the board as a field
// listener; it keeps itself alive until it has finished, so the caller may let it go.
class IEliminateCombineAction : public IFieldListener {
public:
    // Starts the action on `combine` (after the shape rule) with the one request all its squares
    // share. Called once, with the action owned by a shared pointer.
    virtual void StartAction(
        const std::shared_ptr<Combine>& combine, const std::shared_ptr<EliminateInfo>& info)
        = 0;
};

} // namespace MatchCore
