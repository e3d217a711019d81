#include "airport/buildables/buildable.h"
#include "airport/builder/selection/action_button_info.h"
#include "airport/camera/player_camera.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/equipment/vehicle_info.h"
#include "engine/animation/tween.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "ui/equipmentpopups/kinds/vehicle_depot_tabs.h"
#include "ui/feedback/redirections/redirection_action.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

namespace {

/// Leads to the popup of the first such building or, while there is none, to its place in the catalogue.
class OpenBuildableInfoPopupRedirectionAction : public RedirectionAction {
    REFLECTED(OpenBuildableInfoPopupRedirectionAction, RedirectionAction);

    void Execute() override {
        const Ref<UIManager> manager = UIManager::Instance();
        if (manager->IsExteriorView().Value() != _buildable->IsInterior()) return Arrive();
        manager->SwitchGameView();
        ObserveEveryValueChanged([manager] { return !manager->IsSwitchingView(); })
            .WhereTrue()
            .Take(1)
            .Subscribe([this] { Arrive(); })
            .AddTo(manager);
    }

    /// While none stands, it leads to the catalogue.
    std::string TargetNameKey(const std::string& usual) const override {
        return Find() ? usual : "Config/Licences/Conditions/Catalogue";
    }

    void Arrive() const {
        const Ref<UIManager> manager = UIManager::Instance();
        const Ref<Buildable> found = Find();
        if (!found) return manager->OpenBuilderScreen(_buildable->Category(), _buildable->SubCategory());
        manager->CloseAll();
        PlayerCamera::Instance()->MoveCameraToTarget(found->GetBuildablePosition());
        Tween::DelayedCall(found, 0.5F, [this, manager, building = found] {
            BeforeOpening();
            manager->OpenBuildableInformationPopup(building, _tab);
        });
    }

protected:
    /// The first such building that stands, if any.
    Ref<Buildable> Find() const {
        const auto& standing = GameEngine::BuildableManager().Buildables();
        const auto found = std::ranges::find(standing, _buildable->Id(),
                                             [](const Ref<Buildable>& each) { return each->BuildableId(); });
        return found == standing.end() ? Ref<Buildable>() : *found;
    }

    /// Runs just before the building's popup opens.
    virtual void BeforeOpening() const {}

private:
    Ref<BuildableConfiguration> _buildable;
    BuildableInfoPopupTab _tab{};
};

/// The same way into a vehicle depot, whose catalogue then comes up on that vehicle, selected and in sight, rather
/// than on the first of its list.
class OpenVehicleInDepotRedirectionAction final : public OpenBuildableInfoPopupRedirectionAction {
    REFLECTED(OpenVehicleInDepotRedirectionAction, OpenBuildableInfoPopupRedirectionAction);

    void BeforeOpening() const override { AskDepotCatalogFor(_vehicle); }

    Ref<VehicleInfo> _vehicle;
};

REFLECT(OpenBuildableInfoPopupRedirectionAction, _buildable, _tab);
REFLECT(OpenVehicleInDepotRedirectionAction, _vehicle);

}  // namespace

}  // namespace paxhaven
