#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Engine {
class Runtime;
}

namespace Engine::UI {

// Texts by key in one of the game's languages ("Chinese", "English", "ChineseTraditional"), read
// from the text tables <assets>/Localization/<language>.json, each a JSON object of key to text.
// A table is read on first use and kept. One per Runtime. Main thread only.
class Localization final {
public:
    explicit Localization(Runtime& runtime);

    static Localization& Instance();

    // The language of GetText; "English" until set. An unknown or unreadable table is logged
    // and every key of that language counts as missing.
    void SetLanguage(std::string language);
    const std::string& Language() const { return language_; }

    // The text of `key` in the current language (or in `language`). A missing key is logged
    // and gives the key itself when `returnKeyWhenMissing`, else an empty text.
    std::string GetText(std::string_view key, bool returnKeyWhenMissing = true);
    std::string GetText(std::string_view key, std::string_view language, bool returnKeyWhenMissing);

    // `pattern` with every "{0}" replaced by `arg`.
    static std::string Format(std::string_view pattern, std::string_view arg);

private:
    const std::map<std::string, std::string, std::less<>>& Table(const std::string& language);

    std::filesystem::path folder_;
    std::string language_ = "English";
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> tables_;
};

} // namespace Engine::UI
