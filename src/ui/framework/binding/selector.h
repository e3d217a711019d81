#pragma once

#include <any>
#include <functional>

#include "engine/reflect/reflect.h"
#include "foundation/reactive/models/any_model.h"
#include "ui/framework/localisation/localized_string.h"

/// Enters a field or a getter of a view-model interface into the table of selectors. In a `.cpp`:
///
///     SELECTOR(StringSelector, IOffer, Title);
///
/// Content names it `IOffer_Title` or, in full, `IOffer_Title_GeneratedSelector`.
#define SELECTOR(Kind, Interface, Property) \
    PAXHAVEN_AT_START(Kind::Register(#Interface "_" #Property, &Kind::Read<Interface, &Interface::Property>))

namespace paxhaven {

class Material;
class Sprite;

namespace detail {
bool RegisterSelector(const char* name, std::any select);
/// Throws ContentError when there is none of that name and type.
const std::any& FindSelector(const Json& name, ReadContext& context, const std::type_info& type);
}  // namespace detail

/// Takes one value out of a view model: T's default when there is no model, or one of another kind.
template <class T>
class Selector {
public:
    using Reader = T (*)(const AnyModel&);

    Selector() = default;
    explicit Selector(Reader read) : _read(read) {}

    explicit operator bool() const { return _read != nullptr; }
    /// Throws when the selector is empty.
    T Select(const AnyModel& model) const {
        if (!_read) ThrowNullReference(typeid(Selector*));
        return _read(model);
    }

    /// For a selector that computes its value; the others use SELECTOR.
    static bool Register(const char* name, Reader read) { return detail::RegisterSelector(name, read); }

    template <class Interface, auto Property>
    static T Read(const AnyModel& model) {
        Interface* source = model.Get<Interface>();
        if (!source) return T();
        const auto& value = std::invoke(Property, *source);
        if constexpr (std::is_same_v<decltype(value), const LocalizedString&>) {
            return value.ToOptionalString();
        } else {
            return value;
        }
    }

private:
    Reader _read = nullptr;
};

using BoolSelector = Selector<bool>;
using ColorSelector = Selector<Color>;
using DoubleSelector = Selector<double>;
using FloatSelector = Selector<float>;
using IntSelector = Selector<int>;
using LongSelector = Selector<std::int64_t>;
using MaterialSelector = Selector<Ref<Material>>;
using SpriteSelector = Selector<Ref<Sprite>>;
/// No text, unlike an empty one, switches the view off. The property may be a LocalizedString.
using StringSelector = Selector<std::optional<std::string>>;
using EngineActionSelector = Selector<Action>;

template <class T>
struct Codec<Selector<T>> {
    static void Read(Selector<T>& value, const Json& json, ReadContext& context) {
        using Reader = typename Selector<T>::Reader;
        value = Selector<T>(std::any_cast<Reader>(detail::FindSelector(json, context, typeid(Reader))));
    }
    static void Check(const Selector<T>& value, ContentCheck& check, bool required) {
        check.Require(value || !required, "a required selector is missing");
    }
};

}  // namespace paxhaven
