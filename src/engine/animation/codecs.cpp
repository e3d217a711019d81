/*
 * Reads and writes curves, gradients and splines as JSON. Each has a plain list form and a
 * variant, where the list is wrapped in an object with a single named member: smooth, fixed or
 * closed. Reading accepts several short forms, while writing uses one full form for the items.
 */
#include "engine/animation/animation_curve.h"
#include "engine/animation/gradient.h"
#include "engine/animation/spline.h"
#include "engine/core/json.h"

namespace paxhaven {
namespace {

/// The list itself, or the one inside `{variant: list}`.
const Json& ListOf(const Json& json, const std::string& variant) {
    // An object with more than one member is not unwrapped, so it fails the array test below just
    // as a wrong name does.
    const Json* list = json.is_object() && json.size() == 1 ? json::Find(json, variant) : &json;
    if (!list || !list->is_array()) json::Fail(json, "expected a list, or {" + variant + ": list}");
    return *list;
}

Json& StartList(Json& json, bool isVariant, std::string_view variant) {
    json::SetMap(json);
    // A variant keeps the map and puts the list under its name, as ListOf expects. Otherwise the
    // list takes the place of the map.
    Json& list = isVariant ? json::Member(json, variant) : json;
    json::SetList(list);
    return list;
}

}  // namespace

void Codec<AnimationCurve>::Read(AnimationCurve& value, const Json& json, ReadContext& context) {
    if (json.is_number()) {
        value = AnimationCurve::Constant(json.get<float>());
        return;
    }
    std::vector<Keyframe> keys;
    const Json& list = ListOf(json, "smooth");
    // The first key decides the form for the whole list, so the two lengths cannot be mixed. An
    // empty list gives a curve without keys.
    const bool hasTangents = !list.empty() && list[0].size() == 4;
    for (const Json& item : list) {
        std::vector<float> numbers;
        ReadValue(numbers, item, context);
        if (numbers.size() != (hasTangents ? 4 : 2))
            json::Fail(item, "expected every key as [time, value], or every key with two tangents as well");
        // Short keys get tangents of 0 as padding, which Polyline or Smooth then replaces wherever
        // they matter.
        numbers.resize(4);
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    if (json.is_object())
        value = AnimationCurve::Smooth(std::move(keys));
    else
        value = hasTangents ? AnimationCurve(std::move(keys)) : AnimationCurve::Polyline(std::move(keys));
}

void Codec<AnimationCurve>::Write(const AnimationCurve& value, Json& json, const JsonOptions&) {
    json::SetList(json);
    // A curve does not record which short form it came from, so all four numbers are written.
    // Reading takes them as they are, without working out new tangents.
    for (const Keyframe& key : value.Keys())
        WriteValue(std::vector{key.time, key.value, key.inTangent, key.outTangent}, json::Append(json));
}

void Codec<Gradient>::Read(Gradient& value, const Json& json, ReadContext& context) {
    if (json.is_string()) {
        Color color;
        ReadValue(color, json, context);
        // One colour is placed at both ends, so the gradient is the same all along.
        value = Gradient(color, color);
        return;
    }
    const Json& list = ListOf(json, "fixed");
    std::vector<GradientKey> keys;
    for (const Json& item : list) {
        // The number of keys read so far is the index of this one, so three plain colours land at
        // 0, 0.5 and 1. A time given in the item replaces this.
        GradientKey key{.time = InverseLerp(0, static_cast<float>(list.size() - 1), static_cast<float>(keys.size()))};
        // Only an array of exactly two counts as time and colour. Anything else is read whole as a
        // colour.
        const bool isTimed = item.is_array() && item.size() == 2;
        if (isTimed) ReadValue(key.time, item[0], context);
        ReadValue(key.color, isTimed ? item[1] : item, context);
        keys.push_back(key);
    }
    value = Gradient(std::move(keys), json.is_object() ? GradientMode::Fixed : GradientMode::Blend);
}

void Codec<Gradient>::Write(const Gradient& value, Json& json, const JsonOptions&) {
    // The mode is carried by the wrapping alone, the same sign that Read goes by.
    Json& list = StartList(json, value.Mode() == GradientMode::Fixed, "fixed");
    for (const GradientKey& key : value.Keys()) {
        Json& item = json::Append(list);
        json::SetList(item);
        WriteValue(key.time, json::Append(item));
        WriteValue(key.color, json::Append(item));
    }
}

void Codec<Spline>::Read(Spline& value, const Json& json, ReadContext& context) {
    std::vector<SplineKnot> knots;
    for (const Json& item : ListOf(json, "closed")) {
        SplineKnot& knot = knots.emplace_back();
        const Json* position = item.is_object() ? json::Find(item, "position") : nullptr;
        // A knot may be a bare position or an object with a position and perhaps a tangent. An
        // object without a position member is itself read as the position.
        ReadValue(knot.position, position ? *position : item, context);
        if (position && item.contains("tangent")) ReadValue(knot.tangent, item["tangent"], context);
    }
    value = Spline(std::move(knots), json.is_object());
}

void Codec<Spline>::Write(const Spline& value, Json& json, const JsonOptions&) {
    Json& list = StartList(json, value.IsClosed(), "closed");
    for (const SplineKnot& knot : value.Knots()) {
        Json& item = json::Append(list);
        json::SetMap(item);
        WriteValue(knot.position, json::Member(item, "position"));
        // The tangent is left out when the knot has none, so that reading leaves it unset again.
        if (knot.tangent) WriteValue(*knot.tangent, json::Member(item, "tangent"));
    }
}

}  // namespace paxhaven
