#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/scene.h"

namespace paxhaven {

/// Finds and loads content, synchronously. T is an asset's class or, for a prefab, SceneObject or a component of its
/// root; an interface will do for either.
///
/// An address is a path without its ending, such as "ui/kit/button", or a key: the last part of a path, unless the
/// file says `key:`. Faults inside a file are logged with their line, and the rest of the file still loads.
class Assets {
public:
    using Labels = std::vector<std::string>;

    /// Throws ContentError when there is nothing of that class at that address with all those labels.
    template <class T>
    static Ref<T> Load(std::string_view address, const Labels& labels = {}) {
        return detail::RefTo<T>(&LoadObject(address, ObjectFilter::Of<T>(), labels));
    }
    /// The same, but empty instead.
    template <class T>
    static Ref<T> Find(std::string_view address, const Labels& labels = {}) {
        return detail::RefTo<T>(FindObject(address, ObjectFilter::Of<T>(), labels));
    }
    /// Everything of that class that has all the labels, in the order of the paths; within a file, of the entries.
    template <class T>
    static std::vector<Ref<T>> LoadAll(const Labels& labels) {
        return detail::RefsTo<T>(LoadObjects(labels, ObjectFilter::Of<T>()));
    }
    /// Every authored asset of that reflected class or a subclass, in the same order.
    template <class T>
    static std::vector<Ref<T>> LoadAllOfType() {
        return detail::RefsTo<T>(LoadObjects(TypeOf<T>()));
    }

    /// An asset made by code. It cannot be found by address, and lasts until it is destroyed or the engine is reset.
    template <class T, class... Args>
    static Ref<T> Create(std::string name, Args&&... args) {
        static_cast<void>(detail::kCreatedByCode<T>);
        T* asset = new T(std::forward<Args>(args)...);
        Adopt(*asset, std::move(name));
        return asset;
    }
    /// A new asset with the same fields.
    template <class T>
    static Ref<T> Clone(const Ref<T>& original) {
        return detail::RefTo<T>(&CloneAsset(*original));
    }

    static Object& LoadObject(std::string_view address, const ObjectFilter& wanted, const Labels& labels = {});
    static Object* FindObject(std::string_view address, const ObjectFilter& wanted, const Labels& labels = {});

private:
    static std::vector<Object*> LoadObjects(const Labels& labels, const ObjectFilter& wanted);
    static std::vector<Object*> LoadObjects(const TypeInfo& type);
    static void Adopt(Asset& asset, std::string name);
    static Asset& CloneAsset(const Asset& original);
};

/// A namespace-scope object that loads a class of asset from files of its own, such as pictures. `load` gives what
/// it made with Assets::Create, which is then kept for that address, or nothing when there is no such file.
///
///     const AssetLoader textureLoader(typeid(Texture), &LoadTexture);
class AssetLoader {
public:
    AssetLoader(const std::type_info& type, Ref<Asset> (*load)(const std::string& address));
};

/// Names an asset or a prefab without loading it. The content check makes sure that it exists.
template <class T = SceneObject>
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string address) : _address(std::move(address)) {}

    const std::string& Address() const { return _address; }
    bool IsSet() const { return !_address.empty(); }
    Ref<T> Load() const { return Assets::Load<T>(_address); }
    bool operator==(const AssetReference&) const = default;

private:
    std::string _address;
};

template <class T>
struct Codec<AssetReference<T>> {
    static constexpr ValueKind kKind = ValueKind::Text;

    static void Read(AssetReference<T>& value, const Json& json, ReadContext& context) {
        std::string address;
        ReadValue(address, json, context);
        value = AssetReference<T>(std::move(address));
    }
    static void Write(const AssetReference<T>& value, Json& json, const JsonOptions&) {
        WriteValue(value.Address(), json);
    }
    static void Check(const AssetReference<T>& value, ContentCheck& check, bool required) {
        if (!value.IsSet()) return check.Require(!required, "a required reference is missing");
        if (!Assets::Find<T>(value.Address())) check.Fail("nothing fitting is called \"" + value.Address() + "\"");
    }
};

}  // namespace paxhaven
