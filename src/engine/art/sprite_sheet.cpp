/*
 * Reads the `.atlas.json` indexes in the `sheets` folder of each content folder and turns their
 * entries into sprites when they are asked for. BakedSheets walks the folders, IndexReader parses
 * the text of an index, and BakedSheet keeps the labels, page names and cuts that come out.
 * BakedSheet::Find makes a Sprite at its first request, along with the Texture of its page, and
 * keeps both, so sprites on one page share a texture. This state lives in the one table `sheets`;
 * a SpriteSheet holds just a sheet's name and looks it up there at each call.
 */
#include "engine/art/sprite_sheet.h"

#include <charconv>
#include <cmath>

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
constexpr int kDeepestNesting = 100;

/// Reads the JSON of a sheet's index where it stands, value by value: made into JSON values first, the dozen indexes
/// (95 KB) were 26 million instructions of a start, most of them the search of each new key among those before it.
/// What is not JSON throws.
class IndexReader {
public:
    // The view does not copy the text, which must outlive the reader. BakedSheet uses its reader
    // only inside its constructor and copies out the strings it keeps.
    explicit IndexReader(std::string_view text) : _text(text) {}

    /// `each(key)` reads the member's value.
    template <class Each>
    void Members(Each&& each) {
        Expect('{');
        if (Take('}')) return;
        do {
            const std::string key = Text();
            Expect(':');
            // `each` must consume exactly one value, or the search for ',' starts in the wrong
            // place. After a comma another key is demanded, so {"a":1,} fails at the '}'.
            each(key);
        } while (Take(','));
        Expect('}');
    }

    /// `each()` reads the item.
    template <class Each>
    void Items(Each&& each) {
        Expect('[');
        if (Take(']')) return;
        do each();
        while (Take(','));
        Expect(']');
    }

    std::string Text() {
        Expect('"');
        const std::size_t start = _at;
        while (_at < _text.size() && _text[_at] != '"' && _text[_at] != '\\') ++_at;
        // The length is taken from the old `_at`, and the increment then steps over the closing
        // quote.
        if (_at < _text.size() && _text[_at] == '"') return std::string(_text.substr(start, _at++ - start));
        // A text with escapes, which the bake writes only for unusual names, is read as JSON reads it.
        while (_at < _text.size() && _text[_at] != '"') _at += _text[_at] == '\\' ? 2 : 1;
        // An escape advances by two, so a backslash as the last byte leaves `_at` one past the
        // end; hence >= and not ==.
        if (_at >= _text.size()) Fail("a text is never closed");
        ++_at;
        // Both quotes go to the parser: for "a\"b" at byte 0, `start` is 1 and `_at` ends at 6, so
        // the six bytes from 0 are parsed and give a"b.
        return Json::parse(_text.substr(start - 1, _at - start + 1)).get<std::string>();
    }

    double Number() {
        Space();
        double number = 0;
        const char* end = _text.data() + _text.size();
        const auto [after, error] = std::from_chars(_text.data() + _at, end, number);
        // from_chars also accepts "inf" and "nan", which JSON does not have, so the result must be
        // finite as well.
        if (error != std::errc{} || !std::isfinite(number)) Fail("expected a number");
        _at = static_cast<std::size_t>(after - _text.data());
        return number;
    }

    template <std::size_t N>
    std::array<float, N> Numbers() {
        std::array<float, N> numbers{};
        std::size_t count = 0;
        Items([&] {
            const double number = Number();
            // Numbers beyond N are still read, to reach the closing bracket, but dropped:
            // Numbers<2> on [1, 2, 3] gives 1 and 2, while [1] fails below.
            if (count < N) numbers[count] = static_cast<float>(number);
            ++count;
        });
        if (count < N) Fail(fmt::format("expected {} numbers", N));
        return numbers;
    }

    bool Flag() {
        if (Word("true")) return true;
        if (Word("false")) return false;
        Fail("expected true or false");
    }

    /// A value of a member that is not read.
    void Skip(int depth = 0) {
        // Skip recurses through Members and Items, so without a limit the nesting of the text
        // would decide how much stack is used. The outermost value has depth 0; depth 101 fails.
        if (depth > kDeepestNesting) Fail("nested too deeply");
        Space();
        const char next = _at < _text.size() ? _text[_at] : '\0';
        if (next == '{') return Members([&](const std::string&) { Skip(depth + 1); });
        if (next == '[') return Items([&] { Skip(depth + 1); });
        if (next == '"') return static_cast<void>(Text());
        if (Word("true") || Word("false") || Word("null")) return;
        static_cast<void>(Number());
    }

    void End() {
        Space();
        if (_at != _text.size()) Fail("more follows the index");
    }

private:
    [[noreturn]] void Fail(std::string_view problem) const {
        throw std::runtime_error(fmt::format("{} at byte {}", problem, _at));
    }

    void Space() {
        while (_at < _text.size() &&
               (_text[_at] == ' ' || _text[_at] == '\n' || _text[_at] == '\r' || _text[_at] == '\t'))
            ++_at;
    }

    // When it returns false only white space has been passed, so the caller can go on to try
    // something else at the same place.
    bool Take(char wanted) {
        Space();
        if (_at >= _text.size() || _text[_at] != wanted) return false;
        ++_at;
        return true;
    }

    void Expect(char wanted) {
        if (!Take(wanted)) Fail(fmt::format("expected '{}'", wanted));
    }

    // Matches a prefix and does not look at what follows: in "truex" the x is left for the next
    // Take or Expect to reject.
    bool Word(std::string_view word) {
        Space();
        if (!_text.substr(_at).starts_with(word)) return false;
        _at += word.size();
        return true;
    }

    std::string_view _text;
    std::size_t _at = 0;
};

/// What the bake says of one sheet. A page is decoded when a sprite on it is first asked for.
class BakedSheet {
public:
    /// From the text of its index. Throws when a part of it is missing or is not what the bake writes.
    explicit BakedSheet(std::string_view index) {
        IndexReader reader(index);
        enum Part : unsigned { kLabels = 1, kPages = 2, kSprites = 4 };
        // One bit for each part seen; the order in the file does not matter. An index with labels
        // and sprites but no pages ends at 1 + 4 = 5 instead of 7 and throws.
        unsigned parts = 0;
        reader.Members([&](const std::string& key) {
            if (key == "labels") {
                parts |= kLabels;
                // Should a key occur twice, the later list replaces the earlier one instead of
                // adding to it.
                _labels.clear();
                reader.Items([&] { _labels.push_back(reader.Text()); });
            } else if (key == "pages") {
                parts |= kPages;
                _pages.clear();
                reader.Items([&] { _pages.push_back({reader.Text(), nullptr}); });
            } else if (key == "sprites") {
                parts |= kSprites;
                _entries.clear();
                reader.Members([&](const std::string& name) { _entries[name] = ReadEntry(reader, name); });
            } else {
                reader.Skip();
            }
        });
        reader.End();
        if (parts != (kLabels | kPages | kSprites))
            throw std::runtime_error("the index lacks its labels, pages or sprites");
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
        // The sprite is cached in its entry, so asking again gives the same instance. It holds the
        // texture of its page, which is therefore made first.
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

    static Entry ReadEntry(IndexReader& reader, std::string_view name) {
        enum Field : unsigned { kPage = 1, kRect = 2, kBorder = 4, kPivot = 8, kDensity = 16, kWhite = 32 };
        unsigned fields = 0;
        Entry entry;
        reader.Members([&](const std::string& key) {
            if (key == "page") {
                const double page = reader.Number();
                if (page < 0 || page != std::floor(page))
                    throw std::runtime_error(fmt::format("{}: a page is a count", name));
                // An index into `_pages`, kept unchecked because the pages may come later in the
                // file than the sprites. TextureOf checks it with at(), which throws when there is
                // no such page.
                entry.page = static_cast<std::size_t>(page);
                fields |= kPage;
            } else if (key == "rect") {
                const std::array<float, 4> rect = reader.Numbers<4>();
                entry.cut.rect = {rect[0], rect[1], rect[2], rect[3]};
                fields |= kRect;
            } else if (key == "border") {
                const std::array<float, 4> border = reader.Numbers<4>();
                entry.cut.border = {border[0], border[1], border[2], border[3]};
                fields |= kBorder;
            } else if (key == "pivot") {
                const std::array<float, 2> pivot = reader.Numbers<2>();
                entry.cut.pivot = {pivot[0], pivot[1]};
                fields |= kPivot;
            } else if (key == "density") {
                entry.cut.density = static_cast<float>(reader.Number());
                fields |= kDensity;
            } else if (key == "white") {
                entry.cut.white = reader.Flag();
                fields |= kWhite;
            } else {
                reader.Skip();
            }
        });
        // Each field is required, even where Cut has a default: an entry without "border" reaches
        // 63 - 4 = 59 and throws, naming the sprite.
        if (fields != (kPage | kRect | kBorder | kPivot | kDensity | kWhite))
            throw std::runtime_error(fmt::format("{}: the sprite lacks a part of its cut", name));
        return entry;
    }

    const Ref<Texture>& TextureOf(std::size_t index) {
        Page& page = _pages.at(index);
        if (page.texture) return page.texture;
        const auto file = ContentFolders::Find(page.file);
        // Captures by value, since the texture may call it long after this function has returned.
        // It always yields a picture: a file that is absent or unreadable is logged and replaced
        // by Bitmap::Missing().
        const auto decode = [file, name = page.file] {
            std::optional<Bitmap> picture = file ? Bitmap::Load(*file) : std::nullopt;
            if (!picture) Log::Error(fmt::format("The picture {} cannot be read", name));
            return picture ? std::move(*picture) : Bitmap::Missing();
        };
        // A sprite needs only the size of its page; the pixels wait until the page is drawn.
        const std::optional<Vector2Int> size = file ? Bitmap::PngSize(*file) : std::nullopt;
        page.texture = Assets::Create<Texture>(page.file);
        if (size) {
            page.texture->SetBitmapOnFirstUse(*size, decode, *file);
        } else {
            // Without a size there is nothing to promise the sprite, so the page is decoded at
            // once and the size comes from the real or the substitute bitmap.
            page.texture->SetBitmap(decode(), decode);
        }
        return page.texture;
    }

    std::vector<std::string> _labels;
    std::vector<Page> _pages;
    std::map<std::string, Entry, std::less<>> _entries;
};

// The indexes of all content folders, by sheet name. The map is sorted, which fixes the order in
// which sheets are searched and listed.
struct BakedSheets {
    BakedSheets() {
        for (const std::filesystem::path& folder : ContentFolders::All()) {
            // With an error code, a folder without `sheets` gives an empty range instead of an
            // exception.
            std::error_code noSheets;
            for (const auto& file : std::filesystem::directory_iterator(folder / "sheets", noSheets)) {
                std::string name = file.path().filename();
                if (!name.ends_with(kIndexSuffix)) continue;
                // "A_UI_Icons.atlas.json" has 21 characters and the suffix 11, which leaves
                // "A_UI_Icons".
                name.resize(name.size() - kIndexSuffix.size());
                // try_emplace keeps the sheet already there, so of two with the same name the one
                // from the earlier folder stays. When the constructor throws, nothing is added.
                RunGuarded([&] { byName.try_emplace(name, ReadFile(file)); }, file.path().native());
            }
        }
    }

    std::map<std::string, BakedSheet, std::less<>> byName;
};

Static<BakedSheets> sheets;

Ref<Asset> LoadSheet(const std::string& name) {
    // The first `name` is the asset's, the second goes to the constructor. Checking here that the
    // sheet exists is what lets GetSprite and SpriteNames use at().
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
    // Splits at the first slash: "A_UI_Icons/SP_Icon_Add" is cut at 10. An address with a slash is
    // looked for in the named sheet alone, never as a bare name in the others.
    if (const std::size_t slash = address.find('/'); slash != std::string_view::npos) {
        const auto sheet = sheets->byName.find(address.substr(0, slash));
        return sheet == sheets->byName.end() ? nullptr : sheet->second.Find(address.substr(slash + 1));
    }
    for (auto& [name, sheet] : sheets->byName) {
        // A name that occurs in several sheets gives the sprite of the sheet that sorts first; the
        // others need the "sheet/name" form.
        if (Ref<Sprite> sprite = sheet.Find(address)) return sprite;
    }
    return nullptr;
}

Ref<Sprite> SpriteSheet::GetSprite(std::string_view name) const {
    // Find may create and cache the sprite, yet this method can be const because the cache is in
    // `sheets` and not in this object.
    return sheets->byName.at(_sheet).Find(name);
}

std::vector<std::string> SpriteSheet::SpriteNames() const {
    return sheets->byName.at(_sheet).Names();
}

}  // namespace paxhaven
