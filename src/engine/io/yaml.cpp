#include "engine/io/yaml.h"

#include <yaml.h>

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/io/byte_stream.h"
#include "engine/io/content_folders.h"
#include "engine/io/file.h"
#include "engine/io/yaml_reader_version.h"

namespace paxhaven {
namespace {

constexpr int kDeepestNesting = 100;
/// An alias copies its anchor's values wherever it stands, so a few lines of aliases of aliases can stand for billions
/// of values. Past these, a document is refused.
constexpr std::size_t kMostValuesByAliases = 100'000;
constexpr std::size_t kMostTextByAliases = 16 << 20;

/// The live documents. Each keeps the lines of its values by their addresses: the content's are some 300,000 values,
/// and one table of them all held 4 MB more.
struct Locations {
    std::mutex mutex;
    std::set<const YamlDocument*> documents;
};

Locations& TheLocations() {
    static auto* locations = new Locations;
    return *locations;
}

template <class Number>
bool ReadsWhollyAs(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size();
}

Json PlainScalar(std::string_view text) {
    if (text.empty() || text == "~" || text == "null") return nullptr;
    if (text == "true" || text == "false") return text == "true";
    if (text.find_first_not_of("0123456789+-.eE") == std::string_view::npos) {
        if (std::int64_t integer = 0; ReadsWhollyAs(text, integer)) return integer;
        if (double real = 0; ReadsWhollyAs(text, real)) return real;
    }
    return text;
}

/// Converts libyaml's node graph, noting each value's line in document order.
class Converter {
public:
    Converter(std::string_view text, const std::string& name) : _name(name) {
        yaml_parser_t parser;
        yaml_parser_initialize(&parser);
        const char* bytes = text.empty() ? "" : text.data();
        yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(bytes), text.size());
        const bool loaded = yaml_parser_load(&parser, &_document) != 0;
        const std::string problem = parser.problem ? parser.problem : "not valid YAML";
        const yaml_mark_t mark = parser.problem_mark;
        yaml_parser_delete(&parser);
        if (!loaded) Fail(mark, problem);
    }
    ~Converter() { yaml_document_delete(&_document); }

    Json ConvertRoot() {
        const yaml_node_t* root = yaml_document_get_root_node(&_document);
        if (root) return Convert(*root, root->start_mark, root->start_mark, 0);
        lines.push_back(1);
        return nullptr;
    }

    std::vector<int> lines;

private:
    [[noreturn]] void Fail(yaml_mark_t mark, std::string_view problem) const {
        throw ContentError(fmt::format("{}:{}: {}", _name, mark.line + 1, problem));
    }

    const yaml_node_t& Node(int index) { return *yaml_document_get_node(&_document, index); }

    static std::string_view TextOf(const yaml_node_t& scalar) {
        return {reinterpret_cast<const char*>(scalar.data.scalar.value), scalar.data.scalar.length};
    }

    /// Counts what aliases bring in: every value met again after its first conversion. `aliasAt` is the place of the
    /// alias that a repeated value stands under, and the place of the value itself for any other.
    bool CountRepeat(const yaml_node_t& node, yaml_mark_t aliasAt, bool underAlias) {
        const auto index = static_cast<std::size_t>(&node - _document.nodes.start);
        if (index >= _converted.size()) _converted.resize(index + 1);
        if (!underAlias && !_converted[index]) {
            _converted[index] = true;
            return false;
        }
        ++_valuesByAliases;
        if (node.type == YAML_SCALAR_NODE) _textByAliases += node.data.scalar.length;
        if (_valuesByAliases > kMostValuesByAliases || _textByAliases > kMostTextByAliases) {
            Fail(aliasAt, fmt::format("its aliases stand for more than {} values or {} MB of text",
                                      kMostValuesByAliases, kMostTextByAliases >> 20));
        }
        return true;
    }

    /// `mark` is where the value is written, `place` where it stands in the document read as a whole.
    Json Convert(const yaml_node_t& node, yaml_mark_t mark, yaml_mark_t place, int depth, bool underAlias = false) {
        if (depth > kDeepestNesting) Fail(mark, "nested too deeply");
        underAlias = CountRepeat(node, place, underAlias);
        lines.push_back(static_cast<int>(mark.line) + 1);
        if (node.type == YAML_SCALAR_NODE) {
            return node.data.scalar.style == YAML_PLAIN_SCALAR_STYLE ? PlainScalar(TextOf(node)) : Json(TextOf(node));
        }
        const auto within = [&](yaml_mark_t own) { return underAlias ? place : own; };
        if (node.type == YAML_SEQUENCE_NODE) {
            Json list = Json::array();
            for (auto* item = node.data.sequence.items.start; item != node.data.sequence.items.top; ++item) {
                const yaml_node_t& child = Node(*item);
                // An item keeps no place of its own when it is an alias: the list's stands for it.
                const yaml_mark_t at = within(IsConverted(child) ? node.start_mark : child.start_mark);
                list.push_back(Convert(child, child.start_mark, at, depth + 1, underAlias));
            }
            return list;
        }
        Json map = Json::object();
        for (auto* pair = node.data.mapping.pairs.start; pair != node.data.mapping.pairs.top; ++pair) {
            const yaml_node_t& key = Node(pair->key);
            if (key.type != YAML_SCALAR_NODE) Fail(key.start_mark, "a key must be a plain text");
            const std::string name(TextOf(key));
            if (map.contains(name)) Fail(key.start_mark, fmt::format("'{}' is given twice", name));
            map.emplace(name,
                        Convert(Node(pair->value), key.start_mark, within(key.start_mark), depth + 1, underAlias));
        }
        return map;
    }

    bool IsConverted(const yaml_node_t& node) const {
        const auto index = static_cast<std::size_t>(&node - _document.nodes.start);
        return index < _converted.size() && _converted[index];
    }

    const std::string& _name;
    yaml_document_t _document{};
    /// By node index.
    std::vector<bool> _converted;
    std::size_t _valuesByAliases = 0;
    std::size_t _textByAliases = 0;
};

/// A document read before is kept in the cache folder as the values it was read into and their lines, with a
/// fingerprint of the text it was read from: a start reads most content files, and decoding these is several times
/// quicker than parsing YAML. An entry of other text, of another layout, or cut short or damaged, is
/// not used, and is replaced once the file has been parsed again.
namespace cache {

static_assert(std::endian::native == std::endian::little, "Entries are written in the machine's own byte order");

/// Changes whenever what an entry holds is laid out differently.
constexpr std::uint32_t kLayout = 1;
constexpr std::string_view kMagic = "paxhaven document\n";

/// An entry is of this code, which reads YAML, and of the library it reads it with.
const std::string& ReaderVersion() {
    static const std::string version = fmt::format("{} {}", kYamlReaderVersion, yaml_get_version_string());
    return version;
}

enum class Tag : std::uint8_t { Null, False, True, Integer, Unsigned, Real, Text, List, Map };

struct Settings {
    std::mutex mutex;
    std::optional<std::filesystem::path> folder;
};

Settings& TheSettings() {
    static auto* settings = new Settings;
    return *settings;
}

std::filesystem::path Folder() {
    Settings& settings = TheSettings();
    const std::scoped_lock lock(settings.mutex);
    if (!settings.folder) settings.folder = ContentFolders::Cache();
    return *settings.folder;
}

/// The fingerprint that names an entry and checks it.
std::uint64_t Fingerprint(std::string_view bytes) {
    return FastFingerprint(bytes);
}

/// Named by the text, so that a file that comes back as it was, or the same text elsewhere, finds its entry.
std::filesystem::path FileOf(std::uint64_t fingerprint, std::size_t size) {
    const std::filesystem::path folder = Folder();
    if (folder.empty()) return {};
    return folder / fmt::format("{:016x}-{}.document", fingerprint, size);
}

class Writer : public ByteWriter {
public:
    using ByteWriter::Put;
    void Put(Tag tag) { Put(static_cast<std::uint8_t>(tag)); }

    void Value(const Json& value) {
        switch (value.type()) {
            case Json::value_t::boolean: return Put(value.get<bool>() ? Tag::True : Tag::False);
            case Json::value_t::number_integer: Put(Tag::Integer); return Put(value.get<std::int64_t>());
            case Json::value_t::number_unsigned: Put(Tag::Unsigned); return Put(value.get<std::uint64_t>());
            case Json::value_t::number_float: Put(Tag::Real); return Put(value.get<double>());
            case Json::value_t::string:
                Put(Tag::Text);
                return Put(std::string_view(value.get_ref<const std::string&>()));
            case Json::value_t::array:
                Put(Tag::List);
                Put(static_cast<std::uint64_t>(value.size()));
                for (const Json& item : value) Value(item);
                return;
            case Json::value_t::object:
                Put(Tag::Map);
                Put(static_cast<std::uint64_t>(value.size()));
                for (const auto& [key, item] : value.items()) {
                    Put(std::string_view(key));
                    Value(item);
                }
                return;
            default: return Put(Tag::Null);
        }
    }
};

/// Every read fails once one has run past the end or met what no writer wrote.
class Reader : public ByteReader {
public:
    using ByteReader::ByteReader;

    Json Value(int depth) {
        if (depth > kDeepestNesting) Fail();
        if (!Sound()) return nullptr;
        switch (static_cast<Tag>(Get<std::uint8_t>())) {
            case Tag::Null: return nullptr;
            case Tag::False: return false;
            case Tag::True: return true;
            case Tag::Integer: return Get<std::int64_t>();
            case Tag::Unsigned: return Get<std::uint64_t>();
            case Tag::Real: return Get<double>();
            case Tag::Text: return Text();
            case Tag::List: {
                // Made by their kind: Json::array() and Json::object() go through the library's making of a value
                // from a list of values, a twentieth of the reading of an entry.
                Json list(Json::value_t::array);
                const std::size_t count = Count(1);
                list.get_ref<Json::array_t&>().reserve(count);
                for (std::size_t i = 0; i < count && Sound(); ++i) list.push_back(Value(depth + 1));
                return list;
            }
            case Tag::Map: {
                Json map(Json::value_t::object);
                const std::size_t count = Count(1 + sizeof(std::uint64_t));
                // The keys were written from a map, so they differ: they go in without a search.
                auto& pairs = map.get_ref<Json::object_t&>();
                pairs.reserve(count);
                for (std::size_t i = 0; i < count && Sound(); ++i) {
                    std::string key(Text());
                    pairs.emplace_back(std::move(key), Value(depth + 1));
                }
                return map;
            }
        }
        Fail();
        return nullptr;
    }
};

/// The values and lines that the entry keeps of this text, if it is sound.
std::optional<std::pair<Json, std::vector<int>>> Read(const std::filesystem::path& file, std::size_t size,
                                                      std::uint64_t fingerprint) {
    if (file.empty()) return {};
    const std::optional<std::string> bytes = TryReadFile(file);
    if (!bytes || !bytes->starts_with(kMagic)) return {};
    Reader reader(std::string_view(*bytes).substr(kMagic.size()));
    if (reader.Get<std::uint32_t>() != kLayout || reader.Text() != ReaderVersion() ||
        reader.Get<std::uint64_t>() != size || reader.Get<std::uint64_t>() != fingerprint)
        return {};
    const auto body = reader.Get<std::uint64_t>();
    if (!reader.Sound() || Fingerprint(reader.Rest()) != body) return {};
    std::vector<int> lines(reader.Count(sizeof(std::int32_t)));
    for (int& line : lines) line = reader.Get<std::int32_t>();
    Json root = reader.Value(0);
    if (!reader.AtEnd()) return {};
    return std::pair(std::move(root), std::move(lines));
}

/// A failure to write is no fault: the file is parsed again next time.
void Write(const std::filesystem::path& file, std::string_view text, const Json& root, const std::vector<int>& lines) {
    if (file.empty()) return;
    Writer body;
    body.Put(static_cast<std::uint64_t>(lines.size()));
    for (const int line : lines) body.Put(static_cast<std::int32_t>(line));
    body.Value(root);

    Writer whole;
    whole.Bytes() = kMagic;
    whole.Put(kLayout);
    whole.Put(std::string_view(ReaderVersion()));
    whole.Put(static_cast<std::uint64_t>(text.size()));
    whole.Put(Fingerprint(text));
    whole.Put(Fingerprint(body.Bytes()));
    whole.Bytes() += body.Bytes();

    // A cache needs no sync: an entry cut short by a power cut fails its fingerprint and is parsed again.
    std::error_code failed;
    std::filesystem::create_directories(file.parent_path(), failed);
    const std::filesystem::path draft = fmt::format("{}.{}.tmp", file.string(), gettid());
    std::FILE* stream = std::fopen(draft.c_str(), "wbe");
    if (!stream) return;
    const bool written = std::fwrite(whole.Bytes().data(), whole.Bytes().size(), 1, stream) == 1;
    if (std::fclose(stream) != 0 || !written || std::rename(draft.c_str(), file.c_str()) != 0)
        std::filesystem::remove(draft, failed);
}

}  // namespace cache

void CollectInDocumentOrder(const Json& value, std::vector<const Json*>& values) {
    values.push_back(&value);
    // Through the containers themselves, as the library's iterators check the value's kind at every step.
    if (value.is_array()) {
        for (const Json& child : value.get_ref<const Json::array_t&>()) CollectInDocumentOrder(child, values);
    } else if (value.is_object()) {
        for (const auto& [key, child] : value.get_ref<const Json::object_t&>()) CollectInDocumentOrder(child, values);
    }
}

std::string Located(const Json& where, std::string_view message) {
    const std::string location = YamlDocument::LocationOf(where);
    return location.empty() ? std::string(message) : fmt::format("{}: {}", location, message);
}

}  // namespace

ContentError::ContentError(const Json& where, std::string_view message) : std::runtime_error(Located(where, message)) {}

std::shared_ptr<const YamlDocument> YamlDocument::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = TryReadFile(file);
    if (!text) throw ContentError(fmt::format("{}: cannot be read", file.string()));
    return Load(file, *text);
}

std::shared_ptr<const YamlDocument> YamlDocument::Load(const std::filesystem::path& file, std::string_view text) {
    const std::uint64_t fingerprint = FingerprintOf(text);
    if (auto kept = Kept(file, text.size(), fingerprint)) return kept;
    const std::filesystem::path entry = cache::FileOf(fingerprint, text.size());
    std::shared_ptr<YamlDocument> document(new YamlDocument(text, file.string()));
    cache::Write(entry, text, document->Root(), document->_lines);
    document->_lines = {};
    return document;
}

std::filesystem::path YamlDocument::CacheFolder() {
    return cache::Folder();
}

const std::string& YamlDocument::ReaderVersion() {
    return cache::ReaderVersion();
}

std::shared_ptr<const YamlDocument> YamlDocument::Load(const std::filesystem::path& file, std::size_t size,
                                                       std::uint64_t fingerprint) {
    if (auto kept = Kept(file, size, fingerprint)) return kept;
    const std::optional<std::string> text = TryReadFile(file);
    if (!text) throw ContentError(fmt::format("{}: cannot be read", file.string()));
    if (text->size() != size || FingerprintOf(*text) != fingerprint)
        throw ContentError(fmt::format("{}: changed while the game ran; start it again", file.string()));
    return Load(file, *text);
}

std::shared_ptr<const YamlDocument> YamlDocument::Kept(const std::filesystem::path& file, std::size_t size,
                                                       std::uint64_t fingerprint) {
    auto kept = cache::Read(cache::FileOf(fingerprint, size), size, fingerprint);
    if (!kept) return nullptr;
    std::shared_ptr<YamlDocument> document(new YamlDocument(file.string()));
    document->_root = std::make_unique<Json>(std::move(kept->first));
    return document->Adopt(std::move(kept->second)) ? document : nullptr;
}

std::uint64_t YamlDocument::FingerprintOf(std::string_view text) {
    return cache::Fingerprint(text);
}

void YamlDocument::SetCacheFolder(std::filesystem::path folder) {
    cache::Settings& settings = cache::TheSettings();
    const std::scoped_lock lock(settings.mutex);
    settings.folder = std::move(folder);
}

std::shared_ptr<const YamlDocument> YamlDocument::Parse(std::string_view text, std::string name) {
    std::shared_ptr<YamlDocument> document(new YamlDocument(text, std::move(name)));
    document->_lines = {};
    return document;
}

YamlDocument::YamlDocument(std::string name) : _name(std::move(name)) {}

YamlDocument::YamlDocument(std::string_view text, std::string name) : _name(std::move(name)) {
    Converter converter(text, _name);
    _root = std::make_unique<Json>(converter.ConvertRoot());
    Adopt(converter.lines);
}

bool YamlDocument::Adopt(std::vector<int> lines) {
    std::vector<const Json*> values;
    values.reserve(lines.size());
    CollectInDocumentOrder(*_root, values);
    if (lines.size() != values.size()) return false;
    _places.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) _places.emplace_back(values[i], lines[i]);
    std::ranges::sort(_places, {}, &Place::first);
    _lines = std::move(lines);
    const std::scoped_lock lock(TheLocations().mutex);
    TheLocations().documents.insert(this);
    return true;
}

YamlDocument::~YamlDocument() {
    const std::scoped_lock lock(TheLocations().mutex);
    TheLocations().documents.erase(this);
}

std::string YamlDocument::LocationOf(const Json& value) {
    const std::scoped_lock lock(TheLocations().mutex);
    for (const YamlDocument* document : TheLocations().documents) {
        const std::vector<Place>& places = document->_places;
        const std::less<const Json*> before;
        if (places.empty() || before(&value, places.front().first) || before(places.back().first, &value)) continue;
        const auto found = std::ranges::lower_bound(places, &value, {}, &Place::first);
        if (found != places.end() && found->first == &value)
            return fmt::format("{}:{}", document->_name, found->second);
    }
    return {};
}

}  // namespace paxhaven
