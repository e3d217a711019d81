#include "engine/io/yaml.h"

#include <yaml.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <map>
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

/// The live documents. Each keeps the lines of its values by the lists and maps they stand in: one table of all the
/// content's values held 4 MB more, and a list of each value's address sorted for each document took a start 12
/// million instructions.
struct Locations {
    std::mutex mutex;
    std::set<const YamlDocument*> documents;
    const YamlDocument* lastFound = nullptr;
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
/// not used, and is replaced once the file has been parsed again. A new entry is written in a file of its own, and a
/// start's entries are then packed in one file together.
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

/// An entry is of the text with this fingerprint and length.
struct Key {
    std::uint64_t fingerprint = 0;
    std::uint64_t size = 0;
    auto operator<=>(const Key&) const = default;
};

/// The entries that a start reads, in one file, laid out in the order it read them, with a table of where each
/// stands: a start read hundreds of entries, each a file opened, read and closed. Each entry is as it would be in a
/// file of its own and is checked as that would be; a pack of another reader, or whose table is damaged or cut short,
/// is not read at all.
namespace pack {

/// Changes whenever the pack is laid out differently.
constexpr std::uint32_t kLayout = 1;
constexpr std::string_view kMagic = "paxhaven documents\n";
constexpr std::string_view kName = "documents.pack";

/// Where one entry stands in the pack, by its distance from the pack's start.
struct Slot {
    std::uint64_t fingerprint = 0;
    std::uint64_t size = 0;
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

/// Open for as long as a pack is read.
struct Descriptor {
    int number = -1;
    ~Descriptor() {
        if (number >= 0) close(number);
    }
};

class Pack {
public:
    /// Null when the file is missing or not sound. Mapped to be read as a start reads it, its pages mapped as they are
    /// read: a start reads its entries in the order they stand, and the system maps some pages ahead at each fault.
    static std::shared_ptr<const Pack> Open(const std::filesystem::path& file) {
        auto descriptor = std::make_shared<Descriptor>();
        descriptor->number = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor->number < 0) return nullptr;
        std::optional<MappedFile> mapped = MappedFile::Open(descriptor->number, false);
        if (!mapped || !mapped->Bytes().starts_with(kMagic)) return nullptr;
        const std::string_view bytes = mapped->Bytes();
        ByteReader reader(bytes.substr(kMagic.size()));
        if (reader.Get<std::uint32_t>() != kLayout || reader.Text() != ReaderVersion()) return nullptr;
        const auto fingerprint = reader.Get<std::uint64_t>();
        const std::size_t count = reader.Count(sizeof(Slot));
        if (!reader.Sound()) return nullptr;
        const std::string_view table = reader.Rest().substr(0, count * sizeof(Slot));
        if (FastFingerprint(table) != fingerprint) return nullptr;
        std::shared_ptr<Pack> pack(new Pack(std::move(descriptor), std::make_shared<const std::string>(table)));
        // The table is sorted by the entries' texts, and each entry stands within the pack, after the table.
        const std::size_t first = bytes.size() - reader.Rest().size() + table.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Slot slot = pack->SlotAt(i);
            if (slot.offset < first || slot.offset > bytes.size() || slot.length > bytes.size() - slot.offset)
                return nullptr;
            if (i > 0 && !(KeyOf(pack->SlotAt(i - 1)) < KeyOf(slot))) return nullptr;
        }
        pack->_mapped.emplace(std::move(*mapped));
        return pack;
    }

    /// The same pack, its entries each read when asked for, with nothing mapped: once a start has read what it
    /// reads, what it mapped goes back to the system as the last reader of this one lets go of it.
    std::shared_ptr<const Pack> Unmapped() const { return std::shared_ptr<Pack>(new Pack(_descriptor, _table)); }

    /// The entry's bytes, unchecked, in the pack's mapping or read into `room`; empty when the pack has none for the
    /// text.
    std::string_view Find(Key key, std::string& room) const {
        std::size_t low = 0, high = Count();
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (KeyOf(SlotAt(middle)) < key)
                low = middle + 1;
            else
                high = middle;
        }
        return low < Count() && KeyOf(SlotAt(low)) == key ? EntryAt(low, room) : std::string_view();
    }

    std::size_t Count() const { return _table->size() / sizeof(Slot); }
    Key KeyAt(std::size_t i) const { return KeyOf(SlotAt(i)); }
    std::string_view EntryAt(std::size_t i, std::string& room) const {
        const Slot slot = SlotAt(i);
        if (_mapped) return _mapped->Bytes().substr(slot.offset, slot.length);
        room.resize(slot.length);
        std::size_t filled = 0;
        while (filled < room.size()) {
            const ssize_t count = pread(_descriptor->number, room.data() + filled, room.size() - filled,
                                        static_cast<off_t>(slot.offset + filled));
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) break;
            filled += static_cast<std::size_t>(count);
        }
        room.resize(filled);
        return room;
    }

private:
    Pack(std::shared_ptr<Descriptor> descriptor, std::shared_ptr<const std::string> table)
        : _descriptor(std::move(descriptor)), _table(std::move(table)) {}

    static Key KeyOf(const Slot& slot) { return {slot.fingerprint, slot.size}; }
    Slot SlotAt(std::size_t i) const {
        Slot slot;
        std::memcpy(&slot, _table->data() + i * sizeof(Slot), sizeof(Slot));
        return slot;
    }

    std::shared_ptr<Descriptor> _descriptor;
    std::shared_ptr<const std::string> _table;
    std::optional<MappedFile> _mapped;
};

/// The entries' bytes, laid out in their order, with their table.
std::string Of(const std::vector<std::pair<Key, std::string_view>>& entries) {
    const std::size_t header = kMagic.size() + sizeof(kLayout) + sizeof(std::uint64_t) + ReaderVersion().size() +
                               2 * sizeof(std::uint64_t) + entries.size() * sizeof(Slot);
    std::vector<Slot> slots;
    slots.reserve(entries.size());
    std::uint64_t offset = header;
    for (const auto& [key, bytes] : entries) {
        slots.push_back({key.fingerprint, key.size, offset, bytes.size()});
        offset += bytes.size();
    }
    std::ranges::sort(slots, {}, [](const Slot& slot) { return Key{slot.fingerprint, slot.size}; });
    ByteWriter table;
    for (const Slot& slot : slots) table.Put(slot);

    ByteWriter whole;
    whole.Bytes().reserve(offset);
    whole.Bytes() = kMagic;
    whole.Put(kLayout);
    whole.Put(std::string_view(ReaderVersion()));
    whole.Put(FastFingerprint(table.Bytes()));
    whole.Put(static_cast<std::uint64_t>(slots.size()));
    whole.Bytes() += table.Bytes();
    for (const auto& [key, bytes] : entries) whole.Bytes() += bytes;
    return std::move(whole.Bytes());
}

}  // namespace pack

struct Settings {
    std::mutex mutex;
    std::optional<std::filesystem::path> folder;
    /// The folder's pack, once looked for: null when there is none, or none that is sound.
    std::optional<std::shared_ptr<const pack::Pack>> pack;
    /// The entries read since the pack was looked for, in the order first read, and the bytes of those that were read
    /// or made apart from it, for the pack to be written with.
    std::vector<Key> read;
    std::set<Key> seen;
    std::map<Key, std::string> apart;

    void Forget() {
        pack.reset();
        read.clear();
        seen.clear();
        apart.clear();
    }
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

/// Named by the text, so that a file that comes back as it was, or the same text elsewhere, finds its entry. Empty
/// when nothing is kept. A text, not a path: a start reads hundreds of entries, and a path made of each copied the
/// folder's and split both into their parts.
std::string FileIn(const std::filesystem::path& in, Key key) {
    const std::string& folder = in.native();
    if (folder.empty()) return {};
    return fmt::format("{}{}{:016x}-{}.document", folder, folder.ends_with('/') ? "" : "/", key.fingerprint, key.size);
}

std::string FileOf(Key key) {
    Settings& settings = TheSettings();
    const std::scoped_lock lock(settings.mutex);
    if (!settings.folder) settings.folder = ContentFolders::Cache();
    return FileIn(*settings.folder, key);
}

/// The folder's pack, or null.
std::shared_ptr<const pack::Pack> ThePack() {
    Settings& settings = TheSettings();
    const std::scoped_lock lock(settings.mutex);
    if (!settings.folder) settings.folder = ContentFolders::Cache();
    if (!settings.pack)
        settings.pack = settings.folder->empty() ? nullptr : pack::Pack::Open(*settings.folder / pack::kName);
    return *settings.pack;
}

/// An entry read, from the pack, or with the bytes it was read or made with apart from it.
void NoteRead(Key key, std::optional<std::string> apart) {
    Settings& settings = TheSettings();
    const std::scoped_lock lock(settings.mutex);
    if (settings.seen.insert(key).second) settings.read.push_back(key);
    if (apart) settings.apart.insert_or_assign(key, std::move(*apart));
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

}  // namespace cache
}  // namespace

/// Notes the places of a document's values as its lists and maps are made, or walked once made: each value takes the
/// next of the lines, which are in document order, and the values of each list or map a run.
class YamlRuns {
public:
    explicit YamlRuns(YamlDocument& document) : _document(document) {}

    /// The lines, each an `int` in the machine's layout: one for each value, the root's first.
    void From(std::string_view lines) {
        _lines = lines;
        // Every value but the root stands within a list or a map, and takes one place there.
        _document._lines.resize(std::max<std::size_t>(lines.size() / sizeof(int), 1) - 1);
    }
    bool AllTaken() const { return _lines.empty() && _reserved == _document._lines.size(); }
    bool TakeRootLine() { return Next(_document._rootLine); }

    /// Room for the lines of a list's or a map's `count` values: the index of the first, or of none if there is no
    /// room, whose lines are then not all there.
    std::size_t Reserve(std::size_t count) {
        const std::size_t first = _reserved;
        _reserved = std::min(_reserved + count, _document._lines.size());
        return first;
    }
    bool TakeLine(std::size_t at) { return at < _reserved && Next(_document._lines[at]); }
    void Note(const void* first, std::size_t count, std::size_t stride, std::size_t line) {
        if (count == 0) return;
        _document._runs.push_back({reinterpret_cast<std::uintptr_t>(first), static_cast<std::uint32_t>(count),
                                   static_cast<std::uint32_t>(stride), line});
    }

    /// Notes the values within a value already made, as the reader of an entry does while it makes them.
    bool Within(const Json& value) {
        if (value.is_array()) {
            const auto& items = value.get_ref<const Json::array_t&>();
            const std::size_t line = Reserve(items.size());
            for (std::size_t i = 0; i < items.size(); ++i)
                if (!TakeLine(line + i) || !Within(items[i])) return false;
            Note(items.data(), items.size(), sizeof(Json), line);
        } else if (value.is_object()) {
            const auto& pairs = value.get_ref<const Json::object_t&>();
            const std::size_t line = Reserve(pairs.size());
            for (std::size_t i = 0; i < pairs.size(); ++i)
                if (!TakeLine(line + i) || !Within(pairs.data()[i].second)) return false;
            if (!pairs.empty()) Note(&pairs.front().second, pairs.size(), sizeof(pairs.front()), line);
        }
        return true;
    }

private:
    /// The next value's line; false when none is left.
    bool Next(int& line) {
        if (_lines.size() < sizeof(int)) return false;
        std::memcpy(&line, _lines.data(), sizeof(int));
        _lines.remove_prefix(sizeof(int));
        return true;
    }

    YamlDocument& _document;
    std::string_view _lines;
    std::size_t _reserved = 0;
};

namespace {
namespace cache {

/// Every read fails once one has run past the end or met what no writer wrote.
class Reader : public ByteReader {
public:
    using ByteReader::ByteReader;

    std::string_view Bytes(std::size_t size) { return Take(size); }

    /// Into `into`, a null value, in place: a value made apart and then moved into its list or map is moved and let
    /// go once more. Notes the places of the values within it.
    void Value(Json& into, int depth, YamlRuns& runs) {
        if (depth > kDeepestNesting) Fail();
        if (!Sound()) return;
        switch (static_cast<Tag>(Get<std::uint8_t>())) {
            case Tag::Null: return;
            case Tag::False: into = false; return;
            case Tag::True: into = true; return;
            case Tag::Integer: into = Get<std::int64_t>(); return;
            case Tag::Unsigned: into = Get<std::uint64_t>(); return;
            case Tag::Real: into = Get<double>(); return;
            case Tag::Text: into = Text(); return;
            case Tag::List: {
                // Made by their kind: Json::array() and Json::object() go through the library's making of a value
                // from a list of values, a twentieth of the reading of an entry.
                into = Json(Json::value_t::array);
                auto& items = into.get_ref<Json::array_t&>();
                const std::size_t count = Count(1);
                // Reserved whole, the values stay where they are made.
                items.reserve(count);
                const std::size_t line = runs.Reserve(count);
                for (std::size_t i = 0; i < count && Sound(); ++i) {
                    if (!runs.TakeLine(line + i)) return Fail();
                    Value(items.emplace_back(), depth + 1, runs);
                }
                runs.Note(items.data(), items.size(), sizeof(Json), line);
                return;
            }
            case Tag::Map: {
                into = Json(Json::value_t::object);
                auto& pairs = into.get_ref<Json::object_t&>();
                const std::size_t count = Count(1 + sizeof(std::uint64_t));
                // The keys were written from a map, so they differ: they go in without a search.
                pairs.reserve(count);
                const std::size_t line = runs.Reserve(count);
                for (std::size_t i = 0; i < count && Sound(); ++i) {
                    const std::string_view key = Text();
                    if (!runs.TakeLine(line + i)) return Fail();
                    Value(
                        pairs.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::tuple<>()).second,
                        depth + 1, runs);
                }
                if (!pairs.empty()) runs.Note(&pairs.front().second, pairs.size(), sizeof(pairs.front()), line);
                return;
            }
        }
        Fail();
    }
};

/// Reads the entry that keeps this text into `root`, a null value, noting the places of its values; false if the
/// entry is not sound.
bool Read(std::string_view bytes, Key key, Json& root, YamlRuns& runs) {
    if (!bytes.starts_with(kMagic)) return false;
    Reader reader(bytes.substr(kMagic.size()));
    if (reader.Get<std::uint32_t>() != kLayout || reader.Text() != ReaderVersion() ||
        reader.Get<std::uint64_t>() != key.size || reader.Get<std::uint64_t>() != key.fingerprint)
        return false;
    const auto body = reader.Get<std::uint64_t>();
    if (!reader.Sound() || Fingerprint(reader.Rest()) != body) return false;
    static_assert(sizeof(int) == sizeof(std::int32_t));
    runs.From(reader.Bytes(reader.Count(sizeof(std::int32_t)) * sizeof(std::int32_t)));
    if (!runs.TakeRootLine()) return false;
    reader.Value(root, 0, runs);
    return reader.AtEnd() && runs.AllTaken();
}

/// Into a file of its own, until it is packed. A failure to write is no fault: the file is parsed again next time.
void Write(Key key, std::string_view text, const Json& root, const std::vector<int>& lines) {
    const std::string file = FileOf(key);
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
    WriteCacheFile(file, whole.Bytes());
    NoteRead(key, std::move(whole.Bytes()));
}

}  // namespace cache

/// Lets go of the values within lists and maps from the innermost out: the library lets go of each list or map by
/// moving all the values within it onto a list of its own first, then letting go of those one by one.
void LetGoInnermostFirst(Json& value) {
    if (value.is_array()) {
        auto& items = value.get_ref<Json::array_t&>();
        for (Json& item : items) LetGoInnermostFirst(item);
        items.clear();
    } else if (value.is_object()) {
        auto& pairs = value.get_ref<Json::object_t&>();
        for (auto& pair : pairs) LetGoInnermostFirst(pair.second);
        pairs.clear();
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
    std::shared_ptr<YamlDocument> document(new YamlDocument(text, file.string()));
    cache::Write({fingerprint, text.size()}, text, document->Root(), document->_documentLines);
    document->_documentLines = {};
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
    const cache::Key key{fingerprint, size};
    const auto from = [&](std::string_view bytes) -> std::shared_ptr<const YamlDocument> {
        if (bytes.empty()) return nullptr;
        std::shared_ptr<YamlDocument> document(new YamlDocument(file.string()));
        document->_root = std::make_unique<Json>();
        YamlRuns runs(*document);
        if (!cache::Read(bytes, key, *document->_root, runs)) return nullptr;
        document->Register();
        return document;
    };
    // From the pack, or else from an entry of its own: one read or made since the pack was written, or one that the
    // pack holds damaged.
    if (const std::shared_ptr<const cache::pack::Pack> pack = cache::ThePack()) {
        std::string room;
        if (auto document = from(pack->Find(key, room))) {
            cache::NoteRead(key, std::nullopt);
            return document;
        }
    }
    const std::string entry = cache::FileOf(key);
    std::optional<std::string> bytes = entry.empty() ? std::nullopt : TryReadFile(entry.c_str());
    auto document = bytes ? from(*bytes) : nullptr;
    if (document) cache::NoteRead(key, std::move(bytes));
    return document;
}

void YamlDocument::PackEntries() {
    cache::Settings& settings = cache::TheSettings();
    const std::scoped_lock lock(settings.mutex);
    const std::shared_ptr<const cache::pack::Pack> pack = settings.pack.value_or(nullptr);
    if (settings.apart.empty() || !settings.folder || settings.folder->empty()) {
        // The start has read what it reads of it.
        if (pack) settings.pack = pack->Unmapped();
        return;
    }
    // The entries read, in their order, then those of the old pack that were not: another program, or a later
    // start, may read them.
    std::vector<std::pair<cache::Key, std::string_view>> entries;
    const std::size_t most = settings.read.size() + (pack ? pack->Count() : 0);
    entries.reserve(most);
    // Room for those read from a pack that is no longer mapped.
    std::vector<std::string> rooms(most);
    for (const cache::Key& key : settings.read) {
        const auto apart = settings.apart.find(key);
        const std::string_view bytes = apart != settings.apart.end() ? std::string_view(apart->second)
                                       : pack                        ? pack->Find(key, rooms[entries.size()])
                                                                     : "";
        if (!bytes.empty()) entries.emplace_back(key, bytes);
    }
    for (std::size_t i = 0; pack && i < pack->Count(); ++i) {
        if (!settings.seen.contains(pack->KeyAt(i)))
            entries.emplace_back(pack->KeyAt(i), pack->EntryAt(i, rooms[entries.size()]));
    }
    // Replaced whole by a rename, or left as it was: a pack cut short by a power cut fails its table's fingerprint.
    if (WriteCacheFile(*settings.folder / cache::pack::kName, cache::pack::Of(entries))) {
        std::error_code failed;
        for (const auto& [key, bytes] : settings.apart)
            std::filesystem::remove(cache::FileIn(*settings.folder, key), failed);
    }
    settings.Forget();
}

std::uint64_t YamlDocument::FingerprintOf(std::string_view text) {
    return cache::Fingerprint(text);
}

void YamlDocument::SetCacheFolder(std::filesystem::path folder) {
    cache::Settings& settings = cache::TheSettings();
    const std::scoped_lock lock(settings.mutex);
    settings.folder = std::move(folder);
    settings.Forget();
}

std::shared_ptr<const YamlDocument> YamlDocument::Parse(std::string_view text, std::string name) {
    std::shared_ptr<YamlDocument> document(new YamlDocument(text, std::move(name)));
    document->_documentLines = {};
    return document;
}

YamlDocument::YamlDocument(std::string name) : _name(std::move(name)) {}

YamlDocument::YamlDocument(std::string_view text, std::string name) : _name(std::move(name)) {
    Converter converter(text, _name);
    _root = std::make_unique<Json>(converter.ConvertRoot());
    Adopt(converter.lines);
}

bool YamlDocument::Adopt(std::vector<int> lines) {
    YamlRuns runs(*this);
    runs.From({reinterpret_cast<const char*>(lines.data()), lines.size() * sizeof(int)});
    if (!runs.TakeRootLine() || !runs.Within(*_root) || !runs.AllTaken()) return false;
    _documentLines = std::move(lines);
    Register();
    return true;
}

void YamlDocument::Register() {
    // A start makes some 23,000 lists and maps of 73,000 values: sorting the runs is a third of sorting the values.
    std::ranges::sort(_runs, {}, &Run::first);
    for (const Run& run : _runs) _end = std::max(_end, run.first + std::uintptr_t{run.count} * run.stride);
    const std::scoped_lock lock(TheLocations().mutex);
    TheLocations().documents.insert(this);
}

YamlDocument::~YamlDocument() {
    {
        const std::scoped_lock lock(TheLocations().mutex);
        TheLocations().documents.erase(this);
        if (TheLocations().lastFound == this) TheLocations().lastFound = nullptr;
    }
    if (_root) LetGoInnermostFirst(*_root);
}

std::string YamlDocument::LocationOf(const Json& value) {
    const auto address = reinterpret_cast<std::uintptr_t>(&value);
    // Zero when the value is not of the document.
    const auto lineIn = [&](const YamlDocument& document) {
        if (document._root.get() == &value) return document._rootLine;
        const std::vector<Run>& runs = document._runs;
        if (runs.empty() || address < runs.front().first || address >= document._end) return 0;
        // The last run that starts at or before the value: the runs of a document lie apart from each other.
        const Run& run = *std::prev(std::ranges::upper_bound(runs, address, {}, &Run::first));
        const std::uintptr_t offset = address - run.first;
        return offset % run.stride == 0 && offset / run.stride < run.count
                   ? document._lines[run.line + offset / run.stride]
                   : 0;
    };
    Locations& locations = TheLocations();
    const std::scoped_lock lock(locations.mutex);
    // The places asked for one after another are mostly of one document, the one being read.
    if (locations.lastFound) {
        if (const int line = lineIn(*locations.lastFound))
            return fmt::format("{}:{}", locations.lastFound->_name, line);
    }
    for (const YamlDocument* document : locations.documents) {
        if (const int line = lineIn(*document)) {
            locations.lastFound = document;
            return fmt::format("{}:{}", document->_name, line);
        }
    }
    return {};
}

}  // namespace paxhaven
