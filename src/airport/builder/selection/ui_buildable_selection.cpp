#include "airport/builder/selection/ui_buildable_selection.h"

#include "airlines/liveries/buildable_skin.h"
#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/services/fuel.h"
#include "airport/builder/buildable_placer.h"
#include "airport/builder/selection/action_button_info.h"
#include "airport/builder/skins/ui_buildable_skin_selection.h"
#include "airport/builder/worksite.h"
#include "airport/camera/player_camera.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/buildables/buildable_view_info.h"
#include "app/config/equipment/terminal_infos.h"
#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/theme.h"
#include "progression/tutorial/funnel_manager.h"
#include "progression/tutorial/funnel_ui_components.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "ui/equipmentpopups/framework/equipment_popup_info_container.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/shell/ui_containers.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

constexpr float kSlideSeconds = 0.5F;

/// What a fuel station held out of every open tank's range is told: that the tank beside it waits for its tick, or is
/// still being built, where one is; else that it would get no fuel there.
std::string FuelTankWarning(const Ref<FuelDepot>& unopened) {
    if (!unopened) return "UI/BuilderUI/Warning/OutOfFuelTankRange";
    return unopened->CurrentBuilderStatus().Value() == BuilderStatus::ReadyToActivate
               ? "UI/BuilderUI/Warning/FuelTankToOpen"
               : "UI/BuilderUI/Warning/FuelTankBeingBuilt";
}

/// Runs one action on the selected buildable, and closes the bar.
class UIBuildableSelectionButton : public BaseButton {
    REFLECTED(UIBuildableSelectionButton, BaseButton);

public:
    void Initialize(const Ref<Buildable>& buildable, const Ref<BuildableActionButtonInfo>& info) {
        _buildable = buildable;
        _info = info;
        if (const auto hint = GetComponent<FunnelUIComponent>(); hint && info->FunnelReference())
            hint->SetReference(info->FunnelReference());
        GetButton()->SetInteractable(info->IsInteractable(*buildable));
        Show(*buildable, *info);
    }

protected:
    virtual void Show(const Buildable& buildable, const BuildableActionButtonInfo& info) = 0;

private:
    void OnClick() final {
        // The bar goes first, because closing it would take with it whatever the action has opened.
        GetComponentInParent<UIBuildableSelection>()->Close();
        Audio::Play(_info->AudioEvent());
        if (_buildable) _info->Execute(*_buildable);
    }

    Ref<Buildable> _buildable;
    Ref<BuildableActionButtonInfo> _info;
};

class UIBuildableSelectionButtonSimple final : public UIBuildableSelectionButton {
    REFLECTED(UIBuildableSelectionButtonSimple, UIBuildableSelectionButton);

    void Show(const Buildable&, const BuildableActionButtonInfo& info) override {
        _title->SetText(info.Title());
        _icon->SetSprite(info.Icon());
    }

    Ref<Text> _title;
    Ref<Image> _icon;
};

class UIWorksiteSelectionAvailableButton final : public UIBuildableSelectionButton {
    REFLECTED(UIWorksiteSelectionAvailableButton, UIBuildableSelectionButton);

    void Show(const Buildable& buildable, const BuildableActionButtonInfo&) override {
        const auto& site = dynamic_cast<const Worksite&>(buildable);
        _price->SetText(Format("{0} {1:n0}{2}",
                               Translations::Translate(site.IsExtension() ? "BaseTranslation/BuyExpansion"
                                                                          : "BaseTranslation/RemoveWorksite"),
                               site.WorksiteInfo().CurrencyAmount(),
                               TextIconSheet::GetCurrencySpriteTag(site.WorksiteInfo().GetCurrencyType())));
        _workersNeeded->GetSceneObject().SetActive(site.WorkersNeeded() > 0);
        // The icon of the crew that clears it: an extension and the land outside take the workers.
        _workersNeeded->SetText(Format("{0}{1}", site.WorkersNeeded(),
                                       TextIconSheetExtensions::ToSpriteTag(
                                           site.IsInterior() ? TextIconSheet::Deliverer : TextIconSheet::Worker)));
    }

    Ref<Text> _price, _workersNeeded;
};

class UIWorksiteSelectionUnavailableButton final : public UIBuildableSelectionButton {
    REFLECTED(UIWorksiteSelectionUnavailableButton, UIBuildableSelectionButton);

    void Show(const Buildable& buildable, const BuildableActionButtonInfo&) override {
        const auto& site = dynamic_cast<const Worksite&>(buildable);
        const bool needsLevel = site.GetUnlockableState().Reason == WorksiteUnavailableReason::LevelTooLow;
        _title->SetText(
            ReplaceAll(Translations::Translate(needsLevel ? "UI/BuilderUI/BuildableItem/Recto/LockedBuildable"
                                                          : "GenericFeedback/PrerequisiteMissing/Worksite"),
                       "#VALUE", std::to_string(site.WorksiteInfo().UnlockLevel())));
        GetButton()->SetInteractable(false);
    }

    Ref<Text> _title;
};

/// Shows for as long as the placer holds something. Whatever closes or covers it cancels the placement.
class UIBuilderEditMode final : public UIWindow {
    REFLECTED(UIBuilderEditMode, UIWindow);

    void OnStart() override {
        BuildablePlacer& placer = *BuildablePlacer::Instance();
        placer.EditModeOn()
            .SkipFirst()
            .Subscribe([this](bool isOn) {
                isOn ? Display(false) : Element()->CloseOnlyThisScreenAndNotOtherScreensFromStack();
            })
            .AddTo(this);
        placer.CurrentBuildableBeingMoved()
            .NotNull()
            .Subscribe([this](const Ref<Buildable>& held) {
                _buildableName->SetText(held->BuildableName());
                _stashButton->GetSceneObject().SetActive(!held->IsStashed() && !held->UID().empty());
            })
            .AddTo(this);
        _stashButton->OnClick().Subscribe([] { BuildablePlacer::Instance()->TryStashEditedBuildable(); }).AddTo(this);
        placer.Refusal().Subscribe([this](PlacementRefusal) { ShowRefusal(); }).AddTo(this);
        // From one building in the way to the next, the refusal stays the same and the name changes.
        placer.ObstacleName().Subscribe([this](const std::string&) { ShowRefusal(); }).AddTo(this);
        placer.OutOfFuelTankRange().Subscribe([this](bool) { ShowRefusal(); }).AddTo(this);
        placer.UnopenedFuelTankInRange().Subscribe([this](const Ref<FuelDepot>&) { ShowRefusal(); }).AddTo(this);
        if (_showRampButton) _showRampButton->OnClick().Subscribe([] { ShowRampToOpen(); }).AddTo(this);
        if (_moveObstacleButton)
            _moveObstacleButton->OnClick().Subscribe([] { BuildablePlacer::Instance()->MoveObstacle(); }).AddTo(this);
    }

    void ShowRefusal() {
        const BuildablePlacer& placer = *BuildablePlacer::Instance();
        const PlacementRefusal refusal = placer.Refusal().Value();
        const std::string& obstacle = placer.ObstacleName().Value();
        const bool refused = refusal != PlacementRefusal::None;
        // What may be put down but would not work there says so as well, before it is paid for.
        const bool warned = !refused && placer.OutOfFuelTankRange().Value();
        FollowDeskObstacle(placer.DeskObstacle());
        const std::string_view notYetMovable = NotYetMovable(placer);
        // A building in the way is named, where the player may not see which one it is.
        _hint->SetText(
            warned     ? Translations::Translate(FuelTankWarning(placer.UnopenedFuelTankInRange().Value()))
            : !refused ? Translations::Translate("UI/BuilderUI/DragHint")
            : !notYetMovable.empty()
                ? ReplaceAll(Translations::Translate(std::string(notYetMovable)), "#NAME", obstacle)
            : refusal == PlacementRefusal::Blocked && !obstacle.empty()
                ? ReplaceAll(Translations::Translate("UI/BuilderUI/Refusal/BlockedBy"), "#NAME", obstacle)
            : refusal == PlacementRefusal::GateForAnotherDesk && placer.DeskTheGateIsKeptFor()
                ? ReplaceAll(Translations::Translate("UI/BuilderUI/Refusal/GateForAnotherDesk"), "#NAME",
                             Translations::Translate(placer.DeskTheGateIsKeptFor()->ViewInfo()->NameKey()))
                : ReplaceAll(Translations::Translate("UI/BuilderUI/Refusal/" + std::string(ToString(refusal))), "#NAME",
                             obstacle));
        _hint->SetColor(Theme::GetColor(refused || warned ? "warningBright" : "primaryBright"));
        if (_showRampButton) _showRampButton->GetSceneObject().SetActive(refusal == PlacementRefusal::RampToOpen);
        if (_moveObstacleButton)
            _moveObstacleButton->GetSceneObject().SetActive(static_cast<bool>(placer.MovableObstacle()));
    }

    /// A building in a new desk's way that may not be picked up while its works go on or wait for its tick: in place
    /// of the refusal, the hint names it and says when it can be moved, so that the player knows how to clear the gate.
    /// Empty otherwise.
    static std::string_view NotYetMovable(const BuildablePlacer& placer) {
        const Ref<Buildable> obstacle = placer.DeskObstacle();
        if (!obstacle || placer.MovableObstacle()) return {};
        switch (obstacle->CurrentBuilderStatus().Value()) {
            case BuilderStatus::BeingConstructed: return "UI/BuilderUI/Refusal/ObstacleBeingBuilt";
            case BuilderStatus::ReadyToActivate: return "UI/BuilderUI/Refusal/ObstacleToOpen";
            default: return {};
        }
    }

    /// The hint follows the works of the building in the desk's way, which end while the desk waits.
    void FollowDeskObstacle(const Ref<Buildable>& obstacle) {
        if (obstacle == _followedObstacle) return;
        _followedObstacle = obstacle;
        _obstacleWorks = obstacle ? obstacle->CurrentBuilderStatus().SkipFirst().Subscribe([this] { ShowRefusal(); })
                                  : Subscription();
    }

    /// The placement is given up for the ramp whose tick waits on the airfield: the camera goes there, outside.
    static void ShowRampToOpen() {
        const auto& inactive = GameEngine::BuildableManager().InactiveBuildables();
        const auto ramp = std::ranges::find_if(inactive, [](const Ref<Buildable>& buildable) {
            return buildable.Is<Ramp>() && buildable->CurrentBuilderStatus().Value() == BuilderStatus::ReadyToActivate;
        });
        if (ramp == inactive.end()) return;
        const Vector3 position = (*ramp)->GetTransform().Position();
        BuildablePlacer::Instance()->CancelPlacingBuildable();
        UIManager::Instance()->QuitScreenToHomepage();
        PlayerCamera::Instance()->MoveToBuildable(position, false);
    }

    void CloseActions() override {
        if (const auto placer = BuildablePlacer::Instance(); placer && IsAlive()) placer->CancelPlacingBuildable();
    }

    Ref<Text> _buildableName;
    /// How to place it, or what keeps it from being put down.
    Ref<Text> _hint;
    Ref<Button> _stashButton;
    /// Beside the hint while the desk waits for a new ramp to be opened: takes the player to its tick.
    Ref<Button> _showRampButton;
    /// Beside the hint while a building stands on the desk's place at a gate: picks that building up.
    Ref<Button> _moveObstacleButton;
    /// The building in the desk's way, and the watch on its works.
    Ref<Buildable> _followedObstacle;
    Subscription _obstacleWorks;
};

REFLECT(UIBuildableSelectionButton);
REFLECT(UIBuildableSelectionButtonSimple, _title, _icon);
REFLECT(UIWorksiteSelectionAvailableButton, _price, _workersNeeded);
REFLECT(UIWorksiteSelectionUnavailableButton, _title);
REFLECT(UIBuilderEditMode, _buildableName, _hint, _stashButton, OPTIONAL(_showRampButton),
        OPTIONAL(_moveObstacleButton));

}  // namespace

REFLECT(UIBuildableSelection, _actionButtonInfoTable, _buildableName, _buttonParent, _editModeButton,
        _skinSelectionButton);

void UIBuildableSelection::OnCreate() {
    UIPopup::OnCreate();
    // A burst of taps acts once: the edit button's once it has rested for three frames, the skin button's at the end
    // of its frame.
    _editModeButton->OnClick()
        .ThrottleFrame(3, FramePhase::EndOfFrame)
        .Where([] { return !BuildablePlacer::Instance()->BuildableBeingPlaced(); })
        .Subscribe([this] { Edit(); })
        .AddTo(this);
    _skinSelectionButton->OnClick().ThrottleToEndOfFrame().Subscribe([this] { ChooseSkin(); }).AddTo(this);
}

void UIBuildableSelection::OpenFor(const Ref<Buildable>& buildable) {
    _leavingForSkins = false;
    UIManager::Instance()->HideBottomHomepageButtons(kSlideSeconds);
    SetContent(buildable);
    Container()->OpenUiPopup(this);
}

void UIBuildableSelection::SetContent(const Ref<Buildable>& buildable) {
    if (_selectedBuildable && _selectedBuildable != buildable) _selectedBuildable->DisplayGreyModeInfoBubble(false);
    _selectedBuildable = buildable;
    _buildableName->SetText(buildable->BuildableName());
    for (SceneObject* button : std::vector(_buttonParent->Children())) DestroyImmediate(button);
    for (const auto& action : _actionButtonInfoTable->GetActions(*buildable->Configuration())) {
        if (const Ref<SceneObject> prefab = action->GetVisual(*buildable))
            Instantiate(prefab, _buttonParent)
                ->GetComponent<UIBuildableSelectionButton>()
                ->Initialize(buildable, action);
    }
    const BuilderStatus status = buildable->CurrentBuilderStatus().Value();
    _editModeButton->GetSceneObject().SetActive(
        !FunnelManager::IsInProgress() && !buildable->Configuration()->Uneditable() &&
        status != BuilderStatus::BeingConstructed && status != BuilderStatus::ReadyToActivate);
    const auto& view = buildable->Configuration()->ViewInfo();
    const auto skins = view ? view->GetSkins() : std::vector<Ref<BuildableSkin>>();
    _skinSelectionButton->GetSceneObject().SetActive(!FunnelManager::IsInProgress() &&
                                                     std::ranges::count_if(skins, [](const Ref<BuildableSkin>& skin) {
                                                         return BuildableSkinExtensions::IsAvailable(*skin);
                                                     }) > 1);
}

void UIBuildableSelection::ChooseSkin() {
    const Ref<Buildable> buildable = _selectedBuildable;
    // The bar's closing ends after the popup has come, and would bring the buttons back under it.
    _leavingForSkins = static_cast<bool>(buildable);
    Close();
    if (buildable) UIManager::Instance()->Get<UIBuildableSkinSelectionPopup>()->Open(buildable);
}

void UIBuildableSelection::Edit() {
    const Ref<Buildable> buildable = _selectedBuildable;
    if (!buildable || buildable->IsStashed() || !buildable->IsMovable()) return;
    const Ref<EquipmentPopupInfoContainer> information = UIManager::Instance()->Get<EquipmentPopupInfoContainer>();
    if (information && information->IsInStack().Value()) UIManager::Instance()->CloseBuildableInformationPopup();
    BuildablePlacer::Instance()->TriggerEditBuildableMode(buildable);
}

void UIBuildableSelection::CloseActions() {
    if (!std::exchange(_leavingForSkins, false)) UIManager::Instance()->ShowBottomHomepageButtons(kSlideSeconds);
    if (!_selectedBuildable) return;
    if (!_selectedBuildable->IsBeingMoved()) _selectedBuildable->UnselectBuildable();
    _selectedBuildable->DisplayGreyModeInfoBubble(false);
}

}  // namespace paxhaven
