/*
 * Reads authored values into fields by reflection: a map where a reference is expected becomes an
 * asset loaded in place, and other references go to the base reader. Faults are logged with their
 * place, so that one bad field does not stop the rest.
 */
#include "engine/assets/content_reader.h"

#include "engine/assets/asset_store.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/yaml.h"

namespace paxhaven {

Object* ContentReader::Resolve(const Json& reference, const ObjectFilter& wanted) {
    if (!reference.is_object()) return ReadContext::Resolve(reference, wanted);
    Asset& asset = AssetStore::LoadInPlace(reference, TypeInfo::Find(wanted.id));
    if (!wanted.accepts(&asset)) detail::FailWrongClass(reference, asset.GetType(), wanted.id);
    return &asset;
}

bool ContentReader::TryFill(Object& object, std::string_view key, const Json& value) {
    const TypeInfo& type = object.GetType();
    try {
        return type.ReadMember(dynamic_cast<void*>(&object), key, value, *this);
    } catch (const std::exception& error) {
        // The field's name is made only for a fault.
        detail::ReportFault(error, value, fmt::format("{}.{}", type.Name(), key));
        // The field exists although its value is faulty: false would make Fill report it as
        // missing too, and a caller searching several components try the next one.
        return true;
    }
}

void ContentReader::Fill(Object& object, std::string_view key, const Json& value) {
    if (TryFill(object, key, value)) return;
    Log::Error(ContentError(value, fmt::format("{} has no field '{}'", object.GetType().Name(), key)).what());
}

void detail::ReportFault(const std::exception& error, const Json& where, std::string_view subject) {
    const std::string message = fmt::format("{} (in {})", error.what(), subject);
    // A message that already holds a file's place keeps it, as that is nearer the fault than
    // `where`.
    Log::Error(Contains(message, ".yaml:") ? message : ContentError(where, message).what());
}

}  // namespace paxhaven
