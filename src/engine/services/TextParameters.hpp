#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine::Services {

// Named text values in the order they were added, as an event carries them.
using TextParameters = std::vector<std::pair<std::string, std::string>>;

} // namespace Engine::Services
