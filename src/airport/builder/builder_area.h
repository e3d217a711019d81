#pragma once

#include "app/content/airport_extension.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class Buildable;
class BuildableConfiguration;

/// Only the zones of an area's own equipment snap.
ENUM(BuildableZoneType, EquipmentOfTheArea, Ornament);
ENUM(BuildableZoneWallOrientation, None, Forward, Back, Left, Right);

/// A strip of floor that shows while a fitting buildable is placed.
struct BuildableZone {
    /// The child that outlines the zone where its surface is not drawn.
    static constexpr std::string_view kOutline = "Outline";

    BuildableZoneType Type{};
    /// Has the zone's renderer and its tagged collider.
    Ref<SceneObject> BuildableZoneObject;
    /// The names of their classes. With none, it allows all.
    std::vector<std::string> AllowedBuildables;
    /// The configuration of the one kind that it takes, where the class alone does not say; empty for any kind.
    std::string AllowedConfigurationId;
    bool BoardingDeskSlot = false;
    BuildableZoneWallOrientation WallOrientation{};
    /// The snap line runs through the middle of the zone, along X unless this is set.
    bool SnapOnAxisZ = false;
    Bounds BuildableZoneBounds{};
    Vector3 SnapPoint{0};
    std::vector<Vector3> SlotPoints;
    /// It stays hidden until this is unlocked.
    GameEngineExtensionEnum RequiredExtension{};

    /// Takes the snap line from where the object is now.
    void SetSnapPoint();
    /// Side by side, from the low end of the line.
    void SetSlotPoints(float slotWidth, int count);
};

struct BuilderAreaGroundObject {
    GameEngineExtensionEnum RequiredExtension{};
    Bounds Extent{};
};

/// The part of the airport in which the buildables of one area tag stand. Its object has that tag, and is at its
/// centre.
class BuilderArea final : public Behaviour {
    REFLECTED(BuilderArea, Behaviour);

public:
    struct Snap {
        Vector3 Position, EulerAngles;
    };

    /// In the loaded airport; empty if it has none.
    static Ref<BuilderArea> Find(std::string_view areaTag);
    /// The one of that tag that came last, which replaces those before it.
    static Ref<BuilderArea> FindLatest(std::string_view areaTag);

    void Initialize(Ref<Transform> entryPoint, Ref<Transform> exitPoint, std::vector<BuilderAreaGroundObject> grounds,
                    std::vector<BuildableZone> zones);

    const std::string& AreaTag() const { return GetSceneObject().Tag(); }
    const Ref<Transform>& AreaEntryPoint() const { return _areaEntryPoint; }
    const Ref<Transform>& AreaExitPoint() const { return _areaExitPoint; }
    Transform& CenterPoint() const { return GetTransform(); }
    /// Its floor, with the extensions that are unlocked.
    Bounds AreaBounds() const;
    /// Whether the ground, seen from above, lies whole on one of those floors, not across the line between two.
    bool HoldsOnOneFloor(const Rect& ground) const;
    /// While none of its floors is open, the extension that opens the first of them; else none.
    GameEngineExtensionEnum AwaitedExtension() const;
    const std::vector<BuildableZone>& BuildableZones() const { return _buildableZones; }

    /// A zone with one slot, for that kind of boarding desk alone. An object that it has already is skipped.
    void AddBoardingDeskZone(const Ref<SceneObject>& zoneObject, const BuildableConfiguration& desk);
    void RemoveBuildableZones(const std::vector<Ref<SceneObject>>& zoneObjects);
    /// Those that allow the buildable's class. The others are hidden. Undrawn, a zone that has an outline shows it.
    void ShowBuildableZones(BuildableZoneType zoneType, const Component& buildable, bool drawn = true);
    void HideBuildableZones(BuildableZoneType zoneType);
    /// Whether one of those zones is there for the buildable: unlocked, allowing its class and not taken.
    bool HasFreeZoneFor(BuildableZoneType zoneType, const Component& buildable) const;
    /// A building of another class that stands on the one slot of such a zone, unlocked and allowing the buildable's
    /// class: the gate whose desk place it covers has no desk there, and is taken only by it.
    Ref<Buildable> BuildingOnAZoneFor(BuildableZoneType zoneType, const Component& buildable) const;
    /// The configuration that a free zone of that kind keeps for itself, where the zone allows the buildable's class
    /// but not the buildable: a ramp's gate kept for another kind of desk. Empty when there is none.
    std::string FreeZoneKeptForAnother(BuildableZoneType zoneType, const Component& buildable) const;

    /// The slots of the unlocked zones that allow the buildable's class, wherever something stands on them.
    std::vector<Vector3> SlotsFor(const Component& buildable) const;

    /// Where the first of a buildable's snap rays to cross a snap line puts it.
    std::optional<Snap> SnapInArea(std::span<const Ray> snapRays) const;
    /// The point itself in a zone without slots.
    static Vector3 GetClosestSlotPosition(const BuildableZone& zone, Vector3 point);
    static Vector3 GetWallOrientation(BuildableZoneWallOrientation orientation);

private:
    void OnEnable() override;
    void OnDisable() override;
    static bool IsUnlocked(GameEngineExtensionEnum extension);

    Ref<Transform> _areaEntryPoint, _areaExitPoint;
    std::vector<BuilderAreaGroundObject> _grounds;
    std::vector<BuildableZone> _buildableZones;
};

}  // namespace paxhaven
