#include "board/combine/CombineRules.hpp"

#include "board/combine/IEliminateCombineAction.hpp"
#include "board/combine/IPropCombineChecker.hpp"
#include "engine/core/Runtime.hpp"
#include "frame/runtime/LogManager.hpp"

namespace MatchCore {
namespace {

template <class Factory> auto Make(const Factory& factory, const char* what) -> decltype(factory())
{
    if (!factory) {
        LogManager::LogError(std::string("CombineRules: no ") + what + " is registered");
        return nullptr;
    }
    return factory();
}

} // namespace

CombineRules& CombineRules::Instance()
{
    return Engine::Service<CombineRules>();
}

void CombineRules::Register(
    CheckerFactory propCombineChecker, ActionFactory eliminateAction, ActionFactory combineAction)
{
    propCombineChecker_ = std::move(propCombineChecker);
    eliminateAction_ = std::move(eliminateAction);
    combineAction_ = std::move(combineAction);
}

std::unique_ptr<IPropCombineChecker> CombineRules::NewPropCombineChecker() const
{
    return Make(propCombineChecker_, "match-shape rule");
}

std::shared_ptr<IEliminateCombineAction> CombineRules::NewEliminateAction() const
{
    return Make(eliminateAction_, "plain match action");
}

std::shared_ptr<IEliminateCombineAction> CombineRules::NewCombineAction() const
{
    return Make(combineAction_, "power-up match action");
}

} // namespace MatchCore
