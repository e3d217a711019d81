/*
 * Loads all content and collects the faults by listening to the log. CheckAllContent opens
 * `authored`, which NoteAuthored fills as objects are built; it then loads the entries, builds the
 * scenes as templates, checks each noted object that still exists and runs the added rules last.
 * UnusedClasses reads the creation marks that such a run leaves behind.
 */
#include "engine/assets/content_check.h"

#include "engine/assets/asset_store.h"
#include "engine/assets/content_index.h"
#include "engine/assets/prefab_loader.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/io/yaml.h"
#include "engine/scene/component.h"
#include "engine/scene/hierarchy_builder.h"

namespace paxhaven {
namespace {

/// Set only while the check runs.
Static<std::optional<std::map<AnyRef, const Json*>>> authored;

// Made on first use and never freed: ContentRule objects at namespace scope in other files may be
// constructed before this file's own statics.
std::vector<void (*)()>& Rules() {
    static auto* rules = new std::vector<void (*)()>;
    return *rules;
}

void CheckObject(const Object& object, const Json& description) {
    const TypeInfo& type = object.GetType();
    detail::NoteCreated(type.Id());
    // A nested prefab is often completed by its user, so the place of its description may not be enough to find it.
    const std::string subject = dynamic_cast<const Component*>(&object) ? object.Path() : std::string(type.Name());
    const std::string place = fmt::format("{}: {}", YamlDocument::LocationOf(description), subject);
    ContentCheck check(place);
    RunGuarded(
        [&] {
            type.Check(dynamic_cast<const void*>(&object), check);
            object.CheckContent(check);
        },
        place);
}

}  // namespace

ContentRule::ContentRule(void (*check)()) {
    Rules().push_back(check);
}

void NoteAuthored(const Object& object, const Json& description) {
    // Does nothing outside a check. Only the description's address is kept, so it must outlive the
    // check; a later note for the same object replaces the earlier one.
    if (*authored) (**authored)[AnyRef(&object)] = &description;
}

std::vector<std::string> CheckAllContent() {
    std::vector<std::string> faults;
    std::set<std::string> seen;
    const LogListener listener([&](const LogEntry& entry) {
        // A fault met again, as when several scenes use one prefab, is listed once, where it first
        // appeared.
        if (entry.type <= LogType::Assert && seen.insert(entry.message).second) faults.push_back(entry.message);
    });

    authored->emplace();
    for (ContentEntry* entry : ContentIndex::All()) {
        const Json* isAbstract = json::Find(entry->Description(), "abstract");
        if (!isAbstract || *isAbstract != true) AssetStore::Load(*entry);
    }
    for (const std::string& name : ContentIndex::SceneNames()) {
        RunGuarded([&] { BuildScene(ContentIndex::SceneNamed(name), HierarchyBuilder::Templates()); });
    }
    // Waits until everything is built, as an override may still remove or replace a component
    // after it was noted.
    for (const auto& [object, description] : **authored) {
        if (object) CheckObject(*object.GetObject(), *description);
    }
    for (const auto rule : Rules()) RunGuarded(rule);
    authored->reset();
    return faults;
}

std::vector<std::string> UnusedClasses() {
    const std::vector<const TypeInfo*> types = TypeInfo::All();
    std::set<const TypeInfo*> used;
    for (const TypeInfo* type : types) {
        if (!detail::IsEverCreated(type->Id())) continue;
        // Creating a class also counts as a use of its bases: if C derives from B and B from A,
        // one C marks all three.
        for (const TypeInfo* base = type; base; base = base->Base()) used.insert(base);
        used.insert(type->RequiredTransform());
    }
    std::vector<std::string> unused;
    for (const TypeInfo* type : types) {
        const bool isAuthorable = type->IsA(TypeOf<Component>()) || type->IsA(TypeOf<Asset>());
        if (isAuthorable && type->CanCreate() && !used.contains(type)) unused.push_back(type->FullName());
    }
    return unused;
}

}  // namespace paxhaven
