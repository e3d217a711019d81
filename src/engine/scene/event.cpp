/*
 * Lets content name the methods that an event calls. Read turns each entry into a target, a method
 * and perhaps a fixed argument, and checks the types; Invoke relies on those checks, since it
 * passes values as untyped pointers. CopyFrom points the calls of a copied event at the copied
 * objects.
 */
#include "engine/scene/event.h"

#include "engine/core/json.h"
#include "engine/scene/component.h"

namespace paxhaven {
namespace {

// The cast to void gives the address of the whole object, which may differ from that of its Object
// base.
BoundMethod MethodOf(Object& object, std::string_view name) {
    return object.GetType().FindMethod(dynamic_cast<void*>(&object), name);
}

/// `target` itself or, for a scene object, the first of its components that has the method.
Object* OwnerOfMethod(Object& target, std::string_view name) {
    if (const auto* object = dynamic_cast<SceneObject*>(&target)) {
        for (Component* component : object->Components()) {
            if (MethodOf(*component, name)) return component;
        }
    }
    // A scene object's own method is reached only when none of its components has one of that
    // name.
    return MethodOf(target, name) ? &target : nullptr;
}

}  // namespace

void BoundCalls::Invoke(const void* value) const {
    // Works on a copy, so a called method may change this event's calls meanwhile.
    for (const Call& call : std::vector(_calls)) {
        if (!call.target) continue;
        const BoundMethod method = MethodOf(*call.target.GetObject(), call.method->name);
        // A fixed argument takes precedence over the event's value.
        method->invoke(method.address, call.argument ? call.argument.get() : value);
    }
}

void BoundCalls::Read(const Json& json, ReadContext& context, const std::type_info& valueType) {
    _calls.clear();
    if (json.is_array()) {
        for (const Json& call : json) _calls.push_back(ReadCall(call, context, valueType));
    } else if (!json.is_null()) {
        _calls.push_back(ReadCall(json, context, valueType));
    }
}

BoundCalls::Call BoundCalls::ReadCall(const Json& json, ReadContext& context, const std::type_info& valueType) {
    const Json* named = json.is_object() ? json::Find(json, "call") : &json;
    const std::string text = named && named->is_string() ? named->get<std::string>() : "";
    // The last dot splits the text: "$menu.panel.Hide" asks for Hide on "$menu.panel".
    const std::size_t dot = text.rfind('.');
    if (dot == std::string::npos) json::Fail(json, "expected '$target.Method'");

    const std::string name = text.substr(dot + 1);
    Object* addressee = context.Resolve(Json(text.substr(0, dot)), ObjectFilter::Of<Object>());
    // An empty call stays in the list, and Invoke skips it for want of a target.
    if (!addressee) return {};
    Object* target = OwnerOfMethod(*addressee, name);
    if (!target) json::Fail(json, fmt::format("'{}' is not a method that content may call", text));

    Call call{AnyRef(target), MethodOf(*target, name).info, nullptr};
    const ValueType* parameter = call.method->parameter;
    if (const Json* argument = json::Find(json, "with")) {
        if (!parameter) json::Fail(*argument, fmt::format("{} takes no argument", name));
        call.argument = call.method->makeArgument();
        parameter->read(call.argument.get(), *argument, context);
    } else if (parameter && parameter->id != valueType) {
        json::Fail(json, fmt::format("{} cannot take the event's value: give its argument as 'with'", name));
    }
    return call;
}

void BoundCalls::CopyFrom(const BoundCalls& other, const CopyContext& context) {
    _calls = other._calls;
    for (Call& call : _calls) {
        // A target that was not copied along stays shared with the original.
        if (const Object* copy = context.CopyOf(call.target.GetObject())) call.target = AnyRef(copy);
        if (!call.argument) continue;
        // The copied call still shares its argument with the other event, so it gets one of its
        // own, filled through the context. `original` keeps the old one alive until then.
        const std::shared_ptr<void> original = std::exchange(call.argument, call.method->makeArgument());
        call.method->parameter->copy(call.argument.get(), original.get(), context);
    }
}

}  // namespace paxhaven
