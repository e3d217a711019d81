/*
 * Evaluates the values in recipes: numbers, colours, texts and formulas. Names are looked up from
 * the innermost scope outwards and then in the palette. A name bound to JSON keeps pointers to the
 * value and to its home scope, the one its formula is read in; it is evaluated when first needed
 * and then remembered. Formula parses and computes in a single pass and comes back to the scope
 * for names and lists. As scopes point to each other and to JSON, these have to outlive the scopes
 * that use them.
 */
#include "engine/art/recipe/scope.h"

#include <charconv>

#include "engine/core/json.h"
#include "engine/io/yaml.h"

namespace paxhaven {
namespace {

// Marks a binding as being read for as long as this object lives, also when an error is thrown.
// Find passes over marked bindings, so a parameter `red` with the default `red` gets the palette's
// colour instead of recursing, and two names that refer to each other end as an unknown name.
class Reading {
public:
    explicit Reading(bool& flag) : _flag(flag) { _flag = true; }
    ~Reading() { _flag = false; }

private:
    bool& _flag;
};

template <int N>
glm::vec<N, float> ReadVector(const Scope& scope, const Json& value) {
    // A single value fills all components: 2 gives (2, 2, 2).
    if (!value.is_array()) return glm::vec<N, float>(scope.Number(value));
    if (value.size() != N) throw ContentError(value, fmt::format("Expected {} numbers", N));
    glm::vec<N, float> vector;
    for (int i = 0; i < N; ++i) vector[i] = scope.Number(value[i]);
    return vector;
}

}  // namespace

/// Evaluates a formula as it parses it.
class Formula {
public:
    using Value = Scope::Value;

    // `_rest` is what is still to be read, while `_text` stays whole for error messages. Both are
    // views, so the text has to outlive the formula.
    Formula(std::string_view text, const Scope& scope, const Json& where)
        : _text(text), _rest(text), _scope(scope), _where(where) {}

    Value Evaluate() {
        const Value value = Choice();
        SkipSpace();
        // The grammar stops at the first thing it cannot use, so leftovers such as the second `)`
        // in "(1))" are caught here.
        if (!_rest.empty()) Fail(fmt::format("Unexpected '{}'", _rest));
        // Just the final result has to be finite: "1 / 0" fails, but "1 / 0 > 5" gives 1.
        if (const auto* number = std::get_if<float>(&value); number && !std::isfinite(*number))
            Fail("No finite result");
        return value;
    }

    float AsNumber(const Value& value) const {
        if (const auto* number = std::get_if<float>(&value)) return *number;
        Fail("A colour where a number is needed");
    }

private:
    [[noreturn]] void Fail(std::string_view problem) const {
        throw ContentError(_where, fmt::format("{} in \"{}\"", problem, _text));
    }

    Color AsColour(const Value& value) const {
        if (const auto* color = std::get_if<Color>(&value)) return *color;
        Fail("A number where a colour is needed");
    }

    // With nothing but spaces left, the search finds no position, and the minimum then removes
    // everything.
    void SkipSpace() { _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size())); }

    // Spaces are skipped even if the token is not there. Atom relies on this when it looks at the
    // next character directly, and so does Word.
    bool Take(std::string_view token) {
        SkipSpace();
        if (!_rest.starts_with(token)) return false;
        _rest.remove_prefix(token.size());
        return true;
    }

    void Expect(std::string_view token) {
        if (!Take(token)) Fail(fmt::format("Missing '{}'", token));
    }

    std::string_view Word() {
        size_t length = 0;
        // The `#` is included so that a hex colour is read in one piece.
        while (length < _rest.size() &&
               (std::isalnum(static_cast<unsigned char>(_rest[length])) || _rest[length] == '#'))
            ++length;
        const std::string_view word = _rest.substr(0, length);
        _rest.remove_prefix(length);
        return word;
    }

    // Parsing is evaluating, so both branches are computed and an unknown name fails even in the
    // one not chosen. As each branch is a Choice, "a ? b : c ? d : e" groups to the right.
    Value Choice() {
        const Value condition = Comparison();
        if (!Take("?")) return condition;
        const Value yes = Choice();
        Expect(":");
        const Value no = Choice();
        return AsNumber(condition) != 0 ? yes : no;
    }

    Value Comparison() {
        const Value left = Sum();
        // Reads the right-hand side, so it may run just after an operator has been taken.
        const auto order = [&] { return AsNumber(left) <=> AsNumber(Sum()); };
        // The two-character operators come first: Take would find the `<` in "a <= b" and leave "=
        // b" behind. There is no loop, so "1 < 2 < 3" is an error.
        if (Take("==")) return static_cast<float>(order() == 0);
        if (Take("!=")) return static_cast<float>(order() != 0);
        if (Take("<=")) return static_cast<float>(order() <= 0);
        if (Take(">=")) return static_cast<float>(order() >= 0);
        if (Take("<")) return static_cast<float>(order() < 0);
        if (Take(">")) return static_cast<float>(order() > 0);
        return left;
    }

    Value Sum() {
        // The loop groups from the left: "7 - 2 - 1" is 4.
        for (Value sum = Product();;) {
            if (Take("+"))
                sum = AsNumber(sum) + AsNumber(Product());
            else if (Take("-"))
                sum = AsNumber(sum) - AsNumber(Product());
            else
                return sum;
        }
    }

    Value Product() {
        for (Value product = Atom();;) {
            if (Take("*")) {
                const float factor = AsNumber(Atom());
                // A colour can be scaled if it comes first, and keeps its alpha. "2 * red" fails,
                // because the factor has to be a number.
                if (const auto* color = std::get_if<Color>(&product))
                    product = (*color * factor).WithAlpha(color->a);
                else
                    product = AsNumber(product) * factor;
            } else if (Take("/")) {
                product = AsNumber(product) / AsNumber(Atom());
            } else if (Take("%")) {
                // The result has the sign of the left side: "-1 % 4" is -1. Indices into lists
                // wrap around instead.
                product = std::fmod(AsNumber(product), AsNumber(Atom()));
            } else {
                return product;
            }
        }
    }

    Value Atom() {
        // Binds tighter than the other operators, as it takes one Atom.
        if (Take("-")) return -AsNumber(Atom());
        if (Take("(")) {
            const Value inner = Choice();
            Expect(")");
            return inner;
        }
        // A number has to begin with a digit, so "0.5" is read but ".5" is not.
        if (!_rest.empty() && std::isdigit(static_cast<unsigned char>(_rest.front()))) {
            float number = 0;
            _rest.remove_prefix(std::from_chars(_rest.data(), _rest.data() + _rest.size(), number).ptr - _rest.data());
            return number;
        }
        const std::string_view word = Word();
        if (word.empty()) Fail("A value is missing");
        if (word.front() == '#') {
            if (const auto color = Color::FromHex(word)) return *color;
            Fail("Not a colour");
        }
        // A name followed by a bracket is a function or a list, even if a plain value has the same
        // name.
        if (Take("(")) return Call(word);
        // Looked up before `true` and `false`, so a binding with such a name would win.
        if (const auto value = _scope.ValueOf(word)) return *value;
        if (word == "true" || word == "false") return static_cast<float>(word == "true");
        Fail(fmt::format("Unknown name '{}'", word));
    }

    Value Call(std::string_view name) {
        std::vector<Value> arguments;
        // At least one argument is read, so empty brackets fail with a missing value.
        do {
            arguments.push_back(Choice());
        } while (Take(","));
        Expect(")");

        const auto number = [&](size_t index) { return AsNumber(arguments[index]); };
        if (arguments.size() == 1) {
            // Angles are in degrees.
            if (name == "sin") return std::sin(number(0) * kDegToRad);
            if (name == "cos") return std::cos(number(0) * kDegToRad);
            if (name == "tan") return std::tan(number(0) * kDegToRad);
            if (name == "abs") return std::abs(number(0));
            if (name == "floor") return std::floor(number(0));
            if (name == "sqrt") return std::sqrt(number(0));
            if (name == "random") return Scatter(number(0));
            // Tried after the functions, so a list named like one of them cannot be reached with a
            // single index. The index is rounded down: 1.7 picks element 1.
            if (const auto element = _scope.ElementOf(name, FloorToInt(number(0)))) return *element;
        } else if (arguments.size() == 2) {
            if (name == "min") return std::min(number(0), number(1));
            if (name == "max") return std::max(number(0), number(1));
            if (name == "alpha") return AsColour(arguments[0]).WithAlpha(number(1));
        } else if (arguments.size() == 3 && name == "mix") {
            // The first argument decides between numbers and colours. Numbers may go past the
            // ends: "mix(2, 4, 1.5)" is 5.
            if (std::holds_alternative<float>(arguments[0])) return LerpUnclamped(number(0), number(1), number(2));
            return Lerp(AsColour(arguments[0]), AsColour(arguments[1]), number(2));
        }
        Fail(fmt::format("No function or list '{}' takes {} value(s)", name, arguments.size()));
    }

    std::string_view _text, _rest;
    const Scope& _scope;
    const Json& _where;
};

Scope Scope::Inner() const {
    Scope inner(_palette);
    // Keeps the address of this scope, which therefore has to outlive the inner one.
    inner._outer = this;
    return inner;
}

void Scope::Bind(const std::string& name, const Json& value, const Scope& home) {
    // Replaces the whole binding along with any remembered value, so an argument takes the place
    // of a default completely.
    _bindings[name] = {.source = &value, .home = &home};
}

void Scope::Bind(const std::string& name, float number, std::string text) {
    // There is no source, so the number counts as evaluated from the start and cannot be indexed
    // as a list. The text, if there is one, is what Text inserts.
    _bindings[name] = {.text = std::move(text), .value = number};
}

const Scope::Binding* Scope::Find(std::string_view name) const {
    for (const Scope* scope = this; scope; scope = scope->_outer) {
        const auto found = scope->_bindings.find(name);
        // A binding that is being read is passed over, and the search goes on in the scopes around
        // it.
        if (found != scope->_bindings.end() && !found->second.reading) return &found->second;
    }
    return nullptr;
}

Scope::Value Scope::Evaluate(const Json& value) const {
    if (value.is_number()) return value.get<float>();
    if (value.is_boolean()) return static_cast<float>(value.get<bool>());
    if (!value.is_string()) throw ContentError(value, "Expected a number, a colour or a formula");
    return Formula(value.get_ref<const std::string&>(), *this, value).Evaluate();
}

std::optional<Scope::Value> Scope::ValueOf(std::string_view name) const {
    if (const Binding* binding = Find(name)) {
        if (!binding->value) {
            const Reading reading(binding->reading);
            // Evaluated in the scope where the value was written, not where the name is used, so
            // the result is the same for all users and can be kept.
            binding->value = binding->home->Evaluate(*binding->source);
        }
        return binding->value;
    }
    const auto entry = _palette.find(name);
    if (entry == _palette.end()) return std::nullopt;
    // An entry that is not a hex colour, such as a list, counts as an unknown name.
    const auto color = entry->is_string() ? Color::FromHex(entry->get_ref<const std::string&>()) : std::nullopt;
    if (!color) return std::nullopt;
    return *color;
}

std::optional<Scope::Value> Scope::ElementOf(std::string_view name, int index) const {
    const auto pick = [&](const Json& list, const Scope& home) -> std::optional<Value> {
        if (!list.is_array() || list.empty()) return std::nullopt;
        const int size = static_cast<int>(list.size());
        // Wraps around in both directions: in a list of 3, index 3 picks element 0 and index -1
        // gives -1 + 3 = 2. The element is evaluated anew for each call.
        return home.Evaluate(list[(index % size + size) % size]);
    };
    if (const Binding* binding = Find(name); binding && binding->source) {
        const Reading reading(binding->reading);
        return pick(*binding->source, *binding->home);
    }
    const auto entry = _palette.find(name);
    return entry == _palette.end() ? std::nullopt : pick(*entry, Blank());
}

float Scope::Number(const Json& value) const {
    const Value result = Evaluate(value);
    if (const auto* number = std::get_if<float>(&result)) return *number;
    throw ContentError(value, "Expected a number, not a colour");
}

Color Scope::Colour(const Json& value) const {
    const Value result = Evaluate(value);
    if (const auto* color = std::get_if<Color>(&result)) return *color;
    throw ContentError(value, "Expected a colour, not a number");
}

// Copies the text and replaces what stands in braces, so "Wheel{i + 1}" becomes Wheel3 when `i` is
// 2.
std::string Scope::Text(const Json& value) const {
    if (value.is_number()) return value.dump();
    if (!value.is_string()) throw ContentError(value, "Expected a text");
    std::string text;
    std::string_view rest = value.get_ref<const std::string&>();
    for (size_t open; (open = rest.find('{')) != std::string_view::npos;) {
        const size_t close = rest.find('}', open);
        if (close == std::string_view::npos) throw ContentError(value, "Missing '}'");
        text += rest.substr(0, open);
        const std::string_view inside = rest.substr(open + 1, close - open - 1);
        const Binding* binding = Find(inside);
        // A parameter is inserted as a text of its own, with its braces filled in from its home
        // scope. A formula in it is quoted rather than computed: with `n` given as "2 * 3", "{n}"
        // yields 2 * 3.
        if (binding && binding->source) {
            const Reading reading(binding->reading);
            text += binding->home->Text(*binding->source);
        } else if (binding && !binding->text.empty()) {
            text += binding->text;
        } else {
            // Reached by counters, which have no text, by palette names and by whole formulas. The
            // format drops trailing zeros, so 3.0 is written as 3, and a colour is an error.
            Formula formula(inside, *this, value);
            text += fmt::format("{:g}", formula.AsNumber(formula.Evaluate()));
        }
        rest.remove_prefix(close + 1);
    }
    return text += rest;
}

Vector2 Scope::Pair(const Json& value) const {
    return ReadVector<2>(*this, value);
}

Vector3 Scope::Triple(const Json& value) const {
    return ReadVector<3>(*this, value);
}

// The same seed gives the same number from 0 up to but not including 1, so a model looks alike
// each time it is built.
float Scatter(float seed) {
    // Seeds are rounded to 1/64, so 1 and 1.005 both become 64 and give the same result.
    auto bits = static_cast<std::uint32_t>(RoundToInt(seed * 64.0)) + 0x9E3779B9U;
    bits = (bits ^ (bits >> 16)) * 0x85EBCA6BU;
    bits = (bits ^ (bits >> 13)) * 0xC2B2AE35U;
    // Keeps the upper 24 bits, as many as a float holds exactly; with more, the largest values
    // could round up to 1.
    return static_cast<float>((bits ^ (bits >> 16)) >> 8) / (1 << 24);
}

}  // namespace paxhaven
