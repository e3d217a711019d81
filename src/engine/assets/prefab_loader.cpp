#include "engine/assets/prefab_loader.h"

#include <array>
#include <cstdint>

#include "engine/assets/content_check.h"
#include "engine/assets/content_index.h"
#include "engine/assets/content_reader.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/yaml.h"
#include "engine/scene/hierarchy_builder.h"
#include "engine/scene/transform.h"

namespace paxhaven {
namespace {

const std::string& TextOf(const Json& json) {
    if (!json.is_string()) json::Fail(json, "expected a text");
    return json.get_ref<const std::string&>();
}

const Json& MapOf(const Json& json) {
    if (!json.is_object()) json::Fail(json, "expected a map");
    return json;
}

/// The keys and values of a map, in order. Walked by the library's iterators, each step of the loops over some
/// 100,000 keys at a start went through a comparison with the end that looks at the value's kind.
const Json::object_t& PairsOf(const Json& json) {
    return MapOf(json).get_ref<const Json::object_t&>();
}

/// The text before and after the first separator; the second is empty when there is none. Each is a view of `text`:
/// references are split some 120,000 times at a start.
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == std::string_view::npos ? std::string_view() : text.substr(at + 1)};
}

/// The keys that shape an object rather than set a field, each a step of `PrefabLoader::Apply`. Asked of every key of
/// every object at a start: by its length first, so that a key is compared with one or two of them.
enum class StructureKey : std::uint8_t { Use, Id, Name, Components, Children, Overrides, Exposes, Slot, None };

StructureKey StructureKeyOf(std::string_view key) {
    const auto is = [&](std::string_view name, StructureKey which) { return key == name ? which : StructureKey::None; };
    switch (key.size()) {
        case 2: return is("id", StructureKey::Id);
        case 3: return key == "key" ? StructureKey::None : is("use", StructureKey::Use);
        case 4: return key == "name" ? StructureKey::Name : is("slot", StructureKey::Slot);
        case 7: return is("exposes", StructureKey::Exposes);
        case 8: return key == "children" ? StructureKey::Children : StructureKey::None;
        case 9: return is("overrides", StructureKey::Overrides);
        case 10: return is("components", StructureKey::Components);
        default: return StructureKey::None;
    }
}

bool IsStructureKey(std::string_view key) {
    constexpr std::string_view kKeys[] = {"use",     "id",   "name",     "components", "children", "overrides",
                                          "exposes", "slot", "abstract", "labels",     "key"};
    // By the length first: nearly every key that sets a field differs from all of them there.
    return std::ranges::any_of(kKeys, [&](std::string_view name) { return name.size() == key.size() && name == key; });
}

/// The class that a component's name names. Looked up by the text itself: made into a value for the purpose, it was
/// a text and a value for every component.
const TypeInfo& ClassNamed(std::string_view name) {
    if (const TypeInfo* type = TypeInfo::Find(name)) return *type;
    throw ContentError(fmt::format("there is no single class called '{}'", name));
}

/// Whether a description is the text "remove", compared in place: comparing the value with a text makes a value of it.
bool IsRemove(const Json& json) {
    return json.is_string() && json.get_ref<const std::string&>() == "remove";
}

struct LeftOutClass {
    const TypeInfo* type;
    bool (*leaves)();
};

std::vector<LeftOutClass>& LeftOutClasses() {
    static auto* classes = new std::vector<LeftOutClass>;
    return *classes;
}

/// Builds in two passes, first every object and component and then every field, so that references may point anywhere.
class PrefabLoader final : private ContentReader {
public:
    explicit PrefabLoader(Scene& scene) : _scene(scene) {}

    void LoadPrefab(ContentEntry& entry) {
        SceneObject& root = HierarchyBuilder::Create({}, _scene, nullptr);
        // It can be referred to before it is filled, so prefabs may refer to each other.
        entry.loaded = AnyRef(&root);
        ApplyPrefab(entry, root);
        FillFields();
    }

    void LoadScene(const Json& description) {
        for (const auto& [type, leaves] : LeftOutClasses()) {
            if (leaves()) _leftOut.push_back(type->Name());
        }
        IdScope& scope = _scopes.emplace_back();
        ReportingFaults(description, _scene.Name(), [&] {
            for (const auto& [key, value] : MapOf(description).items()) {
                if (key != "children") json::Fail(value, "a scene has only 'children'");
                AddChildren(value, nullptr, scope);
            }
        });
        FillFields();
    }

private:
    /// The ids of one use of one file.
    struct IdScope {
        Ref<SceneObject> root;
        std::map<std::string, Ref<SceneObject>, std::less<>> ids;
    };

    struct NodeInfo {
        /// Of the prefabs that this object is the root of, the outermost last.
        std::vector<const IdScope*> innerScopes;
        std::map<std::string, Ref<Component>, std::less<>> labelledComponents;
        /// The inner object and key of each key that this object passes on, the key a view of the content's text.
        std::map<std::string, std::pair<Ref<SceneObject>, std::string_view>, std::less<>> exposed;
        Ref<SceneObject> slot;
        bool hasOwnLayer = false;
    };

    struct PendingField {
        /// A component, or a scene object whose components are to be searched for the key.
        Ref<Object> target;
        /// A key of the content's values, or of an `exposes:` that passes it on.
        std::string_view key;
        const Json* value;
        const IdScope* scope;
        /// The object at whose description it was written.
        Ref<SceneObject> self;
        /// Whether `target` is a scene object.
        bool loose = false;
    };

    void ApplyPrefab(const ContentEntry& entry, SceneObject& object) {
        IdScope& scope = _scopes.emplace_back(IdScope{.root = &object});
        _openPrefabs.push_back(&entry);
        Apply(entry.Description(), object, scope, entry.path.substr(entry.path.rfind('/') + 1));
        _openPrefabs.pop_back();
        _nodes[&object].innerScopes.push_back(&scope);
    }

    void Apply(const Json& node, SceneObject& object, IdScope& scope, const std::string& fileName = {}) {
        // Its keys are looked at once, where each step searched them for its own.
        std::array<const Json*, static_cast<std::size_t>(StructureKey::None)> structure{};
        if (node.is_object()) {
            for (const auto& [key, value] : PairsOf(node)) {
                if (const StructureKey which = StructureKeyOf(key); which != StructureKey::None) {
                    const Json*& slot = structure[static_cast<std::size_t>(which)];
                    if (!slot) slot = &value;
                }
            }
        }
        const auto with = [&](StructureKey which, std::string_view key, auto step) {
            if (const Json* value = structure[static_cast<std::size_t>(which)])
                ReportingFaults(*value, key, [&] { step(*value); });
        };
        const auto noteId = [&] {
            with(StructureKey::Id, "id", [&](const Json& id) {
                if (!scope.ids.emplace(TextOf(id), &object).second) json::Fail(id, "this id is taken");
                object.SetName(TextOf(id));
            });
        };

        // An object left out keeps its id, so that references to it are empty rather than faults.
        const LeftOut leftOut = LeftOutBy(structure[static_cast<std::size_t>(StructureKey::Components)], object);
        if (leftOut == LeftOut::Here) {
            DestroyImmediate(&object);
            return noteId();
        }
        const int keeps = leftOut == LeftOut::Kept ? 1 : 0;
        _keeping += keeps;
        with(StructureKey::Use, "use", [&](const Json& address) {
            const ContentEntry& used = FindUsedEntry(address, true);
            if (std::ranges::count(_openPrefabs, &used) > 0) json::Fail(address, "these prefabs use each other");
            ApplyPrefab(used, object);
        });
        _keeping -= keeps;
        // Left out by the prefab that it uses.
        if (!object.IsAlive()) return noteId();
        noteId();
        if (!fileName.empty()) object.SetName(fileName);
        with(StructureKey::Name, "name", [&](const Json& name) { object.SetName(TextOf(name)); });

        with(StructureKey::Components, "components", [&](const Json& components) {
            for (const auto& [name, fields] : PairsOf(components)) {
                ReportingFaults(fields, name, [&] { ApplyComponent(name, fields, object, scope); });
            }
        });
        for (const auto& [key, value] : PairsOf(node)) {
            if (!IsStructureKey(key)) AddLooseField(object, key, {.value = &value, .scope = &scope, .self = &object});
        }
        with(StructureKey::Overrides, "overrides", [&](const Json& overrides) {
            for (const auto& [path, changes] : MapOf(overrides).items()) {
                ReportingFaults(changes, path, [&] { ApplyOverride(Descend(object, path, changes), changes, scope); });
            }
        });
        with(StructureKey::Children, "children", [&](const Json& children) {
            const NodeInfo* info = InfoOf(object);
            SceneObject* slot = info ? info->slot.Get() : nullptr;
            AddChildren(children, slot ? slot : &object, scope);
        });

        with(StructureKey::Slot, "slot",
             [&](const Json& id) { _nodes[&object].slot = &Locate(TextOf(id), scope, object, id); });
        with(StructureKey::Exposes, "exposes", [&](const Json& exposes) {
            for (const auto& [key, destination] : PairsOf(exposes)) {
                const auto [id, innerKey] = SplitAt(TextOf(destination), '.');
                _nodes[&object].exposed[key] = {&Locate(id, scope, object, destination),
                                                innerKey.empty() ? std::string_view(key) : innerKey};
            }
        });
    }

    enum class LeftOut : std::uint8_t { No, Here, Kept };

    /// Whether the components that a description names leave its object out of this scene, or keep it whatever the
    /// prefabs that it uses say, as they remove the component that would leave it out.
    LeftOut LeftOutBy(const Json* components, const SceneObject& object) const {
        // What never wakes is made whole.
        if (_leftOut.empty() || !components || !components->is_object() || object.IsTemplate()) return LeftOut::No;
        for (const auto& [name, fields] : PairsOf(*components)) {
            const std::string_view className = SplitAt(name, '#').first;
            if (std::ranges::find(_leftOut, className) == _leftOut.end()) continue;
            if (IsRemove(fields)) return LeftOut::Kept;
            if (_keeping == 0) return LeftOut::Here;
        }
        return LeftOut::No;
    }

    void AddChildren(const Json& children, SceneObject* parent, IdScope& scope) {
        json::ForEachItem(children, [&](const Json& child) {
            Apply(MapOf(child), HierarchyBuilder::Create("Object", _scene, parent), scope);
        });
    }

    void ApplyOverride(SceneObject& object, const Json& changes, IdScope& scope) {
        if (IsRemove(changes)) return DestroyImmediate(&object);
        const std::string name = object.Name();
        Apply(MapOf(changes), object, scope);
        if (!changes.contains("name")) object.SetName(name);
    }

    void ApplyComponent(const std::string& name, const Json& fields, SceneObject& object, const IdScope& scope) {
        const auto [className, label] = SplitAt(name, '#');
        const TypeInfo& type = ClassNamed(className);
        Component* component = ExistingComponent(object, type, label);
        if (IsRemove(fields)) {
            if (!component) json::Fail(fields, "there is no such component to remove");
            return DestroyImmediate(component);
        }

        if (const Json* replaced = json::Find(fields, "replaces")) {
            component = &ReplaceComponent(object, *replaced, type);
        } else if (!component) {
            component = &HierarchyBuilder::Attach(object, type);
        }
        if (!label.empty()) _nodes[&object].labelledComponents[std::string(label)] = component;
        NoteAuthored(*component, fields);
        if (fields.is_null()) return;
        for (const auto& [key, value] : PairsOf(fields)) {
            if (key == "replaces") continue;
            // The transform may yet give way to one of another class, so it is looked up late.
            const bool onTransform = component == &object.GetTransform();
            Object* target = onTransform ? static_cast<Object*>(&object) : component;
            _fields.push_back({target, key, &value, &scope, &object, onTransform});
        }
    }

    /// The one with that label; else the one without a label of that class or, failing that, of a subclass.
    Component* ExistingComponent(const SceneObject& object, const TypeInfo& type, std::string_view label) {
        if (!label.empty()) return LabelledComponent(object, label);
        const NodeInfo* info = InfoOf(object);
        Component* found = nullptr;
        for (Component* component : object.Components()) {
            if (info && std::ranges::any_of(info->labelledComponents,
                                            [&](const auto& entry) { return entry.second == component; }))
                continue;
            if (&component->GetType() == &type) return component;
            if (!found && component->GetType().IsA(type)) found = component;
        }
        return found;
    }

    Component& ReplaceComponent(SceneObject& object, const Json& name, const TypeInfo& type) {
        const Ref<Component> replaced = ExistingComponent(object, detail::ClassToCreate(name, nullptr), {});
        if (!replaced) json::Fail(name, "there is no such component to replace");
        Component& replacement = HierarchyBuilder::Replace(*replaced, type);
        for (PendingField& field : _fields) {
            if (field.target == replaced) field.target = &replacement;
        }
        return replacement;
    }

    void AddLooseField(SceneObject& object, std::string_view key, PendingField field) {
        if (const NodeInfo* info = InfoOf(object)) {
            if (const auto exposed = info->exposed.find(key); exposed != info->exposed.end()) {
                const auto& [inner, innerKey] = exposed->second;
                if (inner != &object || innerKey != key) {
                    if (inner) AddLooseField(*inner, innerKey, std::move(field));
                    return;
                }
            }
        }
        if (key == "layer") _nodes[&object].hasOwnLayer = true;
        field.target = &object;
        field.key = key;
        field.loose = true;
        _fields.push_back(std::move(field));
    }

    void FillFields() {
        for (const PendingField& field : _fields) {
            if (!field.target) continue;
            _filling = &field;
            Object& target = *field.target;
            field.loose ? FillLooseField(static_cast<SceneObject&>(target), field)
                        : Fill(target, field.key, *field.value);
        }
        for (const auto& [object, info] : _nodes) {
            if (object->IsAlive() && info.hasOwnLayer) PassLayerDown(*object);
        }
    }

    void FillLooseField(SceneObject& object, const PendingField& field) {
        const auto takes = [&](Object* part) { return TryFill(*part, field.key, *field.value); };
        if (takes(&object) || std::ranges::any_of(object.Components(), takes)) return;
        ReportingFaults(*field.value, object.Path(), [&] {
            json::Fail(*field.value, fmt::format("no component here has a field '{}'", field.key));
        });
    }

    void PassLayerDown(const SceneObject& object) const {
        for (SceneObject* child : object.Children()) {
            if (const auto info = _nodes.find(child); info != _nodes.end() && info->second.hasOwnLayer) continue;
            child->SetLayer(object.GetLayer());
            PassLayerDown(*child);
        }
    }

    Object* Resolve(const Json& reference, const ObjectFilter& wanted) override {
        if (!reference.is_string() || !TextOf(reference).starts_with('$'))
            return ContentReader::Resolve(reference, wanted);
        const auto [path, label] = SplitAt(std::string_view(TextOf(reference)).substr(1), '#');
        // An object that a user of this prefab removed leaves the field empty; the check says if it was needed.
        const auto id = _filling->scope->ids.find(SplitAt(path, '/').first);
        if (id != _filling->scope->ids.end() && !id->second) return nullptr;
        SceneObject& object = Locate(path, *_filling->scope, *_filling->self, reference);

        if (label.empty()) {
            if (wanted.accepts(&object)) return &object;
            const auto found = std::ranges::find_if(object.Components(), wanted.accepts);
            if (found != object.Components().end()) return *found;
        } else if (Component* component = LabelledComponent(object, label); wanted.accepts(component)) {
            return component;
        }
        json::Fail(reference, fmt::format("{} has no {}", TextOf(reference), TypeNameOf(wanted.id)));
    }

    Component* LabelledComponent(const SceneObject& object, std::string_view label) const {
        const NodeInfo* info = InfoOf(object);
        if (!info) return nullptr;
        const auto found = info->labelledComponents.find(label);
        return found == info->labelledComponents.end() ? nullptr : found->second.Get();
    }

    /// What the loader noted of an object, if anything: most objects have no labels, ids of their own, slot or exposed
    /// keys, and are given no entry.
    const NodeInfo* InfoOf(const SceneObject& object) const {
        const auto found = _nodes.find(&object);
        return found == _nodes.end() ? nullptr : &found->second;
    }

    /// Follows "id/child/child" from where it was written.
    SceneObject& Locate(std::string_view path, const IdScope& scope, SceneObject& self, const Json& where) {
        const auto [first, rest] = SplitAt(path, '/');
        SceneObject* start = nullptr;
        if (first == "self") {
            start = &self;
        } else if (first == "parent") {
            start = self.Parent();
        } else if (first == "root") {
            start = scope.root.Get();
        } else if (const auto found = scope.ids.find(first); found != scope.ids.end()) {
            start = found->second.Get();
        } else if (scope.root) {
            start = InnerId(*scope.root, first, &scope);
        }
        if (!start) json::Fail(where, fmt::format("there is no object '{}'", first));
        return rest.empty() ? *start : Descend(*start, rest, where);
    }

    SceneObject& Descend(SceneObject& start, std::string_view path, const Json& where) {
        SceneObject* object = &start;
        for (const std::string& step : Split(path, '/')) {
            SceneObject* next = InnerId(*object, step);
            if (!next) next = object->Find(step).Get();
            if (!next) json::Fail(where, fmt::format("there is no '{}' in {}", step, object->Path()));
            object = next;
        }
        return *object;
    }

    /// An id of the prefabs that `object` is the root of; with `within`, only of those that this file builds on.
    SceneObject* InnerId(const SceneObject& object, std::string_view id, const IdScope* within = nullptr) const {
        const NodeInfo* info = InfoOf(object);
        if (!info) return nullptr;
        SceneObject* found = nullptr;
        for (const IdScope* scope : info->innerScopes) {
            if (scope == within) break;
            if (const auto entry = scope->ids.find(id); entry != scope->ids.end()) found = entry->second.Get();
        }
        return found;
    }

    Scene& _scene;
    std::deque<IdScope> _scopes;
    std::unordered_map<const SceneObject*, NodeInfo> _nodes;
    std::vector<PendingField> _fields;
    std::vector<const ContentEntry*> _openPrefabs;
    const PendingField* _filling = nullptr;
    /// The short names of the classes whose objects this scene leaves out; none for a prefab's template.
    std::vector<std::string_view> _leftOut;
    /// How many of the descriptions being applied keep their objects whatever they use.
    int _keeping = 0;
};

}  // namespace

void BuildPrefab(ContentEntry& entry) {
    PrefabLoader(HierarchyBuilder::Templates()).LoadPrefab(entry);
}

void BuildScene(const Json& description, Scene& scene) {
    PrefabLoader(scene).LoadScene(description);
}

LeftOutObjects::LeftOutObjects(const TypeInfo& type, bool (*leaves)()) {
    LeftOutClasses().push_back({&type, leaves});
}

const ContentEntry* FindUsedEntry(const std::string& address, bool isPrefab) {
    for (const auto find : {&ContentIndex::AtPath, &ContentIndex::WithKey}) {
        for (const ContentEntry* entry : find(address)) {
            if (entry->isPrefab == isPrefab) return entry;
        }
    }
    return nullptr;
}

const ContentEntry& FindUsedEntry(const Json& address, bool isPrefab) {
    if (const ContentEntry* found = FindUsedEntry(TextOf(address), isPrefab)) return *found;
    json::Fail(address, fmt::format("there is no {} called '{}'", isPrefab ? "prefab" : "asset", TextOf(address)));
}

}  // namespace paxhaven
