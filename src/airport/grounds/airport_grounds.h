#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

class AirportLayout;
class Material;
class TerminalCollider;
class TerminalOrigin;
class TerrainCollider;
struct BuildableZone;
struct LayoutArea;
struct LayoutFloor;
struct LayoutWall;

/// Builds an airport from its layout, under its own object at the origin.
class AirportGrounds final : public Behaviour {
    REFLECTED(AirportGrounds, Behaviour);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void BuildGrids() const;
    void BuildWalkableFloor();
    void BuildArea(const LayoutArea& area);
    void BuildOrnamentArea();
    BuildableZone BuildZone(const std::string& tag, const LayoutFloor& floor, float height);
    /// The zone's edge, drawn in place of its surface for what shows the floor's hygiene while it is placed.
    void AddOutline(const Ref<SceneObject>& zoneObject, Vector2 size) const;
    void BuildWall(const LayoutWall& wall);
    /// Sizes the boxes that the scene hands to the camera, so that its limits are those of the layout.
    void PlaceCameraLimits() const;

    Ref<AirportLayout> _layout;
    Ref<Material> _zoneMaterial, _zoneOutlineMaterial;
    /// Lifted off for the view inside.
    Ref<SceneObject> _roof;
    Ref<TerminalCollider> _terminalCollider;
    Ref<TerminalOrigin> _terminalOrigin;
    Ref<TerrainCollider> _terrainCollider;
};

}  // namespace paxhaven
