#include "engine/art/sprite_sheet.h"

#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/io/content_folders.h"
#include "engine/io/file.h"
#include "engine/render/texture.h"

namespace paxhaven {
namespace {

constexpr std::string_view kIndexSuffix = ".atlas.json";

/// What the bake says of one sheet. A page is decoded when a sprite on it is first asked for.
class BakedSheet {
public:
    explicit BakedSheet(const Json& index) : _labels(index.at("labels")) {
        for (const Json& file : index.at("pages")) _pages.push_back({file, nullptr});
        for (const auto& [name, entry] : index.at("sprites").items()) {
            const std::array<float, 4> rect = entry.at("rect"), border = entry.at("border");
            const std::array<float, 2> pivot = entry.at("pivot");
            _entries[name] = {.page = entry.at("page"),
                              .cut = {.rect = {rect[0], rect[1], rect[2], rect[3]},
                                      .border = {border[0], border[1], border[2], border[3]},
                                      .pivot = {pivot[0], pivot[1]},
                                      .density = entry.at("density"),
                                      .white = entry.at("white")}};
        }
    }

    bool HasLabel(std::string_view label) const { return std::ranges::find(_labels, label) != _labels.end(); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, entry] : _entries) names.push_back(name);
        return names;
    }

    Ref<Sprite> Find(std::string_view name) {
        const auto found = _entries.find(name);
        if (found == _entries.end()) return nullptr;
        Entry& entry = found->second;
        if (!entry.sprite) entry.sprite = Assets::Create<Sprite>(found->first, TextureOf(entry.page), entry.cut);
        return entry.sprite;
    }

private:
    struct Page {
        std::string file;
        Ref<Texture> texture;
    };
    struct Entry {
        std::size_t page = 0;
        Sprite::Cut cut;
        Ref<Sprite> sprite;
    };

    const Ref<Texture>& TextureOf(std::size_t index) {
        Page& page = _pages.at(index);
        if (page.texture) return page.texture;
        const auto file = ContentFolders::Find(page.file);
        const auto decode = [file, name = page.file] {
            std::optional<Bitmap> picture = file ? Bitmap::Load(*file) : std::nullopt;
            if (!picture) Log::Error(fmt::format("The picture {} cannot be read", name));
            return picture ? std::move(*picture) : Bitmap::Missing();
        };
        // A sprite needs only the size of its page; the pixels wait until the page is drawn.
        const std::optional<Vector2Int> size = file ? Bitmap::PngSize(*file) : std::nullopt;
        page.texture = size ? Assets::Create<Texture>(page.file) : Assets::Create<Texture>(page.file, decode());
        if (size) page.texture->SetBitmapOnFirstUse(*size, decode);
        return page.texture;
    }

    std::vector<std::string> _labels;
    std::vector<Page> _pages;
    std::map<std::string, Entry, std::less<>> _entries;
};

struct BakedSheets {
    BakedSheets() {
        for (const std::filesystem::path& folder : ContentFolders::All()) {
            std::error_code noSheets;
            for (const auto& file : std::filesystem::directory_iterator(folder / "sheets", noSheets)) {
                std::string name = file.path().filename();
                if (!name.ends_with(kIndexSuffix)) continue;
                name.resize(name.size() - kIndexSuffix.size());
                RunGuarded([&] { byName.try_emplace(name, Json::parse(ReadFile(file))); }, file.path().native());
            }
        }
    }

    std::map<std::string, BakedSheet, std::less<>> byName;
};

Static<BakedSheets> sheets;

Ref<Asset> LoadSheet(const std::string& name) {
    return sheets->byName.contains(name) ? Assets::Create<SpriteSheet>(name, name) : nullptr;
}

const AssetLoader sheetLoader(typeid(SpriteSheet), &LoadSheet);

}  // namespace

REFLECT(SpriteSheet);

std::vector<std::string> SpriteSheet::NamesWithLabel(std::string_view label) {
    std::vector<std::string> names;
    for (const auto& [name, sheet] : sheets->byName) {
        if (sheet.HasLabel(label)) names.push_back(name);
    }
    return names;
}

Ref<Sprite> SpriteSheet::FindSprite(std::string_view address) {
    if (const std::size_t slash = address.find('/'); slash != std::string_view::npos) {
        const auto sheet = sheets->byName.find(address.substr(0, slash));
        return sheet == sheets->byName.end() ? nullptr : sheet->second.Find(address.substr(slash + 1));
    }
    for (auto& [name, sheet] : sheets->byName) {
        if (Ref<Sprite> sprite = sheet.Find(address)) return sprite;
    }
    return nullptr;
}

Ref<Sprite> SpriteSheet::GetSprite(std::string_view name) const {
    return sheets->byName.at(_sheet).Find(name);
}

std::vector<std::string> SpriteSheet::SpriteNames() const {
    return sheets->byName.at(_sheet).Names();
}

}  // namespace paxhaven
