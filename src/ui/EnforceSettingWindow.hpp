#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "ui/EnforceWindow.hpp"

#include <string>

namespace Engine::UI {
class Text;
}

namespace HotfixModule {

class UIButton;

// The settings pop-up (EnforceWindows::EnforceSettingWindow), opened from the main screen: a
// short support code derived from the player's id (the id itself is shown nowhere and nothing
// goes to the clipboard), the client version, the music and sound switches (kept by the audio
// service in the preferences) and the language switch (kept under "GameLanguage"). Main thread
// only.
class EnforceSettingWindow final : public EnforceWindow {
public:
    static constexpr const char* kLanguageKey = "GameLanguage";

    // `data` is not read.
    void Show(std::any data) override;
    void OnMusicButton();
    void OnSoundButton();
    // English, then Chinese, then traditional Chinese, then English again.
    void OnLanguageButton();

    // "XXXX-XXXX": eight characters of a hash of the user id, enough for support to find the
    // account and useless to sign in with.
    static std::string SupportCode(const std::string& userId);

protected:
    void GetChild() override;

private:
    void RefreshSwitches();
    void RefreshTexts();

    Engine::ComponentRef<Engine::UI::Text> _userIdText, _versionText, _languageText;
    Engine::ObjectRef _musicOpen, _soundOpen;
};

} // namespace HotfixModule
