#pragma once

#include "engine/services/ServiceRecord.hpp"

#include <set>
#include <string>

namespace Engine::Platform {

// Our stand-in for the phone's application launcher: a view of an address in a given installed
// application, or in the default browser. Nothing is opened on the desktop: every start is
// recorded in "launcher.jsonl" of the data folder. The desktop has no store applications unless a
// test installs some. A Runtime service; main thread only.
class Launcher final {
public:
    static Launcher& Instance();

    void Install(const std::string& package) { installed_.insert(package); }
    bool IsInstalled(const std::string& package) const { return installed_.count(package) != 0; }

    // Shows `url` in the application `package`; false (nothing recorded) when it is not installed.
    bool StartView(const std::string& url, const std::string& package);
    // Shows `url` in the default browser.
    void OpenURL(const std::string& url);

private:
    std::set<std::string> installed_;
    Services::ServiceRecord record_ { "launcher.jsonl" };
};

} // namespace Engine::Platform
