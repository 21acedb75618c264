#include "engine/render/SpriteAtlas.hpp"

#include "engine/core/Log.hpp"
#include "engine/io/Files.hpp"
#include "engine/io/Paths.hpp"
#include "engine/render/AtlasIndex.hpp"
#include "engine/render/RenderBackend.hpp"

namespace Engine {

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::filesystem::path& indexFile, RenderBackend& backend)
{
    const std::string where = indexFile.string();
    std::optional<std::string> text = Files::ReadText(indexFile);
    if (!text) {
        Debug::LogError("SpriteAtlas: cannot read " + where);
        return nullptr;
    }
    nlohmann::json json = Json::Parse(*text, where);
    AtlasIndex index;
    {
        Json::DocumentScope scope(where);
        if (json.is_discarded() || !Json::ReadRecord(json, index))
            return nullptr;
    }

    std::vector<std::shared_ptr<Texture>> pages;
    const std::filesystem::path folder = indexFile.parent_path();
    for (const AtlasPageRecord& page : index.pages) {
        std::optional<std::filesystem::path> file = Paths::ResolveInside(folder, page.file);
        if (!file || page.file.find('/') != std::string::npos) {
            Debug::LogError(
                "SpriteAtlas: " + where + ": page \"" + page.file + "\" is not a file beside the index");
            pages.push_back(nullptr);
            continue;
        }
        pages.push_back(backend.LoadTexture(*file, page.width, page.height));
    }
    if (pages.empty()) {
        Debug::LogError("SpriteAtlas: " + where + ": no pages");
        return nullptr;
    }

    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name_ = index.name;
    for (const AtlasSpriteRecord& record : index.sprites) {
        if (record.page < 0 || record.page >= static_cast<int>(pages.size()) || !pages[record.page]) {
            Debug::LogError(
                "SpriteAtlas: " + where + ": sprite \"" + record.name + "\" is on a missing page");
            continue;
        }
        const Texture& page = *pages[record.page];
        bool inside = record.width > 0.f && record.height > 0.f && record.x >= 0.f && record.y >= 0.f
            && record.x + record.width <= page.Width() && record.y + record.height <= page.Height();
        if (record.name.empty() || !inside || atlas->byName_.count(record.name)) {
            Debug::LogError("SpriteAtlas: " + where + ": sprite \"" + record.name
                + "\" is unnamed, repeated or outside its page");
            continue;
        }
        auto sprite = std::make_shared<Sprite>();
        sprite->name = record.name;
        sprite->texture = pages[record.page];
        sprite->rect = { record.x, record.y, record.width, record.height };
        sprite->pivot = { record.pivotX, record.pivotY };
        sprite->pixelsPerUnit = record.pixelsPerUnit > 0.f ? record.pixelsPerUnit
            : index.pixelsPerUnit > 0.f                    ? index.pixelsPerUnit
                                                           : 100.f;
        sprite->border = { record.borderLeft, record.borderBottom, record.borderRight, record.borderTop };
        atlas->byName_.emplace(record.name, atlas->sprites_.size());
        atlas->sprites_.push_back(std::move(sprite));
    }
    return atlas;
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view name) const
{
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : sprites_[it->second];
}

} // namespace Engine
