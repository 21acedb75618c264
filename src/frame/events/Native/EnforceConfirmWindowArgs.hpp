#pragma once

#include <functional>
#include <string>

namespace Native {

// Handed to the confirm pop-up. The four texts are localisation keys.
struct EnforceConfirmWindowArgs final {
    std::string TitleTextKey = "NoteWindowTitle";
    std::string ContentTextKey;
    std::string ConfirmBtnTextKey = "ConfirmText";
    std::string CancelBtnTextKey = "CancelText";
    std::function<void()> ConfirmBtnAction;
    std::function<void()> CancelBtnAction;
};

} // namespace Native
