/*
 * Switches a view between its open and closed looks, and spawns the particle bursts of
 * construction, opening and sale. The base class toggles objects and animators; an override calls
 * its parent first and then adds what its own kind needs, so the steps stack up. The bursts come
 * from one helper and are fitted to the buildable's footprint if their state asks for it. Opening
 * and sale also drive the flash on the buildable's GreyScaleRenderer.
 */
#include "airport/buildables/views/equipment_states.h"

#include "airport/buildables/buildable.h"
#include "airport/buildables/views/grey_scale_renderer.h"
#include "airport/buildables/views/particles_self_destruct.h"
#include "app/config/buildables/builder_config.h"
#include "engine/animation/clip_animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/scene.h"

namespace paxhaven {
namespace {

/// Empty when the state has no prefab. The burst is turned as the buildable is, and a prefab that can destroys
/// itself once its last particle has faded.
Ref<ParticleSystem> Burst(const ParticleState& state, const Buildable& buildable) {
    if (!state.ParticleTemplate()) return nullptr;
    const Transform& place = buildable.GetTransform();
    // A sibling of the buildable rather than its child, so the burst does not go with the
    // buildable's object when that is destroyed.
    const Ref<SceneObject> object =
        Instantiate(state.ParticleTemplate(), place.Position(), place.Rotation(), place.Parent());
    const Ref<ParticleSystem> particles = object->GetComponent<ParticleSystem>();
    // A particle born at the very end still lives its full span: a duration of 2 and a longest
    // lifetime of 1.5 give 3.5 seconds.
    if (const auto selfDestruct = object->GetComponent<ParticlesSelfDestruct>())
        selfDestruct->SelfDestruct(particles->Settings().duration + particles->Settings().lifetime.max);
    return particles;
}

/// `size` is that of the main particles on the ground, and `spread` that of the sub-emitters' shapes.
void Fit(ParticleSystem& particles, const Buildable& buildable, Vector3 size, Vector3 spread, float trailSize) {
    particles.Settings().sizeAxes = size;
    // Sub-emitters are told apart by the names of their objects, so renaming one in a prefab
    // silently drops its adjustment.
    for (const Ref<ParticleSystem>& emitter : particles.SubEmitters()) {
        ParticleSettings& settings = emitter->Settings();
        const std::string& name = emitter->GetSceneObject().Name();
        settings.shapeScale = spread;
        if (name == "x_Lines" && buildable.IsInterior()) settings.size = {trailSize};
        if (name == "x_SoftCurrency" && buildable.IsInterior())
            settings.size = {settings.size.min / 2, settings.size.max / 2};
        // The depth goes on the second axis here, unlike in SizeOf, where the second is the
        // height.
        if (name == "x_Plane") settings.sizeAxes = Vector3(buildable.BuildableWidth(), buildable.BuildableDepth(), 1);
    }
}

Vector3 SizeOf(const Buildable& buildable, const ParticleState& state) {
    return {buildable.BuildableWidth(), state.CustomYSize(), buildable.BuildableDepth()};
}

}  // namespace

REFLECT(EquipmentStateManager, _showWhenInactive, _hideWhenInactive, _animators, OPTIONAL(_selectAnimator),
        OPTIONAL(_buildableParticlesState));
REFLECT(EquipmentStateDefaultInterior);
REFLECT(EquipmentStateCheckInDesk, _beltRenderers);
REFLECT(EquipmentStateDefaultExterior);
REFLECT(EquipmentStateAtc, _radarAnimator);

// Empty entries are skipped. An object in both lists follows `_showWhenInactive`, which is applied
// last.
void EquipmentStateManager::SetBuildableStateVisual(bool closed) {
    for (const Ref<SceneObject>& object : _hideWhenInactive)
        if (object) object->SetActive(!closed);
    for (const Ref<SceneObject>& object : _showWhenInactive)
        if (object) object->SetActive(closed);
    for (const Ref<ClipAnimator>& animator : _animators)
        if (animator) animator->SetSpeed(closed ? 0 : 1);
}

void EquipmentStateManager::Construct(const Buildable& buildable) const {
    if (!_buildableParticlesState) return;
    const ParticleState& state = _buildableParticlesState->ConstructionParticles();
    const Ref<ParticleSystem> particles = Burst(state, buildable);
    if (!particles || !state.AdaptToBuildableSize()) return;
    particles->Settings().shapeScale = SizeOf(buildable, state);
    // Raised by half its height so that it stands on the ground: a height of 4 centred at 2
    // reaches from 0 to 4.
    particles->Settings().shapePosition = kUp * (state.CustomYSize() / 2);
}

void EquipmentStateManager::Validate(const Buildable& buildable) const {
    if (!_buildableParticlesState) return;
    const ParticleState& state = _buildableParticlesState->ValidateParticles();
    const Ref<ParticleSystem> particles = Burst(state, buildable);
    // Without a burst there is no flash either, as the fade below takes its length from the burst.
    if (!particles) return;
    const Vector3 size = SizeOf(buildable, state);
    if (state.AdaptToBuildableSize())
        Fit(*particles, buildable, size * Vector3(0.5F, 1, 0.5F), size, state.CustomTrailYSize());
    if (const auto renderer = buildable.GetGreyScaleRenderer())
        renderer->SetValidate(1, 0, particles->Settings().duration, 0);
}

void EquipmentStateManager::Sell(const Buildable& buildable) const {
    if (!_buildableParticlesState) return;
    const ParticleState& state = _buildableParticlesState->SellParticles();
    const Ref<ParticleSystem> particles = Burst(state, buildable);
    if (!particles) return;
    if (state.AdaptToBuildableSize()) {
        const Vector3 size = SizeOf(buildable, state);
        // The main particles get half the footprint in whole numbers, the shapes a little less
        // than all of it: a width of 7 gives 3 and 5.
        Fit(*particles, buildable, {std::trunc(size.x / 2), size.y, std::trunc(size.z / 2)},
            size / Vector3(1.4F, 1, 1.4F), _buildableParticlesState->ValidateParticles().CustomTrailYSize());
    }
    // Here the flash rises, after a delay of 0.1, and stays at 0.75 instead of fading out as it
    // does at opening.
    if (const auto renderer = buildable.GetGreyScaleRenderer()) renderer->SetValidate(0, 0.75F, 0.2F, 0.1F);
}

void EquipmentStateManager::Select() const {
    if (_selectAnimator) _selectAnimator->SetTrigger("Select");
}

void EquipmentStateCheckInDesk::SetBuildableStateVisual(bool closed) {
    EquipmentStateDefaultInterior::SetBuildableStateVisual(closed);
    // The belt's movement is a shader value, which pausing the animators in the base does not
    // reach.
    for (const Ref<MeshRenderer>& belt : _beltRenderers)
        if (belt) belt->Values().SetFloat("_ScrollSpeed", closed ? 0 : 1);
}

void EquipmentStateDefaultExterior::SetBuildableStateVisual(bool closed) {
    EquipmentStateManager::SetBuildableStateVisual(closed);
    // Inactive ones too, so that what the base has just hidden does not keep an outdated glow.
    for (const auto& renderer : GetComponentsInChildren<MeshRenderer>(Inactive::Include))
        renderer->Values().SetFloat("_EmissionIntensity", closed ? 0 : 1);
}

void EquipmentStateAtc::SetBuildableStateVisual(bool closed) {
    EquipmentStateDefaultExterior::SetBuildableStateVisual(closed);
    _radarAnimator->SetEnabled(!closed);
}

}  // namespace paxhaven
