#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/json_fwd.h"
#include "engine/core/math.h"

namespace paxhaven {

/// The names that a recipe's values may use: its parameters and loop counters, then the palette.
///
/// A parameter has no type of its own: it is read as a number, a colour, a text or a list, as its place of use asks.
/// Every reader throws ContentError with the file and line of the value at fault.
class Scope {
public:
    /// An outermost scope. The palette maps names to colours or to lists of them, and must outlive it.
    explicit Scope(const Json& palette) : _palette(palette) {}
    /// A scope inside this one, which must outlive it.
    Scope Inner() const;
    /// A scope that shares only the palette with this one.
    Scope Blank() const { return Scope(_palette); }

    /// `value` is read in `home` when it is first needed.
    void Bind(const std::string& name, const Json& value, const Scope& home);
    void Bind(const std::string& name, float number, std::string text = {});
    bool Binds(std::string_view name) const { return _bindings.contains(name); }

    /// A number, a boolean or a formula such as "length / 2 - 1".
    float Number(const Json& value) const;
    /// "#RRGGBB", a name, or a formula such as "roof * 0.8".
    Color Colour(const Json& value) const;
    /// "{formula}" inside the text is replaced by its value.
    std::string Text(const Json& value) const;
    /// A list of two or three numbers, or one number for them all.
    Vector2 Pair(const Json& value) const;
    Vector3 Triple(const Json& value) const;

private:
    friend class Formula;
    using Value = std::variant<float, Color>;

    struct Binding {
        const Json* source = nullptr;
        const Scope* home = nullptr;
        std::string text;
        mutable std::optional<Value> value;
        // Hidden while it is being read, so that `glass: glass` means the palette's.
        mutable bool reading = false;
    };

    const Binding* Find(std::string_view name) const;
    Value Evaluate(const Json& value) const;
    std::optional<Value> ValueOf(std::string_view name) const;
    std::optional<Value> ElementOf(std::string_view name, int index) const;

    const Json& _palette;
    const Scope* _outer = nullptr;
    std::map<std::string, Binding, std::less<>> _bindings;
};

/// A number in [0, 1) that depends only on `seed`.
float Scatter(float seed);

}  // namespace paxhaven
