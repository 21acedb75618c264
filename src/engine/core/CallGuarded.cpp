#include "engine/core/CallGuarded.hpp"

#include "engine/core/Log.hpp"

namespace Engine {

void ReportEscapedException(std::string_view where, std::string_view what)
{
    Debug::LogError(std::string(where) + " threw: " + std::string(what));
}

} // namespace Engine
