#pragma once

#include <functional>
#include <string>

namespace Native {

// Handed to the tip pop-up. The three texts are localisation keys.
struct EnforceTipWindowArgs final {
    std::string TitleTextKey = "NoteWindowTitle";
    std::string ContentTextKey;
    std::string ConfirmBtnTextKey = "ConfirmText";
    std::function<void()> ConfirmBtnAction;
    bool isCanCloseByX = true; // the pop-up offers its close button
};

} // namespace Native
