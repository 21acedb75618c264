/*
 * Shows the player's support code, the version and the language name, and lets the player flip
 * music, sound and language. The window keeps no settings of its own: each button changes the
 * owning service first and then redraws from what that service reports. A language change also
 * goes to GameManager and the saved preferences, and is applied to the texts under UIRoot.
 */
#include "ui/EnforceSettingWindow.hpp"

#include "backend/GameVersionController.hpp"
#include "backend/PersistantData.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Localization.hpp"
#include "engine/ui/LocalizedText.hpp"
#include "engine/ui/Text.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/startup/GameManager.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIManager.hpp"

#include <array>
#include <cstdint>

namespace HotfixModule {

namespace {

constexpr std::array<const char*, 3> kLanguages { "English", "Chinese", "ChineseTraditional" };

std::string Formatted(const char* key, const std::string& value)
{
    return Engine::UI::Localization::Format(Engine::UI::Localization::Instance().GetText(key), value);
}

} // namespace

std::string EnforceSettingWindow::SupportCode(const std::string& userId)
{
    // FNV-1a over the id, then eight characters of an alphabet without look-alikes.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : std::string("support:") + userId) {
        // The cast keeps bytes above 127 positive. A signed char would be sign-extended and flip
        // the upper hash bits, so the code for such an id would depend on the platform.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    static constexpr char kAlphabet[] = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
    std::string code;
    for (int i = 0; i < 8; ++i) {
        if (i == 4)
            code += '-';
        // The alphabet has 31 characters, and the minus one leaves out the string's closing zero
        // byte. The digits come out lowest first: a hash of 65 gives 65 % 31 = 3, which is '5',
        // then 65 / 31 = 2, which is '4'. Changing the prefix, the alphabet or this order changes
        // the code of existing players.
        code += kAlphabet[hash % (sizeof kAlphabet - 1)];
        hash /= sizeof kAlphabet - 1;
    }
    return code;
}

void EnforceSettingWindow::GetChild()
{
    EnforceWindow::GetChild();
    const auto close = [] { UIManager::HideEnforceWindow(EnforceWindows::EnforceSettingWindow); };
    AddButtonListener(FindChild<UIButton>("_CloseButton"), close);
    if (Engine::GameObject* mask = FindChildObject("_Mask"))
        AddButtonListener(mask->GetComponent<UIButton>(), close);
    AddButtonListener(FindChild<UIButton>("_MusicButton"), [this] { OnMusicButton(); });
    AddButtonListener(FindChild<UIButton>("_SoundButton"), [this] { OnSoundButton(); });
    AddButtonListener(FindChild<UIButton>("_LanguageButton"), [this] { OnLanguageButton(); });
    _musicOpen = FindChildObject("_MusicButtonOpen");
    _soundOpen = FindChildObject("_SoundButtonOpen");
    _userIdText = FindChild<Engine::UI::Text>("_UserIDText");
    _versionText = FindChild<Engine::UI::Text>("_VersionNumText");
    _languageText = FindChild<Engine::UI::Text>("_LanguageText");
}

void EnforceSettingWindow::Show(std::any data)
{
    EnforceWindow::Show(std::move(data));
    // Read again at each showing, because the user id, the language and the mute states live
    // outside this window.
    RefreshTexts();
    RefreshSwitches();
}

void EnforceSettingWindow::RefreshTexts()
{
    if (Engine::UI::Text* id = _userIdText.Get())
        id->SetText(Formatted("Settings_SupportCode", SupportCode(PersistantData::userId())));
    if (Engine::UI::Text* version = _versionText.Get())
        version->SetText(Formatted("Settings_Version", GameVersionController::ClientVersion));
    if (Engine::UI::Text* language = _languageText.Get())
        language->SetText(Engine::UI::Localization::Instance().GetText("Settings_LanguageName"));
}

void EnforceSettingWindow::RefreshSwitches()
{
    const AudioManager& audio = AudioManager::Instance();
    if (Engine::GameObject* on = _musicOpen.Get())
        on->SetActive(!audio.IsBgmMute());
    if (Engine::GameObject* on = _soundOpen.Get())
        on->SetActive(!audio.isSoundMute());
}

void EnforceSettingWindow::OnMusicButton()
{
    AudioManager& audio = AudioManager::Instance();
    // The mute state itself is the new switch value: true is passed while muted, false while
    // audible. RefreshSwitches then asks the service again, so the picture follows its real state.
    audio.BGMSwitch(audio.IsBgmMute());
    RefreshSwitches();
}

void EnforceSettingWindow::OnSoundButton()
{
    AudioManager& audio = AudioManager::Instance();
    audio.SoundSwitch(audio.isSoundMute());
    RefreshSwitches();
}

void EnforceSettingWindow::OnLanguageButton()
{
    auto& localization = Engine::UI::Localization::Instance();
    // A language that is not in the list leaves next at 0, so the switch goes to English. From the
    // last entry, index 2, (2 + 1) % 3 also gives 0.
    std::size_t next = 0;
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (localization.Language() == kLanguages[i])
            next = (i + 1) % kLanguages.size();
    localization.SetLanguage(kLanguages[next]);
    GameManager::Instance().LanguageName = kLanguages[next];
    auto& prefs = Engine::PlayerPrefs::Instance();
    prefs.SetString(kLanguageKey, kLanguages[next]);
    prefs.Save();
    // Every fixed text on screen follows at once.
    if (Engine::GameObject* root = Engine::GameObject::Find("UIRoot"))
        for (Engine::UI::LocalizedText* text : root->GetComponentsInChildren<Engine::UI::LocalizedText>(true))
            text->Apply();
    // These three texts are composed in code from a key and sometimes a value, so they are built
    // again here, after SetLanguage, to come out in the new language.
    RefreshTexts();
}

} // namespace HotfixModule
