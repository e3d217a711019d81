#include "progression/tutorial/guidance_actions.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airlines/trackrecord/ui_track_record.h"
#include "airport/buildables/buildable.h"
#include "airport/builder/buildable_placer.h"
#include "airport/builder/catalog/ui_builder.h"
#include "app/config/airlines/airline.h"
#include "app/config/buildables/buildable_configuration.h"
#include "economy/rewards/rewards.h"
#include "economy/wallet/currency_info.h"
#include "engine/locale/translations.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "foundation/helpers/text/text_builders.h"
#include "foundation/logging/logs.h"
#include "liveops/skip_time/skip_time_manager.h"
#include "planning/screen/timeline/timeline_model.h"
#include "planning/screen/ui_planning.h"
#include "progression/tutorial/drag_animation.h"
#include "progression/tutorial/ftue_controller.h"
#include "progression/tutorial/funnel_dialog.h"
#include "progression/tutorial/funnel_manager.h"
#include "progression/tutorial/game_interactions.h"
#include "save/gateway/save_table.h"
#include "save/tables/skip_time_table.h"
#include "services/ads/velkor_ad_manager.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_time_manager.h"
#include "ui/catch_up/ui_skip_time.h"
#include "ui/shell/ui_manager.h"
#include "ui/widgets/abbreviation_utility.h"

namespace paxhaven {
namespace {

constexpr float kHudSlideSeconds = 0.5f;

/// Applies at once, and puts back the first time the flag turns true. A funnel torn down with its scene ends the
/// flag without turning it true, and nothing is put back then.
void HoldUntil(const ReactiveProperty<bool>& done, const Action& apply, Action restore) {
    apply();
    done.WhereTrue().Take(1).Subscribe([restore = std::move(restore)](bool) { restore(); }).Detach();
}

/// A block replayed at a checkpoint, or ended as it began, is complete already.
bool BlockIsRunning(const Funnel& funnel) {
    const Ptr<FunnelBlock>& block = funnel.CurrentBlock();
    return block && !block->BlockIsCompleted.Value();
}

UIManager* Ui() {
    return UIManager::Instance().Get();
}

Ref<UIPlanning> Planning() {
    return Ui() ? Ui()->Get<UIPlanning>() : nullptr;
}

/// Switches the view, once the camera has finished a switch that is under way. The view's flag turns as a switch
/// begins, so it is the end of the camera's move that is waited for.
void SwitchViewTo(bool exterior) {
    if (!Ui() || Ui()->IsExteriorView().Value() == exterior) return;
    if (!Ui()->IsSwitchingView()) return static_cast<void>(Ui()->SwitchGameView());
    WaitUntil([] { return !Ui() || !Ui()->IsSwitchingView(); })
        .Subscribe([exterior] {
            if (Ui() && Ui()->IsExteriorView().Value() != exterior) Ui()->SwitchGameView();
        })
        .AddTo(UIManager::Instance());
}

/// Folds the skip-time list; one still unfolding folds as soon as it has.
void FoldSkipTimePanel() {
    if (const Ref<UISkipTime> panel = Ui() ? Ui()->Get<UISkipTime>() : nullptr) panel->Close();
}

}  // namespace

REFLECT(FTUEInteractableComponentAction);
REFLECT(FTUEDisableComponentAction);
REFLECT(FTUEEnableComponentAction);
REFLECT(FTUEEnableButtonAction);
REFLECT(FTUEInteractionAction, gameInteractionType);
REFLECT(FTUEDisableInteractionAction);
REFLECT(FTUEEnableInteractionAction);
REFLECT(FTUEPauseAction);
REFLECT(FTUEUnpauseAction);
REFLECT(FTUEHideBottomHUDAction);
REFLECT(FTUEHideTopHUDAction);
REFLECT(FTUEShowBottomHUDAction);
REFLECT(FTUEShowTopHUDAction);
REFLECT(FTUEShowHomepageAction);
REFLECT(FTUECloseSkipTimeAction);
REFLECT(FtueFoldSkipTimeAfterEachSkip);
REFLECT(FTUEForceKeepPlanningSidePanelOpenAction);
REFLECT(FTUEEnablePlanningSidePanelAction);
REFLECT(FTUEForceClosePlanningSidePanelAction);
REFLECT(FTUEForceOpenPlanningSidePanelAction);
REFLECT(FTUEHidePlanningGhostAction);
REFLECT(FTUEHideDialogAction);
REFLECT(FTUEGoToExteriorAction);
REFLECT(FTUEGoToInteriorAction);
REFLECT(FTUEDeselectAllBuildable);
REFLECT(FTUEResetBuilderCategoriesAction);
REFLECT(FTUEDontOpenBuilderAction);
REFLECT(FTUEShowPlanningDayWithRoomAction, OPTIONAL(ringTheFirstLanding));
REFLECT(FTUEForcePlanFlightAction, targetTime);
REFLECT(FTUEShowPlanningGhostAction, contractInfo, startingHour);
REFLECT(FTUEShowDialogAction, dialog);
REFLECT(FTUEStartDragAnimationAction, handle, repeat, hideDuringInputs);
REFLECT(FTUEEndDragAnimationAction, handle);
REFLECT(FTUEScrollToBuilderItem, buildable);
REFLECT(FTUEAutoScrollScrollView, funnelComponent);
REFLECT(ScrollToIdAction, funnelComponent, idToScrollTo);
REFLECT(ScrollToPositionAction, funnelComponent, positionToScrollTo);
REFLECT(FTUEGiveCurrencyReward, currencyReward, showMicroMessage);
REFLECT(FTUEGrantAirlineRelationship, airline, relationship);
REFLECT(FTUESetTrackRecordAirlineFilter, airline);
REFLECT(FTUESkipTimeGiveFree, amount);
REFLECT(FTUERefreshAdAction, ad);

// Controls.

Ref<FunnelDeactivatableUIComponentReference> FTUEInteractableComponentAction::Reference() const {
    return funnelComponent.As<FunnelDeactivatableUIComponentReference>();
}

void FTUEInteractableComponentAction::Execute(Funnel& funnel) {
    FTUEComponentAction::Execute(funnel);
    const Ref<FunnelDeactivatableUIComponentReference> reference = Reference();
    if (alreadyExecutedForThisFunnel) {
        // Every matching control applies it again, whatever the flag held.
        reference->Interactable.SetValueAndForceNotify(_value);
        return;
    }
    alreadyExecutedForThisFunnel = true;
    HoldUntil(
        funnel.Completed,
        [this, reference] {
            wasInteractableBeforeFunnel = reference->Interactable.Value();
            reference->Interactable.SetValue(_value);
        },
        [this, reference] {
            // Later actions may have pointed the shared reference at another row.
            SetComponentListPositionIfNeeded();
            reference->Interactable.SetValueAndForceNotify(wasInteractableBeforeFunnel);
            alreadyExecutedForThisFunnel = false;
        });
    // The reference and this action are shared assets, which outlive the scene: without this the next airport's
    // control would register locked, and the next funnel's run would only lock it again and never give it back.
    funnel.TornDown()
        .Subscribe([self = Ref<FTUEInteractableComponentAction>(this), reference] {
            if (!self) return;
            self->alreadyExecutedForThisFunnel = false;
            // It runs as the funnel is destroyed, where nothing may escape.
            try {
                if (reference) reference->Interactable.SetValue(self->wasInteractableBeforeFunnel);
            } catch (const std::exception& error) {
                Logs::Funnel.Error().Write("A torn-down funnel could not unlock its control: {}", error.what());
            }
        })
        .Detach();
}

void FTUEEnableButtonAction::Execute(Funnel& funnel) {
    FTUEComponentAction::Execute(funnel);
    if (ElementIsValid())
        if (const auto reference = funnelComponent.As<FunnelDeactivatableUIComponentReference>())
            reference->Interactable.SetValue(true);
}

void FTUEDisableInteractionAction::Execute(Funnel& funnel) {
    const Ref<GameInteraction> interaction = gameInteractionType;
    HoldUntil(
        funnel.Completed, [interaction] { interaction->Authorized.SetValue(false); },
        [interaction] {
            if (interaction) interaction->Authorized.SetValue(true);
        });
}

void FTUEEnableInteractionAction::Execute(Funnel&) {
    gameInteractionType->Authorized.SetValue(true);
}

// The clock and the homepage.

void FTUEPauseAction::Execute(Funnel& funnel) {
    HoldUntil(
        funnel.Completed, [] { GameEngine::UpdateGameSpeed(0); },
        [] { GameEngine::UpdateGameSpeed(GameEngine::DefaultSpeed()); });
}

void FTUEUnpauseAction::Execute(Funnel&) {
    GameEngine::UpdateGameSpeed(GameEngine::DefaultSpeed());
}

void FTUEHideBottomHUDAction::Execute(Funnel& funnel) {
    HoldUntil(
        funnel.Completed, [] { Ui()->HideBottomHomepageButtons(kHudSlideSeconds); },
        [] {
            if (Ui()) Ui()->ShowBottomHomepageButtons(kHudSlideSeconds);
        });
}

void FTUEHideTopHUDAction::Execute(Funnel& funnel) {
    HoldUntil(
        funnel.Completed, [] { Ui()->HideTopHomepageButtons(kHudSlideSeconds); },
        [] {
            if (Ui()) Ui()->ShowTopHomepageButtons(kHudSlideSeconds);
        });
}

void FTUEShowBottomHUDAction::Execute(Funnel&) {
    Ui()->ShowBottomHomepageButtons(kHudSlideSeconds);
}

void FTUEShowTopHUDAction::Execute(Funnel&) {
    Ui()->ShowTopHomepageButtons(kHudSlideSeconds);
}

void FTUEShowHomepageAction::Execute(Funnel&) {
    Ui()->DisplayHomepage();
}

void FTUECloseSkipTimeAction::Execute(Funnel&) {
    FoldSkipTimePanel();
}

void FtueFoldSkipTimeAfterEachSkip::Execute(Funnel& funnel) {
    const auto fold = [] { FoldSkipTimePanel(); };
    if (!BlockIsRunning(funnel)) return;
    // The list stays where the player opened it again, and the skip taken there folds it too.
    GameEngine::TimeManager()
        .SkippingTime.AsObservable()
        .SkipFirst()
        .WhereTrue()
        .TakeUntil(funnel.CurrentBlock()->BlockIsCompleted.AsObservable().WhereTrue())
        .Subscribe(fold)
        .AddTo(FunnelManager::Instance());
}

// The planning.

void FTUEForceKeepPlanningSidePanelOpenAction::Execute(Funnel& funnel) {
    HoldUntil(
        funnel.Completed, [] { Planning()->SetSidePanelCanClose(false); },
        [] {
            if (const Ref<UIPlanning> planning = Planning()) planning->SetSidePanelCanClose(true);
        });
}

void FTUEEnablePlanningSidePanelAction::Execute(Funnel&) {
    Planning()->SetSidePanelCanClose(true);
}

void FTUEForceClosePlanningSidePanelAction::Execute(Funnel&) {
    const Ref<UIPlanning> planning = Planning();
    planning->SetSidePanelCanClose(true);
    planning->CloseContractSidePanel();
}

void FTUEForceOpenPlanningSidePanelAction::Execute(Funnel&) {
    Planning()->OpenContractSidePanel();
}

void FTUEShowPlanningDayWithRoomAction::Execute(Funnel& funnel) {
    const Ref<UIPlanning> planning = Planning();
    if (!planning) return;
    if (!ringTheFirstLanding) return planning->ShowADayWithRoomForTheFirstContract();
    if (!BlockIsRunning(funnel)) return;
    planning->RingTheFirstLandingForTheFirstContract();
    const Ref<TimelineModelHolder> timeline = planning->GetComponent<TimelineModelHolder>();
    if (!timeline) return;
    // The clock runs on while Marta speaks: a landing that comes too near to be planned gives way to the next, on the
    // planning's own time, which a drop is checked against.
    timeline->CurrentTimeModel()
        .DistinctUntilChanged([](const std::optional<TimeModel>& now) {
            return now ? now->Value.ToUnixSeconds() / 60 : std::int64_t{-1};
        })
        .SkipFirst()
        .TakeUntil(Merge(funnel.CurrentBlock()->BlockIsCompleted.AsObservable().WhereTrue().AsUnit(),
                         funnel.Completed.WhereTrue().AsUnit()))
        .Subscribe([] {
            if (const Ref<UIPlanning> shown = Planning()) shown->RingTheFirstLandingForTheFirstContract();
        })
        .AddTo(FunnelManager::Instance());
}

void FTUEForcePlanFlightAction::Execute(Funnel&) {
    Planning()->ForcePlanNextFlight(targetTime);
}

void FTUEShowPlanningGhostAction::Execute(Funnel& funnel) {
    if (!BlockIsRunning(funnel)) return;
    Planning()->DisplayFTUEHintGhost(contractInfo, startingHour);
    // A lesson that ends before its own step hides it, by a skip say, takes its ghost with it: left on the ramp's line,
    // it was a landing that nobody had planned.
    funnel.Completed.WhereTrue()
        .Take(1)
        .Subscribe([] {
            if (const Ref<UIPlanning> shown = Planning()) shown->HideFTUEHintGhost();
        })
        .AddTo(FunnelManager::Instance());
}

void FTUEHidePlanningGhostAction::Execute(Funnel& funnel) {
    if (BlockIsRunning(funnel)) Planning()->HideFTUEHintGhost();
}

// The speaker and the pointer.

void FTUEShowDialogAction::Execute(Funnel& funnel) {
    const Ptr<FunnelBlock> block = funnel.CurrentBlock();
    HoldUntil(
        funnel.Completed,
        [this, block, &funnel] {
            const Ref<FTUEController>& overlay = FTUEController::Instance();
            if (overlay && block && BlockIsRunning(funnel)) overlay->StartDialog(*block, dialog->Dialog);
        },
        [] {
            if (const Ref<FTUEController>& overlay = FTUEController::Instance()) overlay->CloseDialog();
        });
}

void FTUEHideDialogAction::Execute(Funnel&) {
    if (const Ref<FTUEController>& overlay = FTUEController::Instance()) overlay->CloseDialog();
}

void FTUEStartDragAnimationAction::Execute(Funnel&) {
    handle->StartAnimation(repeat, hideDuringInputs);
}

void FTUEEndDragAnimationAction::Execute(Funnel&) {
    handle->StopAnimation();
}

// The view, the builder and the lists.

void FTUEGoToExteriorAction::Execute(Funnel&) {
    SwitchViewTo(true);
}

void FTUEGoToInteriorAction::Execute(Funnel&) {
    SwitchViewTo(false);
}

void FTUEDeselectAllBuildable::Execute(Funnel&) {
    if (const Ref<BuildablePlacer>& placer = BuildablePlacer::Instance()) placer->UnselectAll();
}

void FTUEResetBuilderCategoriesAction::Execute(Funnel&) {
    if (const Ref<UIBuilder> builder = Ui()->Get<UIBuilder>()) builder->ResetBuilderCategoriesOnNextOpen();
}

void FTUEDontOpenBuilderAction::Execute(Funnel&) {}

void FTUEScrollToBuilderItem::Execute(Funnel&) {
    if (const Ref<UIBuilder> builder = Ui()->Get<UIBuilder>()) builder->JumpToBuildable(buildable->BuildableId());
}

void FTUEAutoScrollScrollView::Execute(Funnel&) {
    funnelComponent->ScrollToLast.Trigger();
}

void ScrollToIdAction::Execute(Funnel&) {
    funnelComponent->ScrollToId.OnNext(idToScrollTo);
}

void ScrollToPositionAction::Execute(Funnel&) {
    funnelComponent->ScrollToPosition.OnNext(positionToScrollTo);
}

// Gifts.

void FTUEGiveCurrencyReward::Execute(Funnel& funnel) {
    if (!BlockIsRunning(funnel)) return;
    currencyReward->Collect(RewardOrigin::FTUE);
    if (!showMicroMessage || !Ui()) return;
    Ui()->OpenGenericFeedbackPopup(
        ReplaceAll(Translations::Translate("FloatingText/Player/Earned"), "#EARN",
                   Utils::DisplayDollarValue(currencyReward->Amount(), AbbreviationMode::None)),
        currencyReward->GetRewardSprite());
}

void FTUEGrantAirlineRelationship::Execute(Funnel&) {
    const Ref<PlayerAirlineManager>& airlines = PlayerAirlineManager::Instance();
    if (!airlines) return;
    const Ptr<PlayerAirline> playerAirline = airlines->GetAirlinePlayerDataInCurrentAirport(*airline);
    if (playerAirline && playerAirline->IsUnlocked().Value())
        PlayerAirlineManager::AddRelationship(playerAirline, relationship, "FTUE");
}

void FTUESetTrackRecordAirlineFilter::Execute(Funnel&) {
    if (const Ref<UITrackRecord> trackRecord = Ui()->Get<UITrackRecord>()) trackRecord->SetActiveAirline(airline);
}

void FTUESkipTimeGiveFree::Execute(Funnel&) {
    // The manager keeps its own count of the free skips used: lowering only the saved one would hide the gift, and
    // the next free skip would write the old count back.
    if (const Ref<SkipTimeManager>& skips = SkipTimeManager::Instance()) return skips->GiveFreeSkips(amount);
    SkipTimeTable& table = Saved<SkipTimeTable>();
    table.UpdateSkipTimeCounterFree(table.SkipTimeCounterFree() - amount);
}

void FTUERefreshAdAction::Execute(Funnel&) {
    VelkorAdManager::Refresh(ad);
}

}  // namespace paxhaven
