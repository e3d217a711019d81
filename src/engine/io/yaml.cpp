#include "engine/io/yaml.h"

#include <yaml.h>

#include <charconv>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/json.h"

namespace paxhaven {
namespace {

constexpr int kDeepestNesting = 100;
/// An alias copies its anchor's values wherever it stands, so a few lines of aliases of aliases can stand for billions
/// of values. Past these, a document is refused.
constexpr std::size_t kMostValuesByAliases = 100'000;
constexpr std::size_t kMostTextByAliases = 16 << 20;

struct Locations {
    std::mutex mutex;
    std::unordered_map<const Json*, std::pair<const YamlDocument*, int>> byValue;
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

void CollectInDocumentOrder(const Json& value, std::vector<const Json*>& values) {
    values.push_back(&value);
    if (!value.is_structured()) return;
    for (const Json& child : value) CollectInDocumentOrder(child, values);
}

std::string Located(const Json& where, std::string_view message) {
    const std::string location = YamlDocument::LocationOf(where);
    return location.empty() ? std::string(message) : fmt::format("{}: {}", location, message);
}

}  // namespace

ContentError::ContentError(const Json& where, std::string_view message) : std::runtime_error(Located(where, message)) {}

std::shared_ptr<const YamlDocument> YamlDocument::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.view(), file.string());
}

std::shared_ptr<const YamlDocument> YamlDocument::Parse(std::string_view text, std::string name) {
    return std::shared_ptr<const YamlDocument>(new YamlDocument(text, std::move(name)));
}

YamlDocument::YamlDocument(std::string_view text, std::string name) : _name(std::move(name)) {
    Converter converter(text, _name);
    _root = std::make_unique<Json>(converter.ConvertRoot());
    CollectInDocumentOrder(*_root, _values);

    const std::scoped_lock lock(TheLocations().mutex);
    for (std::size_t i = 0; i < _values.size(); ++i) TheLocations().byValue[_values[i]] = {this, converter.lines[i]};
}

YamlDocument::~YamlDocument() {
    const std::scoped_lock lock(TheLocations().mutex);
    for (const Json* value : _values) TheLocations().byValue.erase(value);
}

std::string YamlDocument::LocationOf(const Json& value) {
    const std::scoped_lock lock(TheLocations().mutex);
    const auto found = TheLocations().byValue.find(&value);
    if (found == TheLocations().byValue.end()) return {};
    return fmt::format("{}:{}", found->second.first->_name, found->second.second);
}

}  // namespace paxhaven
