#pragma once

#include "engine/reactive/observable.h"
#include "engine/reflect/reflect.h"

namespace paxhaven {

/// Authored data that lives outside the scenes: one shared, mutable instance for each path, until the engine is reset.
class Asset : public Object {
    REFLECTED(Asset, Object);

public:
    /// Its key: by default the last part of its path.
    const std::string& Name() const { return _name; }
    std::string Path() const override { return _path; }

protected:
    Asset() = default;

    /// Runs once the fields are filled. In a cycle of references, the other asset may not be filled yet.
    virtual void OnLoad() {}
    virtual void OnUnload() {}

private:
    friend class AssetStore;

    void DestroyNow() final;

    std::string _name;
    std::string _path;
    bool _unloading = false;
};

}  // namespace paxhaven
