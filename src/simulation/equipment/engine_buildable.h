#pragma once

#include "app/config/equipment/equipment_info.h"
#include "engine/reactive/reactive_property.h"
#include "simulation/equipment/engine_object.h"

namespace paxhaven {

/// The simulation's twin of a placed building. The building's component owns it as a `Ptr` field, so a prefab fills
/// it, and copies its position and rotation into it.
class EngineBuildable : public EngineObjectWithRotation {
    REFLECTED(EngineBuildable);

public:
    const Ref<EngineBuildableInfo>& GetEngineBuildableInfo() const { return _engineBuildableInfo; }
    bool HasEngineBuildableInfo() const { return static_cast<bool>(_engineBuildableInfo); }
    /// Of its kind.
    const std::string& Id() const { return _engineBuildableInfo->Id(); }
    /// Of this one building. It keys its rows in the save.
    const std::string& UID() const { return _uid; }
    void SetUID(std::string uid) { _uid = std::move(uid); }

    /// Whether passengers can walk to it.
    ReadOnlyReactiveProperty<bool> Accessible() const { return _accessible; }
    virtual void UpdateAccessibility() { SetAccessible(true); }
    void SetAccessible(bool accessible) { _accessible.SetValue(accessible); }

    /// Once before each catch-up.
    virtual void SetupForSimulation() {}
    /// Forgets every passenger and vehicle that is at it.
    virtual void Reset() {}

    ReactiveProperty<bool> Closed;
    /// The game time at which it was last opened or closed.
    std::int64_t ClosedToggleDate = 0;

protected:
    /// Throws when the prefab gave it a configuration of another class.
    template <class Info>
    const Info& InfoAs() const {
        return dynamic_cast<const Info&>(*_engineBuildableInfo);
    }
    /// It is accessible if passengers who come through security can walk to `place`.
    void UpdateAccessibilityFromSecurity(Vector3 place);

private:
    Ref<EngineBuildableInfo> _engineBuildableInfo;
    std::string _uid;
    ReactiveProperty<bool> _accessible{true};
};

}  // namespace paxhaven
