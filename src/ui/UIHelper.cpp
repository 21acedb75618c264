/*
 * Returns the engine's service instance, so callers share one flag.
 */
#include "ui/UIHelper.hpp"

#include "engine/core/Runtime.hpp"

namespace HotfixModule {

UIHelper& UIHelper::Instance()
{
    return Engine::Service<UIHelper>();
}

} // namespace HotfixModule
