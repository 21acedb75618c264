#pragma once

namespace MatchCore {

enum class TeleportType : int {
    TeleportEnter = 0,
    TeleportExit = 1,
};

} // namespace MatchCore
