/*
 * Keeps the look of the runway and the taxiways in step with upgrades and apron rebuilds. A haul
 * upgrade gives the runway a new skin and, if it stands on a grid, refreshes taxiway navigation
 * and skips an hour. The taxiway stores the snap points it is handed, which ramps search and the
 * zone markers are drawn from.
 */
#include "airport/buildables/airside/pavements.h"

#include "airlines/liveries/buildable_skin.h"
#include "airport/buildables/views/buildable_view.h"
#include "airport/grid/placement_visuals.h"
#include "engine/assets/assets.h"
#include "engine/reactive/timers.h"
#include "engine/render/material.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/upgrade_tables.h"
#include "simulation/apron/apron_navigation.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_pavements.h"

namespace paxhaven {

REFLECT(Runway);
REFLECT(Taxiway);

bool Runway::IsHaulEligible(HaulType haul) const {
    return std::ranges::count(Twin().HaulTypeCompatibility()->GetHaulTypeCompatibilities(), haul) > 0;
}

void Runway::AddToGameEngine() {
    Equipment::AddToGameEngine();
    // Called directly and not through the handler, so showing the present level neither refreshes
    // the taxiway nor skips time.
    UpdateModelOnUpgrade();
    _haulUpgrades = Twin().HaulTypeCompatibility()->OnUpgraded().Subscribe([this] {
        // The skin is changed by the first test, so a runway without a grid still gets its new
        // look before the handler ends.
        if (!UpdateModelOnUpgrade() || !AssociatedGrid()) return;
        ApronNavigation::RefreshTaxiway();
        NextFrame().Subscribe([] { GameEngine::SkipOneHour(); }).AddTo(this);
    });
}

bool Runway::UpdateModelOnUpgrade() {
    const Ref<BuildableSkin> skin = Twin().HaulTypeCompatibility()->GetCurrentLevel().UpgradeSkin();
    if (!skin) return false;
    // Hides the parts already there, so they do not show through the new skin. A level without a
    // skin has returned above and keeps them.
    if (ModelUpdatesHolder()) {
        for (SceneObject* part : ModelUpdatesHolder()->GetSceneObject().Children()) part->SetActive(false);
    }
    SetSkinAndApply(skin, false);
    return true;
}

bool Runway::IsRefunded(const Upgrade& upgrade) const {
    // Compares addresses, so just this runway's own wear reduction is left out of the refund.
    return &upgrade != Twin().WearReduction().get();
}

Ref<Taxiway> Taxiway::First() {
    const auto& taxiways = GameEngine::BuildableManager().All<Taxiway>();
    return taxiways.IsEmpty() ? nullptr : taxiways[0];
}

void Taxiway::RefreshAfterChanges(std::vector<SnapPoint> snapPoints, std::vector<Ref<BuildableWearView>> wearViews) {
    _generalAviationSnapPoints = std::move(snapPoints);
    // The handler owns the list of surfaces, because the skin may become ready long after this
    // call has returned.
    _wearViews = ViewController().SkinReady().WhereTrue().Subscribe([this, wearViews = std::move(wearViews)] {
        ViewController().View()->SetWearViews(wearViews);
        UpdateWearMaterial();
    });
}

void Taxiway::DisplayGeneralAviationBuildableZones(bool show) {
    Ref<SceneObject>& holder = _generalAviationSnapPointVisualsHolder;
    if (!show) return DestroyImmediate(holder);
    // An existing holder means the markers are up. They are not rebuilt for new snap points until
    // they have been hidden and shown again.
    if (holder) return;
    holder = SceneObject::Create("General aviation places", this);
    for (const SnapPoint& point : _generalAviationSnapPoints)
        GeneralAviationSnapPointVisual(point.Position, {40, 40}, holder, Assets::Load<Material>("M_BuildableZone"));
}

void Taxiway::SaveExpansion(const std::string& expansionId, std::int64_t time) const {
    Saved<UpgradeTables>().AddEquipmentExpansions({{expansionId, UID(), time}});
}

void Taxiway::ShowBuildableSelectionBounds(bool show) {
    Equipment::ShowBuildableSelectionBounds(show);
    // A global shader value, so every material that reads it switches together.
    ShaderValues::Global().SetFloat("_TaxiwayOutline", show ? 1 : 0);
}

}  // namespace paxhaven
