#pragma once

#include <string>

namespace MatchCore::Data {

// What every per-kind record holds: the kind's icon sprite and object template.
struct BaseInfoData {
    std::string IconName;
    std::string PrefabName;
};

} // namespace MatchCore::Data
