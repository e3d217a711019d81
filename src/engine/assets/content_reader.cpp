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
    bool known = true;
    const TypeInfo& type = object.GetType();
    ReportingFaults(value, fmt::format("{}.{}", type.Name(), key),
                    [&] { known = type.ReadMember(dynamic_cast<void*>(&object), key, value, *this); });
    return known;
}

void ContentReader::Fill(Object& object, std::string_view key, const Json& value) {
    if (TryFill(object, key, value)) return;
    Log::Error(ContentError(value, fmt::format("{} has no field '{}'", object.GetType().Name(), key)).what());
}

void ReportingFaults(const Json& where, std::string_view subject, const Action& step) {
    try {
        step();
    } catch (const std::exception& error) {
        const std::string message = fmt::format("{} (in {})", error.what(), subject);
        Log::Error(Contains(message, ".yaml:") ? message : ContentError(where, message).what());
    }
}

}  // namespace paxhaven
