#pragma once

#include <functional>
#include <string>

namespace Native {

// Handed to the network-error dialogs. The three texts are localisation keys.
struct NetReqErrorArgs final {
    std::string TitleTextKey = "NoteWindowTitle";
    std::string ContentTextKey;
    std::string ConfirmBtnTextKey = "ConfirmText";
    std::function<void()> ConfirmBtnAction;
    std::function<void()> CloseBtnAction;
};

} // namespace Native
