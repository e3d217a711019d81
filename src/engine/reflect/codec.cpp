/*
 * Converts basic values, vectors, colours, bounds, enumerations and class names between JSON and
 * memory. The Read functions accept several spellings, and the context's strictness decides
 * whether the looser ones count. Parsing helpers return an empty optional for unusable input,
 * which Expect turns into a failure that quotes the JSON. Composite types break down into
 * components that go back through ReadValue and WriteValue, so the rules for numbers hold inside
 * them as well. The functions in `detail` do the untemplated part of the work for the codec
 * templates in the header.
 */
#include "engine/reflect/codec.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/parse.h"

namespace paxhaven {
namespace {

// The result refers into `json`, so it must not outlive it. Callers check that it is a text first,
// since get_ref throws on another type.
const std::string& TextOf(const Json& json) {
    return json.get_ref<const std::string&>();
}

// Unwraps a parsed value or fails with the offending JSON in the message. The `replace` handler
// keeps malformed UTF-8 in that JSON from making dump throw an error of its own. Relies on
// json::Fail not returning.
template <class T>
T Expect(const std::optional<T>& value, const Json& json, std::string_view what) {
    if (value) return *value;
    json::Fail(json,
               fmt::format("expected {}, not {}", what, json.dump(-1, ' ', false, Json::error_handler_t::replace)));
}

double ReadNumber(const Json& json, const ReadContext& context) {
    if (json.is_number()) return json.get<double>();
    std::optional<double> number;
    // JSON has no other way to write the numbers that are not finite, so content may use it too.
    if (json.is_string()) number = ParseDouble(TextOf(json));
    // A strict context refuses a finite number in quotes, such as "1.5", but keeps a non-finite
    // one. A lenient context takes both.
    if (number && std::isfinite(*number) && context.IsStrict()) number.reset();
    return Expect(number, json, "a number");
}

void WriteNumber(double value, Json& json) {
    // A non-finite number becomes a text, which ReadNumber accepts again even when strict.
    json = std::isfinite(value) ? Json(value) : Json(ToInvariantText(value));
}

/// Reads `[1, 2]`, `{x: 1, y: 2}` or a single number into the components named by `axes`.
template <class Number>
void ReadAxes(Number* components, std::string_view axes, const Json& json, ReadContext& context) {
    // Only an array has to match in length, which also keeps the index below within its bounds. An
    // object may leave axes out.
    if (json.is_array() && json.size() != axes.size())
        json::Fail(json, fmt::format("expected {} numbers", axes.size()));
    for (std::size_t i = 0; i < axes.size(); ++i) {
        // For axes "xyz" and i = 1 this picks element 1 of an array, the member "y" of an object,
        // or the single value itself, which thus fills every axis.
        const Json* component = json.is_array()    ? &json[i]
                                : json.is_object() ? json::Find(json, axes.substr(i, 1))
                                                   : &json;
        // An axis that the object lacks keeps its old value: `{y: 5}` read over (1, 2, 3) gives
        // (1, 5, 3).
        if (component) ReadValue(components[i], *component, context);
    }
}

template <class Number>
void WriteAxes(const Number* components, std::string_view axes, Json& json) {
    json = Json::object();
    for (std::size_t i = 0; i < axes.size(); ++i) WriteValue(components[i], json::Member(json, axes.substr(i, 1)));
}

std::optional<TimeSpan> ParseDuration(std::string_view text) {
    constexpr std::pair<char, double> kUnits[] = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86'400}};
    for (const auto& [unit, seconds] : kUnits) {
        // The last character selects the unit: "1.5h" gives 1.5 * 3600 = 5400 seconds. If the rest
        // is no number, the text is refused without trying ParseTimeSpan.
        if (!text.ends_with(unit)) continue;
        const std::optional<double> count = ParseDouble(text.substr(0, text.size() - 1));
        return count ? std::optional(TimeSpan::FromSeconds(*count * seconds)) : std::nullopt;
    }
    return ParseTimeSpan(text);
}

std::optional<Color> ParseColor(std::string_view text) {
    const std::size_t space = text.find(' ');
    // Without a space, `space` is npos and the name is the whole text.
    const std::string_view name = text.substr(0, space);
    const std::optional<Color> color = name.starts_with('#') ? Color::FromHex(name) : ColorNames::Find(name);
    if (!color || space == std::string_view::npos) return color;
    const std::optional<float> opacity = ParseFloat(text.substr(space));
    // The opacity scales the colour's own alpha instead of replacing it: 0.8 with "0.5" gives 0.4.
    // An unreadable opacity makes the whole text invalid.
    return opacity ? std::optional(color->WithAlpha(color->a * *opacity)) : std::nullopt;
}

}  // namespace

void Codec<bool>::Read(bool& value, const Json& json, ReadContext& context) {
    std::optional<bool> flag;
    if (json.is_boolean()) flag = json.get<bool>();
    // Only a lenient context takes numbers, where anything but 0 is true, or texts. In a strict
    // one `flag` stays empty and Expect fails.
    if (!context.IsStrict() && json.is_number()) flag = json.get<double>() != 0;
    if (!context.IsStrict() && json.is_string()) flag = ParseBool(TextOf(json));
    value = Expect(flag, json, "true or false");
}

void Codec<bool>::Write(const bool& value, Json& json, const JsonOptions&) {
    json = value;
}

void Codec<double>::Read(double& value, const Json& json, ReadContext& context) {
    value = ReadNumber(json, context);
}
void Codec<double>::Write(const double& value, Json& json, const JsonOptions&) {
    WriteNumber(value, json);
}

void Codec<float>::Read(float& value, const Json& json, ReadContext& context) {
    value = static_cast<float>(ReadNumber(json, context));
}

void Codec<float>::Write(const float& value, Json& json, const JsonOptions&) {
    // By way of its shortest text, so that 0.1 is not written as 0.10000000149.
    WriteNumber(std::isfinite(value) ? *ParseDouble(fmt::to_string(value)) : value, json);
}

void Codec<std::string>::Read(std::string& value, const Json& json, ReadContext&) {
    if (json.is_structured()) json::Fail(json, "expected a text");
    // Numbers and booleans are taken as their JSON text, so 12 becomes "12" and true becomes
    // "true".
    value = json.is_string() ? TextOf(json) : json.dump();
}

void Codec<std::string>::Write(const std::string& value, Json& json, const JsonOptions&) {
    json = value;
}

void Codec<DateTime>::Read(DateTime& value, const Json& json, ReadContext&) {
    value = Expect(json.is_string() ? ParseDateTime(TextOf(json)) : std::nullopt, json, "a date");
}

void Codec<DateTime>::Write(const DateTime& value, Json& json, const JsonOptions&) {
    json = ToInvariantText(value, "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK");
}

void Codec<TimeSpan>::Read(TimeSpan& value, const Json& json, ReadContext& context) {
    // A text goes to ParseDuration alone, so the texts that ReadNumber knows do not apply here.
    // Any other value must be a number of seconds.
    value = json.is_string() ? Expect(ParseDuration(TextOf(json)), json, "a duration")
                             : TimeSpan::FromSeconds(ReadNumber(json, context));
}

void Codec<TimeSpan>::Write(const TimeSpan& value, Json& json, const JsonOptions&) {
    json = ToInvariantText(value);
}

// Treats `&value.x` as the start of an array, so the vector's components must lie next to each
// other in the order of the letters in `axes`. The trailing static_assert only takes up the
// semicolon after each use.
#define DEFINE_VECTOR_CODEC(Vector, axes)                                             \
    void Codec<Vector>::Read(Vector& value, const Json& json, ReadContext& context) { \
        ReadAxes(&value.x, axes, json, context);                                      \
    }                                                                                 \
    void Codec<Vector>::Write(const Vector& value, Json& json, const JsonOptions&) {  \
        WriteAxes(&value.x, axes, json);                                              \
    }                                                                                 \
    static_assert(true)

DEFINE_VECTOR_CODEC(Vector2, "xy");
DEFINE_VECTOR_CODEC(Vector3, "xyz");
DEFINE_VECTOR_CODEC(Vector4, "xyzw");
DEFINE_VECTOR_CODEC(Vector2Int, "xy");
DEFINE_VECTOR_CODEC(Vector3Int, "xyz");

void Codec<Quaternion>::Read(Quaternion& value, const Json& json, ReadContext& context) {
    // Without this check, ReadAxes would spread a single number over all three angles.
    if (!json.is_structured()) json::Fail(json, "expected three angles");
    Vector3 angles;
    ReadValue(angles, json, context);
    value = FromEuler(angles);
}

void Codec<Quaternion>::Write(const Quaternion& value, Json& json, const JsonOptions&) {
    WriteValue(ToEuler(value), json);
}

void Codec<Color>::Read(Color& value, const Json& json, ReadContext& context) {
    if (json.is_string()) {
        value = Expect(ParseColor(TextOf(json)), json, "a colour");
        return;
    }
    // Alpha starts at 1, so an object without "a" is opaque.
    float channels[] = {0, 0, 0, 1};
    // Three array items are matched against "rgb" to pass the length check, and alpha stays 1. A
    // single number fills all four channels, alpha included.
    ReadAxes(channels, json.is_array() && json.size() == 3 ? "rgb" : "rgba", json, context);
    value = {channels[0], channels[1], channels[2], channels[3]};
}

void Codec<Color>::Write(const Color& value, Json& json, const JsonOptions&) {
    const float channels[] = {value.r, value.g, value.b, value.a};
    WriteAxes(channels, "rgba", json);
}

void Codec<Rect>::Read(Rect& value, const Json& json, ReadContext& context) {
    // The array codec insists on exactly four items.
    std::array<float, 4> numbers{};
    ReadValue(numbers, json, context);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void Codec<Rect>::Write(const Rect& value, Json& json, const JsonOptions&) {
    WriteValue(std::array{value.x, value.y, value.width, value.height}, json);
}

void Codec<Bounds>::Read(Bounds& value, const Json& json, ReadContext& context) {
    const Json* size = json::Find(json, "size");
    if (!size) json::Fail(json, "expected a size and a center");
    // JSON holds the full size and memory half of it: a size of 4 is read into the extents and
    // halved to 2. Write goes back through Size().
    ReadValue(value.extents, *size, context);
    value.extents /= 2.0F;
    // The center may be left out, and then keeps its old value.
    if (const Json* center = json::Find(json, "center")) ReadValue(value.center, *center, context);
}

void Codec<Bounds>::Write(const Bounds& value, Json& json, const JsonOptions&) {
    json = Json::object();
    WriteValue(value.center, json["center"]);
    WriteValue(value.Size(), json["size"]);
}

namespace detail {

std::int64_t ReadInteger(const Json& json, const ReadContext& context, std::int64_t min, std::int64_t max) {
    std::optional<std::int64_t> integer;
    // Tested first because is_number_integer is true for unsigned numbers too. One above INT64_MAX
    // leaves `integer` empty and so fails below instead of wrapping to a negative.
    if (json.is_number_unsigned()) {
        if (json.get<std::uint64_t>() <= INT64_MAX) integer = json.get<std::int64_t>();
    } else if (json.is_number_integer()) {
        integer = json.get<std::int64_t>();
    } else if (json.is_number_float()) {
        const double real = json.get<double>();
        // The bound keeps the conversion within 64 bits, whose limit is about 9.22e18, and NaN
        // fails it as well. Strictly, 3.0 is accepted and 2.5 is not; leniently, 2.5 rounds to 2
        // and 3.5 to 4.
        if (std::abs(real) < 9e18 && (!context.IsStrict() || real == std::floor(real))) {
            integer = ToInt64(RoundHalfToEven(real));
        }
    } else if (json.is_string() && !context.IsStrict()) {
        integer = ParseInt64(TextOf(json));
    }
    const std::int64_t value = Expect(integer, json, "a whole number");
    if (value < min || value > max) json::Fail(json, fmt::format("{} is out of range", value));
    return value;
}

void WriteInteger(std::int64_t value, Json& json) {
    json = value;
}

int ReadEnum(const Json& json, const ReadContext& context, const EnumTable& table) {
    if (json.is_array()) {
        int flags = 0;
        // Items are combined as bits, so members worth 1 and 4 give 5, and an empty array gives 0.
        // Each item may be a name or a number.
        for (const Json& flag : json) flags |= ReadEnum(flag, context, table);
        return flags;
    }
    // A number is only checked against the range of int, not against the table's entries.
    if (!json.is_string()) return static_cast<int>(ReadInteger(json, context, INT32_MIN, INT32_MAX));
    if (const std::optional<int> value = table.Parse(TextOf(json))) return *value;
    json::Fail(json, fmt::format("'{}' is no {}: use {}", TextOf(json), table.TypeName(),
                                 Join(table.Entries(), ", ", &EnumTable::Entry::name)));
}

void WriteEnum(int value, Json& json, const JsonOptions& options, const EnumTable& table) {
    json = options.enumsAsNumbers ? Json(value) : Json(table.NameOf(value));
}

void WriteReference(const AnyRef& reference, Json& json) {
    json = reference ? Json(reference.GetObject()->Path()) : Json();
}

const TypeInfo& ClassToCreate(const Json& json, const TypeInfo* declared) {
    const Json* name = json.is_string() ? &json : json::Find(json, "type");
    // If the declared class has a field called "type" in any casing, that member is data and
    // cannot choose the class.
    const bool typeIsField = declared && std::ranges::any_of(declared->Fields(), [](const FieldInfo* field) {
                                 return EqualsIgnoreCase(field->name, "type");
                             });
    // `name != &json` lets a bare text still name a class when the declared one has such a field.
    if (declared && (!name || (typeIsField && name != &json))) return *declared;
    if (!name || !name->is_string()) json::Fail(json, "'type' must name a class");
    if (const TypeInfo* type = TypeInfo::Find(TextOf(*name))) return *type;
    json::Fail(*name, fmt::format("there is no single class called '{}'", TextOf(*name)));
}

void ReadCreated(const TypeInfo& type, void* object, const Json& json, ReadContext& context) {
    // A bare class name carries no fields, so the class reads an empty object and goes through its
    // usual Read.
    if (json.is_string()) return type.Read(object, Json::object(), context);
    type.Read(object, json, context);
}

void FailWrongClass(const Json& json, const TypeInfo& found, const std::type_info& wanted) {
    json::Fail(json, fmt::format("{} is no {}", found.FullName(), TypeNameOf(wanted)));
}

}  // namespace detail
}  // namespace paxhaven
