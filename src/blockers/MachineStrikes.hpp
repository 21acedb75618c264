#pragma once

#include <memory>

namespace MatchCore {

class BaseBlock;
class EliminateInfo;
class EliminateResult;

// The strikes on a machine that no strike breaks, only feeds (a magic hat charges, a bread
// machine bakes): read like any blocker's, whatever its state and without taking a layer.
namespace MachineStrikes {

// Sets the result's IsBreaker; true when the blocker's DestroyType holds the request's kind and
// the request's id is new to it.
bool Hit(BaseBlock& block, const std::shared_ptr<EliminateInfo>& info, EliminateResult& result);
// The near strike, with `result` the struck neighbour's: as Hit, with NearDestroyType, and the
// neighbour's result holding something of NearDestroyResult.
bool NearHit(BaseBlock& block, const std::shared_ptr<EliminateInfo>& info, EliminateResult& result);
// The blocker's absolute strike; when it takes, the machine leaves its square and ends.
bool Absolute(BaseBlock& block, const std::shared_ptr<EliminateInfo>& info, EliminateResult& result);

} // namespace MachineStrikes
} // namespace MatchCore
