#pragma once

#include "board/entity/IFieldListener.hpp"

#include <memory>

namespace MatchCore {

class CoreEntity;
class EliminateInfo;

// The effect a power-up fires when it is destroyed. Each power-up owns one, made at its Init from
// its kind by the factory the effects library registers (BaseProp::SetPropEffectFactory). While
// the effect runs it holds the board as a field listener; it removes the power-up (and a
// power-up partner) from the board itself.
class IPropAction : public IFieldListener {
public:
    // The power-up `self` fires alone; `info` is the request that destroyed it.
    virtual void ExecuteAction(
        const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self)
        = 0;
    // The power-up `self` fires together with `other`, the entity it was swapped with.
    virtual void ExecuteAction(const std::shared_ptr<EliminateInfo>& info,
        const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other)
        = 0;
};

} // namespace MatchCore
