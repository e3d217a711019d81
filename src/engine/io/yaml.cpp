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
        if (root) return Convert(*root, root->start_mark, 0);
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

    Json Convert(const yaml_node_t& node, yaml_mark_t mark, int depth) {
        if (depth > kDeepestNesting) Fail(mark, "nested too deeply");
        lines.push_back(static_cast<int>(mark.line) + 1);
        if (node.type == YAML_SCALAR_NODE) {
            return node.data.scalar.style == YAML_PLAIN_SCALAR_STYLE ? PlainScalar(TextOf(node)) : Json(TextOf(node));
        }
        if (node.type == YAML_SEQUENCE_NODE) {
            Json list = Json::array();
            for (auto* item = node.data.sequence.items.start; item != node.data.sequence.items.top; ++item) {
                list.push_back(Convert(Node(*item), Node(*item).start_mark, depth + 1));
            }
            return list;
        }
        Json map = Json::object();
        for (auto* pair = node.data.mapping.pairs.start; pair != node.data.mapping.pairs.top; ++pair) {
            const yaml_node_t& key = Node(pair->key);
            if (key.type != YAML_SCALAR_NODE) Fail(key.start_mark, "a key must be a plain text");
            const std::string name(TextOf(key));
            if (map.contains(name)) Fail(key.start_mark, fmt::format("'{}' is given twice", name));
            map.emplace(name, Convert(Node(pair->value), key.start_mark, depth + 1));
        }
        return map;
    }

    const std::string& _name;
    yaml_document_t _document{};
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
