// The ways into the catalogue. Content is all that names these classes.
#include "ui/feedback/redirections/builder_redirections.h"

#include "airport/buildables/airside/ramp.h"
#include "app/config/buildables/buildable_configuration.h"
#include "engine/reactive/timers.h"
#include "progression/tutorial/funnel_manager.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "ui/feedback/redirections/redirection_action.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

/// Switches the view first if it has to. No tutorial starts meanwhile, nor on the opening itself.
void OpenBuilderIn(CameraView view, BuildableCategory category, BuildableSubCategory subCategory,
                   const std::string& buildableId = {}) {
    const Ref<UIManager> ui = UIManager::Instance();
    FunnelManager::Instance()->FreezeTriggers();
    if (view == CameraView::None || view == UIManager::GetCameraView()) {
        ui->OpenBuilderScreen(category, subCategory, buildableId);
        return FunnelManager::Instance()->UnfreezeTriggers();
    }
    ui->SwitchGameView()
        .OnCompleteAsObservable()
        .ContinueWith(EndOfFrame())
        .Finally([funnels = FunnelManager::Instance()] {
            if (funnels) funnels->UnfreezeTriggers();
        })
        .Subscribe([=] { ui->OpenBuilderScreen(category, subCategory, buildableId); })
        .AddTo(ui);
}

class OpenBuilderRedirectionAction final : public RedirectionAction {
    REFLECTED(OpenBuilderRedirectionAction, RedirectionAction);

    void Execute() override { OpenBuilderIn(_view, _categoryTab, _subCategoryFilter); }

    CameraView _view{};
    BuildableCategory _categoryTab{};
    BuildableSubCategory _subCategoryFilter{};
};

class NavigateToBuilderItemRedirectionAction final : public RedirectionAction {
    REFLECTED(NavigateToBuilderItemRedirectionAction, RedirectionAction);

    void Execute() override { OpenBuilderOnItem(*_buildable); }

    Ref<BuildableConfiguration> _buildable;
};

/// A ramp that lacks a boarding desk comes before a new ramp, one still under works or waiting to be opened too: the
/// desk's card then says that its gate comes once the ramp is open, and shows the way to a finished ramp's tick.
class BuildRampMissionRedirectionAction final : public RedirectionAction {
    REFLECTED(BuildRampMissionRedirectionAction, RedirectionAction);

    void Execute() override {
        const bool allWork =
            std::ranges::all_of(GameEngine::BuildableManager().GetOwnedBuildables(), [](const Ref<Buildable>& each) {
                const Ref<Ramp> ramp = each.As<Ramp>();
                return !ramp || ramp->IsOperative();
            });
        allWork
            ? OpenBuilderIn(CameraView::Exterior, BuildableCategory::Tarmac, BuildableSubCategory::Ramp)
            : OpenBuilderIn(CameraView::Interior, BuildableCategory::TerminalService, BuildableSubCategory::Boarding);
    }
};

REFLECT(OpenBuilderRedirectionAction, _view, _categoryTab, _subCategoryFilter);
REFLECT(NavigateToBuilderItemRedirectionAction, _buildable);
REFLECT(BuildRampMissionRedirectionAction);

}  // namespace

void OpenBuilderOnItem(const BuildableConfiguration& buildable) {
    OpenBuilderIn(buildable.IsInterior() ? CameraView::Interior : CameraView::Exterior, buildable.Category(),
                  buildable.SubCategory(), buildable.Id());
}

}  // namespace paxhaven
