/*
 * Defines the actions offered for a selected building and finds the ones that belong to its kind.
 * GetActions looks up the list, GetVisual picks the prefab of a button or none, and Execute
 * carries the action out on the building passed in. The Execute methods here do not ask IsEnabled
 * themselves, so a caller has to respect it.
 */
#include "airport/builder/selection/action_button_info.h"

#include "airport/buildables/services/vehicle_depot.h"
#include "airport/builder/buildable_placer.h"
#include "airport/builder/worksite.h"
#include "airport/hangar/plane_hangar_scene.h"
#include "app/config/buildables/buildable_configuration.h"
#include "engine/art/sprite.h"
#include "engine/audio/sound_event.h"
#include "engine/locale/translations.h"
#include "progression/tutorial/funnel_manager.h"
#include "progression/tutorial/funnel_ui_references.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

class SellBuildableActionButtonInfo final : public BuildableActionButtonInfo {
    REFLECTED(SellBuildableActionButtonInfo, BuildableActionButtonInfo);

    void Execute(Buildable& buildable) const override { buildable.TrySell(); }
};

class StashBuildableActionButtonInfo final : public BuildableActionButtonInfo {
    REFLECTED(StashBuildableActionButtonInfo, BuildableActionButtonInfo);

    void Execute(Buildable& buildable) const override { BuildablePlacer::Instance()->TryStash(&buildable); }
};

// For worksites alone: the casts are to references, so any other building makes them throw
// std::bad_cast. The tables must not list this action for another kind.
class RemoveWorksiteActionButtonInfo final : public BuildableActionButtonInfo {
    REFLECTED(RemoveWorksiteActionButtonInfo, BuildableActionButtonInfo);

    bool IsEnabled(const Buildable& buildable) const override {
        return dynamic_cast<const Worksite&>(buildable).GetUnlockableState().Unlockable();
    }
    void Execute(Buildable& buildable) const override { dynamic_cast<Worksite&>(buildable).TryRemove(); }
};

class OpenParkingTabBuildableActionButtonInfo final : public BuildableActionButtonInfo {
    REFLECTED(OpenParkingTabBuildableActionButtonInfo, BuildableActionButtonInfo);

    bool IsEnabled(const Buildable& buildable) const override {
        // A cast to a pointer, unlike the one for worksites: a building that is no depot merely
        // leaves the action disabled.
        const auto* depot = dynamic_cast<const VehicleDepot*>(&buildable);
        return depot && !depot->AllTrucks().IsEmpty() && !FunnelManager::IsInProgress();
    }
    void Execute(Buildable& buildable) const override {
        UIManager::Instance()->OpenBuildableInformationPopup(&buildable, BuildableInfoPopupTab::Parking);
    }
};

// These classes sit in an unnamed namespace and cannot be named from other source files, so they
// are registered here beside their definitions.
REFLECT(OpenParkingTabBuildableActionButtonInfo);
REFLECT(SellBuildableActionButtonInfo);
REFLECT(StashBuildableActionButtonInfo);
REFLECT(RemoveWorksiteActionButtonInfo);

}  // namespace

REFLECT(BuildableActionButtonInfo, OPTIONAL(_icon), _title, OPTIONAL(_funnelReference), OPTIONAL(_audioEvent),
        _visualMode, _prefab, OPTIONAL(_lockedPrefab));
REFLECT(BuildableSelectionActionButtonInfoTable, _byCategory, _bySubCategory, _byBuildable);
REFLECT(OpenInfoPopupBuildableActionButtonInfo, _tab);

void OpenInfoPopupBuildableActionButtonInfo::Execute(Buildable& buildable) const {
    UIManager::Instance()->OpenBuildableInformationPopup(&buildable, _tab);
}

REFLECT(OpenFlightsMonitorBuildableActionButtonInfo);

void OpenFlightsMonitorBuildableActionButtonInfo::Execute(Buildable&) const {
    UIManager::Instance()->OpenFlightsMonitorScreen(true);
}

REFLECT(OpenPlaneHangarBuildableActionButtonInfo, _hangarScreenElement);

void OpenPlaneHangarBuildableActionButtonInfo::Execute(Buildable& buildable) const {
    std::optional<Observable<Unit>> load = PlaneHangarScene::Instance()->LoadScene(_hangarScreenElement);
    // Assigned in both cases, so that when there is nothing to load the field does not keep the
    // subscription of an earlier call.
    _hangarSceneDisposable = load ? load->Subscribe() : Subscription();
    // Shared between the field and the building's object, which ties the loading to the life of
    // that building.
    if (load) _hangarSceneDisposable.Share().AddTo(&buildable.GetSceneObject());
}

// Translated at each call, so a title fetched after a change of language is in the new one.
std::string BuildableActionButtonInfo::Title() const {
    return Translations::Translate(_title);
}

Ref<SceneObject> BuildableActionButtonInfo::GetVisual(const Buildable& buildable) const {
    // The mode is tested first, so IsEnabled is not asked for a button that shows unconditionally.
    // A disabled action gives the locked prefab in one mode and nothing in the other; as the
    // locked prefab is optional, callers must expect an empty result from both.
    if (_visualMode == ButtonVisualMode::ConditionalTwoStates && !IsEnabled(buildable)) return _lockedPrefab;
    if (_visualMode == ButtonVisualMode::ConditionalHidden && !IsEnabled(buildable)) return nullptr;
    return _prefab;
}

auto BuildableSelectionActionButtonInfoTable::GetActions(const BuildableConfiguration& kind) const -> Actions {
    // The most specific entry wins outright and lists are not merged. A kind listed by its id and
    // by its category gets the list of its id alone, so an empty list there takes away the buttons
    // its category would give. A kind found in none of the three tables gets an empty result.
    if (_byBuildable.contains(kind.Id())) return _byBuildable.at(kind.Id());
    if (_bySubCategory.contains(kind.SubCategory())) return _bySubCategory.at(kind.SubCategory());
    return _byCategory.contains(kind.Category()) ? _byCategory.at(kind.Category()) : Actions();
}

}  // namespace paxhaven
