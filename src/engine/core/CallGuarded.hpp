#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Engine {

// Logs an exception that escaped `where` as an error: "<where> threw: <what>".
void ReportEscapedException(std::string_view where, std::string_view what);

// The boundary at which a hook's exception stops: runs `call`; when it throws, logs the
// exception with `describe()` (called only then, so building the text costs nothing normally)
// and returns false. Nothing is rethrown.
template <class Call, class Describe> bool CallGuarded(Call&& call, Describe&& describe)
{
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        ReportEscapedException(std::string(describe()), e.what());
    } catch (...) {
        ReportEscapedException(std::string(describe()), "an exception that is not a std::exception");
    }
    return false;
}

} // namespace Engine
