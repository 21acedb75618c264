#pragma once

#include <functional>
#include <memory>

namespace MatchCore {

class IEliminateCombineAction;
class IPropCombineChecker;

// What the match search uses of the pieces library: the shape rule and the two resolution
// actions, registered at start-up. A service of the current Runtime; main thread only.
class CombineRules final {
public:
    using CheckerFactory = std::function<std::unique_ptr<IPropCombineChecker>()>;
    using ActionFactory = std::function<std::shared_ptr<IEliminateCombineAction>()>;

    static CombineRules& Instance();

    // Keeps the factories; a later call replaces them. An empty factory makes nothing.
    void Register(
        CheckerFactory propCombineChecker, ActionFactory eliminateAction, ActionFactory combineAction);

    // A new shape rule; none (logged) before Register.
    std::unique_ptr<IPropCombineChecker> NewPropCombineChecker() const;
    // A new action for a plain match (no power-up), or for a match that makes a power-up; none
    // (logged) before Register.
    std::shared_ptr<IEliminateCombineAction> NewEliminateAction() const;
    std::shared_ptr<IEliminateCombineAction> NewCombineAction() const;

private:
    CheckerFactory propCombineChecker_;
    ActionFactory eliminateAction_;
    ActionFactory combineAction_;
};

} // namespace MatchCore
