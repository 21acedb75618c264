#include "map/GuideManager.hpp"

#include "engine/core/Runtime.hpp"
#include "frame/runtime/LogManager.hpp"

namespace HotfixModule {

void GuideManager::CheckGuideWhenEnterLevel(int /*levelAssetId*/)
{
    auto& self = Engine::Service<GuideManager>();
    if (self.toldNoGuides_)
        return;
    self.toldNoGuides_ = true;
    LogManager::Log("GuideManager: no level guides yet");
}

} // namespace HotfixModule
