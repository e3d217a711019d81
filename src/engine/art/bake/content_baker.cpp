/*
 * Bakes sheet and sound recipes into pictures, atlases and sounds, and redoes only what has
 * changed. Run hashes the inputs and returns at once if they match the last manifest and its
 * outputs exist. Otherwise it reads the recipes, writing sounds and loose pictures on the way and
 * gathering the other sprites by sheet, then packs the sheets. Each step looks into _before, the
 * last manifest, for files to keep, and notes what it made or kept in _outputs, which is written
 * last as the new manifest.
 */
#include "engine/art/bake/content_baker.h"

#include "engine/art/bake/atlas.h"
#include "engine/art/bake/sprite_recipe.h"
#include "engine/audio/sound_recipe.h"
#include "engine/core/json.h"
#include "engine/io/file.h"
#include "engine/io/yaml.h"

namespace paxhaven {
namespace {

namespace fs = std::filesystem;

/// Raise it when the same sources should give different files, as after a change to the lighting.
constexpr std::string_view kBakerVersion = "1";
constexpr std::string_view kManifest = "bake/manifest.json";
constexpr std::string_view kSheetSuffix = ".sheet.yaml", kSoundSuffix = ".sound.yaml";
// Only the first two are baked by themselves. The others count through the hash over all inputs,
// so a kind of file that recipes read but this list lacks could change without a new bake.
constexpr std::string_view kInputSuffixes[] = {kSheetSuffix,   kSoundSuffix,   ".model.yaml",
                                               ".preset.yaml", "palette.yaml", ".svg"};

/// The sprites of all the files that name one sheet.
struct Sheet {
    std::set<std::string> labels;
    std::vector<SpriteRecipe> sprites;
};

// Holds if each pixel is nearly transparent, whatever its colour, or has all three colour channels
// above 245.
bool IsWhite(const Bitmap& picture) {
    return std::ranges::all_of(picture.Pixels(), [](Color32 p) { return p.a < 32 || std::min({p.r, p.g, p.b}) > 245; });
}

std::string RelativePath(const Json& value, const Scope& names) {
    const fs::path path = fs::path(names.Text(value)).lexically_normal();
    // Normalised first, so "a/../b" passes as "b", while "a/../../b" begins with ".." and is
    // refused. Output paths are built from the result and have to stay inside the output folder.
    if (path.empty() || path.is_absolute() || *path.begin() == "..")
        throw ContentError(value, "Expected a name or a path inside the content");
    return path.generic_string();
}

class Baker {
public:
    Baker(fs::path source, fs::path output) : _source(std::move(source)), _output(std::move(output)) {
        // Parsed without exceptions: a broken manifest counts as none, and everything is baked
        // anew.
        if (fs::exists(_output / kManifest)) _before = Json::parse(ReadFile(_output / kManifest), nullptr, false);
        if (!_before.contains("outputs")) _before = {{"inputs", ""}, {"outputs", Json::object()}};
    }

    BakeReport Run() {
        const std::vector<std::string> inputs = ListInputs();
        ContentHash everything = NewHash();
        for (const std::string& input : inputs) everything.Add(input).Add(ReadFile(_source / input));
        if (_before["inputs"] == everything.ToString() && OutputsExist()) return {};

        for (const std::string& input : inputs) {
            if (input.ends_with(kSheetSuffix)) Attempt([&] { ReadSheetFile(input); });
            if (input.ends_with(kSoundSuffix)) Attempt([&] { BakeSoundFile(input); });
        }
        // Only after all files are read, as several may add sprites to one sheet.
        for (const auto& [name, sheet] : _sheets) Attempt([&] { BakeSheet(name, sheet); });

        // Here "sound" means free of errors. After an error, an output that was not made again may
        // belong to the recipe that failed, so it stays on the disk and in the manifest; only a
        // run without errors removes leftovers.
        const bool sound = _report.errors.empty();
        for (const auto& [file, hash] : _before["outputs"].items()) {
            if (_outputs.contains(file)) continue;
            if (sound)
                fs::remove(_output / file);
            else
                _outputs[file] = hash;
        }
        // The inputs' hash is recorded only after a run without errors: otherwise the next one
        // could return early and not report them.
        WriteFileAtomically(_output / kManifest,
                            Json{{"inputs", sound ? everything.ToString() : ""}, {"outputs", _outputs}}.dump(1));
        return std::move(_report);
    }

private:
    // Each hash starts with the version, so raising it outdates the outputs at once.
    static ContentHash NewHash() { return ContentHash().Add(kBakerVersion); }

    std::vector<std::string> ListInputs() const {
        std::vector<std::string> inputs;
        for (const auto& entry : fs::recursive_directory_iterator(_source)) {
            if (std::ranges::any_of(kInputSuffixes,
                                    [&](auto suffix) { return entry.path().native().ends_with(suffix); }))
                inputs.push_back(entry.path().lexically_relative(_source).generic_string());
        }
        // Directory iteration has no fixed order, while the hash and the order of the sprites in a
        // sheet depend on it.
        std::ranges::sort(inputs);
        return inputs;
    }

    bool OutputsExist() {
        for (const auto& output : _before["outputs"].items())
            if (!fs::exists(_output / output.key())) return false;
        return true;
    }

    // A failure becomes a line in the report and the other work goes on. What was done before it
    // remains.
    void Attempt(const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& error) {
            _report.errors.emplace_back(error.what());
        }
    }

    /// Whether the last bake made this file from the same things. If so, it is kept.
    bool Keep(const std::string& file, const std::string& hash) {
        if (_before["outputs"].value(file, "") != hash || !fs::exists(_output / file)) return false;
        // Being listed here also saves the file from the removal at the end of Run.
        _outputs[file] = hash;
        return true;
    }

    // For files that the report names. Cached sprites and atlas pages go into _outputs directly.
    void Record(const std::string& file, const std::string& hash) {
        _outputs[file] = hash;
        _report.written.push_back(file);
    }

    void BakeSoundFile(const std::string& input) {
        const std::string file = input.substr(0, input.size() - kSoundSuffix.size()) + ".wav";
        const std::string hash = NewHash().Add(ReadFile(_source / input)).ToString();
        if (Keep(file, hash)) return;
        fs::create_directories((_output / file).parent_path());
        BakeSound(_source / input, _output / file);
        Record(file, hash);
    }

    void ReadSheetFile(const std::string& input) {
        const Scope names(_book.Palette());
        // The document is kept as long as the Baker, since the folder, the defaults and the
        // entries point into it.
        Fields file(_documents.emplace_back(YamlDocument::Load(_source / input))->Root(), names);
        const Json *folder = file.Find("folder"), *defaults = file.Find("defaults");
        // Loose pictures may be photographs, which the bucket serves as JPEG, or as both when two screens want them.
        std::vector<std::string> endings{"png"};
        if (const Json* format = folder ? file.Find("format") : nullptr) {
            endings.clear();
            const auto add = [&](const Json& one) {
                endings.push_back(names.Text(one));
                if (endings.back() != "png" && endings.back() != "jpg")
                    throw ContentError(one, fmt::format("A picture's format is png or jpg, not '{}'", endings.back()));
            };
            if (format->is_array()) {
                for (const Json& one : RequireList(*format, 1)) add(one);
            } else {
                add(*format);
            }
        }
        // The pointer stays valid, as a std::map does not move its elements. A name met in an
        // earlier file gives the same sheet, to which these labels and sprites are added.
        Sheet* sheet = folder ? nullptr : &_sheets[RelativePath(file.Require("sheet"), names)];
        if (const Json* labels = sheet ? file.Find("labels") : nullptr) {
            for (const Json& label : RequireList(*labels)) sheet->labels.insert(names.Text(label));
        }
        const Fields sprites(file.Require("sprites"), names);
        file.RejectUnknown();

        for (const auto& [name, entry] : sprites.Source().items()) {
            // Caught one by one: a sprite that fails is reported, and its sheet is baked from the
            // others.
            Attempt([&] {
                if (sheet && std::ranges::count(sheet->sprites, name, &SpriteRecipe::Name) > 0)
                    throw ContentError(entry, fmt::format("The sheet already has a sprite '{}'", name));
                SpriteRecipe sprite(name, entry, defaults, _book);
                if (sheet)
                    sheet->sprites.push_back(std::move(sprite));
                else
                    BakePicture(RelativePath(*folder, names) + "/" + name, endings, sprite);
            });
        }
    }

    /// Paints the sprite once for all the files of its name that are not kept from before.
    void BakePicture(const std::string& stem, const std::vector<std::string>& endings, const SpriteRecipe& sprite) {
        const std::string hash = NewHash().Add(sprite.Hash()).ToString();
        std::optional<Bitmap> painted;
        for (const std::string& ending : endings) {
            const std::string file = stem + "." + ending;
            if (Keep(file, hash)) continue;
            if (!painted) painted = sprite.Paint();
            painted->Save(_output / file);
            Record(file, hash);
        }
    }

    /// Each sprite is also kept by itself, so that a change to one does not paint its whole sheet again.
    static std::string CacheOf(const SpriteRecipe& sprite) {
        // A changed sprite gets a new file name, and the old file goes as a leftover.
        return fmt::format("bake/{}.png", NewHash().Add(sprite.Hash()).ToString());
    }

    Bitmap PaintOrRecall(const SpriteRecipe& sprite) {
        const std::string file = CacheOf(sprite);
        // The hash is in the file's name already, so the manifest holds just the word "cache" for
        // it.
        std::optional<Bitmap> picture = Keep(file, "cache") ? Bitmap::Load(_output / file) : std::nullopt;
        if (!picture) {
            picture = sprite.Paint();
            picture->SavePng(_output / file);
            _outputs[file] = "cache";
        }
        return std::move(*picture);
    }

    void BakeSheet(const std::string& name, const Sheet& sheet) {
        ContentHash contents = NewHash().Add(Json(sheet.labels).dump());
        for (const SpriteRecipe& sprite : sheet.sprites) contents.Add(sprite.Name()).Add(sprite.Hash());
        const std::string hash = contents.ToString(), file = fmt::format("sheets/{}.atlas.json", name);
        const auto pageFile = [&](size_t page) { return fmt::format("sheets/{}.{}.png", name, page); };

        // Counts the pages that can be kept, up to the first that is gone or has another hash.
        size_t pagesKept = 0;
        while (Keep(pageFile(pagesKept), hash)) ++pagesKept;
        // The loop must have ended because the pages ran out. If the last manifest lists the next
        // page under this same hash, only its file is missing, and the sheet is packed again.
        if (Keep(file, hash) && _before["outputs"].value(pageFile(pagesKept), "") != hash) {
            // Not needed now, but noted, or Run would remove them as leftovers.
            for (const SpriteRecipe& sprite : sheet.sprites) Keep(CacheOf(sprite), "cache");
            return;
        }

        std::vector<Bitmap> pictures;
        for (const SpriteRecipe& sprite : sheet.sprites) pictures.push_back(PaintOrRecall(sprite));
        const Atlas atlas = Atlas::Pack(pictures);
        Json index{{"labels", sheet.labels}, {"pages", Json::array()}, {"sprites", Json::object()}};
        for (size_t page = 0; page < atlas.pages.size(); ++page) {
            atlas.pages[page].SavePng(_output / pageFile(page));
            _outputs[pageFile(page)] = hash;
            index["pages"].push_back(pageFile(page));
        }
        for (size_t i = 0; i < pictures.size(); ++i) {
            const SpriteRecipe& sprite = sheet.sprites[i];
            const auto [page, corner] = atlas.places[i];
            const Vector2Int size = sprite.Size();
            const Vector4 border = sprite.Border();
            // The rect counts from the bottom of the page, the corner from its top: a sprite 40
            // high at 4 on a page of 256 gives 256 - 4 - 40 = 212.
            index["sprites"][sprite.Name()] = {
                {"page", page},
                {"rect", {corner.x, atlas.pages[page].Height() - corner.y - size.y, size.x, size.y}},
                {"border", {border.x, border.y, border.z, border.w}},
                {"pivot", {sprite.Pivot().x, sprite.Pivot().y}},
                {"density", sprite.Density()},
                {"white", IsWhite(pictures[i])}};
        }
        // Written after its pages, so that it names none that is not there yet.
        WriteFileAtomically(_output / file, index.dump());
        Record(file, hash);
    }

    fs::path _source, _output;
    Json _before;
    std::map<std::string, std::string> _outputs;
    RecipeBook _book;
    // Declared before _sheets, and so destroyed after the recipes that were read from it.
    std::vector<std::shared_ptr<const YamlDocument>> _documents;
    std::map<std::string, Sheet> _sheets;
    BakeReport _report;
};

}  // namespace

BakeReport BakeContent(const fs::path& source, const fs::path& output) {
    return Baker(source, output).Run();
}

}  // namespace paxhaven
