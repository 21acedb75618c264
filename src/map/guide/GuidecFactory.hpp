#pragma once

#include <memory>

namespace HotfixModule {

class BaseGuide;

// Makes the guide object of a guide table row's kind.
class GuidecFactory final {
public:
    GuidecFactory() = delete;

    // A new guide of the class for `guideType` (a GuideType value), or null for any other value.
    static std::unique_ptr<BaseGuide> GetGuideByType(int guideType);
};

} // namespace HotfixModule
