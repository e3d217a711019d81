#include "planning/screen/ui_planning.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/player_contract_manager.h"
#include "app/config/settings/planning_settings.h"
#include "economy/wallet/financial_operation.h"
#include "engine/core/statics.h"
#include "engine/reactive/combine.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/controls/toggle.h"
#include "foundation/logging/logs.h"
#include "planning/screen/contracts/toggle_planning_side_panel.h"
#include "planning/screen/drag/draggable_model_handler.h"
#include "planning/screen/drag/flight_placer.h"
#include "planning/screen/holders/planning_binder.h"
#include "planning/screen/models/planning_models.h"
#include "planning/screen/rows/flights_editing_mode.h"
#include "planning/screen/rows/flights_row.h"
#include "planning/screen/rows/ramps_list.h"
#include "planning/screen/timeline/timeline_model.h"
#include "ui/feedback/messages/micro_message_ui.h"
#include "ui/framework/binding/applier.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(UIPlanning, _content, _sidePanel);

namespace {
Static<Ref<ScreenElement>> previousScreenElement;

/// How far past the present the arrival lessons ring the first flight: the lesson that follows the drop has the player
/// buy what the flight needs before it lands, as Madeira's stair truck, without which a medium-haul airliner waits at
/// its ramp, or is cancelled before it lands while the game is closed.
const TimeSpan kLessonLandingMargin = TimeSpan::FromHours(1);
}  // namespace

void UIPlanning::SetPreviousScreenElement(const Ref<ScreenElement>& element) {
    *previousScreenElement = element;
}

Ref<ScreenElement> UIPlanning::PreviousScreenElement() {
    return *previousScreenElement;
}

bool UIPlanning::HasContractSlotAvailable() const {
    const PlanningModelHolder& models = PlanningBinder::Models();
    models.Flights().ForceRefresh();
    models.Contracts().ForceRefresh();
    return models.Contracts().HasContractSlotAvailable();
}

void UIPlanning::OpenActions() {
    const bool hasFlights =
        std::ranges::any_of(PlayerContractManager::Instance().SignedContracts(),
                            [](const auto& entry) { return entry.second->Info->FlightCount() > 0; });
    // Once: a later opening of the planning is an opening like any other.
    const bool returning = static_cast<bool>(std::exchange(*previousScreenElement, {}));
    if (std::exchange(_sidePanelWanted, false) || !hasFlights || returning) {
        _sidePanel->Open();
    } else {
        _sidePanel->Close();
    }
    _content->SetActive(true);
    PlanningBinder::Instance()->StartPlacementAnimation();
}

void UIPlanning::CloseActions() {
    _sidePanel->Close();
    _content->SetActive(false);
    PlanningBinder::Instance()->EndPlacementAnimation();
}

void UIPlanning::OpenContractSidePanel() {
    if (_content->ActiveSelf()) return _sidePanel->Open();
    _sidePanelWanted = true;
}

void UIPlanning::CloseContractSidePanel() {
    _sidePanelWanted = false;
    _sidePanel->Close();
}

void UIPlanning::SetSidePanelCanClose(bool canClose) {
    _sidePanel->SetCanClose(canClose);
}

void UIPlanning::RefreshRows() const {
    for (const Ref<FlightsBinder>& row : GetComponentsInChildren<FlightsBinder>()) row->Refresh();
}

void UIPlanning::DisplayFTUEHintGhost(const Ptr<ContractInfo>& contract, float startingHour) {
    const PlanningModelHolder& models = PlanningBinder::Models();
    models.Ramps().ForceRefresh();
    const std::vector<Ptr<RampModel>>& ramps = models.Ramps().RampModels();
    if (ramps.empty()) return Logs::Planning.Error().Write("No ramp to show the tutorial's ghost on.");
    _lessonGhost = LessonGhost{.RampUid = ramps.front()->RampUid, .Contract = contract, .StartingHour = startingHour};
    RefreshRows();
}

void UIPlanning::HideFTUEHintGhost() {
    _lessonGhost.reset();
    RefreshRows();
}

void UIPlanning::ForcePlanNextFlight(float targetHour) const {
    PlanningBinder::Models().DragHandler().ForceNextFlightTime(targetHour);
}

void UIPlanning::ShowADayWithRoomForTheFirstContract() const {
    const Ref<TimelineModelHolder> timeline = GetComponent<TimelineModelHolder>();
    // Asked for as the window opens, before its holders have first read the airport.
    const PlanningModelHolder& models = PlanningBinder::Models();
    models.Flights().ForceRefresh();
    models.Contracts().ForceRefresh();
    models.Ramps().ForceRefresh();
    const std::vector<ContractModel>& contracts = models.Contracts().CurrentContractModels();
    const std::vector<Ptr<RampModel>>& ramps = models.Ramps().RampModels();
    if (!timeline || contracts.empty() || ramps.empty() || !timeline->CurrentTimeModel().Value()) return;
    const TimeModel now = *timeline->CurrentTimeModel().Value();
    const ContractModel& contract = contracts.front();
    const FlightModel flight = models.Flights().GetFromContract(contract);
    const auto fits = [&](const DateTime& landing) {
        return PlanningBinder::RampModelBinder().CanFlightByPlaced(flight.LandingAt(landing), ramps.front(), contract,
                                                                   now);
    };
    // The lesson's hand lets the card go in the middle of the line, at noon: a day whose noon has gone by, or comes
    // too soon to land, would refuse a drop made where it shows, however much room the evening has.
    const DateTime noon = now.Value.Date().AddHours(12);
    if (fits(noon)) return;
    // A contract that noon never suits is dropped wherever today has room left for it.
    if (!fits(noon.AddDays(1))) {
        const DateTime tomorrow = now.Value.Date().AddDays(1);
        constexpr int kStepMinutes = 5;
        for (DateTime landing = now.Value; landing < tomorrow; landing = landing.AddMinutes(kStepMinutes))
            if (fits(landing)) return;
    }
    timeline->SelectDay(now.Value.AddDays(1));
}

void UIPlanning::RingTheFirstLandingForTheFirstContract() {
    const Ref<TimelineModelHolder> timeline = GetComponent<TimelineModelHolder>();
    const PlanningModelHolder& models = PlanningBinder::Models();
    // A held card has left its contract: what the lesson rings stays as the finger found it.
    if (!timeline || models.DragHandler().FlightDragged().Value()) return;
    // Asked for as the window opens, before its holders have first read the airport; they follow it by themselves
    // after that, and a refresh of the contracts would make their cards anew under the lesson's ring.
    if (!_lessonGhost) {
        models.Flights().ForceRefresh();
        models.Contracts().ForceRefresh();
        models.Ramps().ForceRefresh();
    }
    const std::vector<ContractModel>& contracts = models.Contracts().CurrentContractModels();
    const std::vector<Ptr<RampModel>>& ramps = models.Ramps().RampModels();
    if (contracts.empty() || ramps.empty() || !timeline->CurrentTimeModel().Value()) return;
    const TimeModel now = *timeline->CurrentTimeModel().Value();
    const ContractModel& contract = contracts.front();
    const Ptr<ContractInfo> info = models.Contracts().RetrieveContractInfoFromContractModel(contract.Id);
    if (!info) return;
    const FlightModel flight = models.Flights().GetFromContract(contract);
    const auto fits = [&](const DateTime& landing) {
        return PlanningBinder::RampModelBinder().CanFlightByPlaced(flight.LandingAt(landing), ramps.front(), contract,
                                                                   now);
    };
    const DateTime today = now.Value.Date();
    const auto& week = timeline->CurrentTimelineModel().Value();
    const DateTime shown = week ? week->CurrentDay.Value.Date() : today;
    const DateTime earliest = now.Value + kLessonLandingMargin;
    const auto rings = [&](const DateTime& landing) { return landing >= earliest && fits(landing); };
    // Earlier landings only come nearer: a ring that still takes a drop, and leaves the margin, is still the first, and
    // stays where the player may be aiming.
    if (_lessonGhost && _lessonGhost->RampUid == ramps.front()->RampUid &&
        rings(shown.AddHours(_lessonGhost->StartingHour)))
        return;
    // A drop lands the flight whose middle is on the step nearest the finger: the ghost's middle is such a step.
    const int step = std::max(PlanningBinder::Config().StepSizeInMinutes(), 1);
    const double halfStay = flight.StayDuration.TotalMinutes() / 2;
    // As far as the planning's week tabs reach: to the Sunday of next week.
    const int lastDay = 13 - static_cast<int>(ToDayOfWeekStartingMonday(today.GetDayOfWeek()));
    std::optional<DateTime> landing;
    for (int day = 0; day <= lastDay && !landing; ++day) {
        const DateTime date = today.AddDays(day);
        for (int minutes = 0; minutes < 24 * 60 && !landing; minutes += step) {
            const DateTime there = date.AddMinutes(minutes - halfStay);
            if (there.Date() == date && rings(there)) landing = there;
        }
    }
    if (!landing) {
        if (_lessonGhost) HideFTUEHintGhost();
        return;
    }
    if (shown != landing->Date()) timeline->SelectDay(landing->Date() + now.Value.TimeOfDay());
    DisplayFTUEHintGhost(info, static_cast<float>(landing->TimeOfDay().TotalHours()));
}

/// A toggle that may be worked while the selected bool says so, or while it does not with negate.
class ToggleInteractableApplier final : public SelectorApplier<bool, Toggle> {
    REFLECTED(ToggleInteractableApplier, SelectorApplier);

    void ApplyDataOnView(const bool& value) override { View()->SetInteractable(_negate ? !value : value); }

    bool _negate = false;
};
REFLECT(ToggleInteractableApplier, _negate);

/// Tells the player why something was refused, and moves the side panel out of a drag's way.
class PlanningEventHandler final : public Behaviour {
    REFLECTED(PlanningEventHandler, Behaviour);

    void OnEnable() override {
        ShowMessages();
        const DraggableModelHandler& drag = PlanningBinder::Models().DragHandler();
        // The open panel and its handle hide the evening of the timeline: they slide out of the way as a card leaves
        // them, and come back when it goes to the right edge or is dropped. The value as the planning opens is a first
        // leaving, and a first drag out of the panel starts over it, open: the first of each changes nothing.
        const auto& over = PlanningBinder::Placer().FlightOverContractPanel();
        over.WhereTrue().Skip(1).Subscribe([this] { _sidePanel->Open(); }).AddToOnDisable(this);
        over.WhereFalse().Skip(1).Subscribe([this] { _sidePanel->Close(); }).AddToOnDisable(this);
        drag.FlightDragBegin()
            .Where([](FlightDraggingSource source) { return source == FlightDraggingSource::ContractPanel; })
            .SelectSwitch(
                [&drag] { return Merge(drag.FlightPlacementSuccess(), drag.FlightPlacementFailed()).Take(1); })
            .Subscribe([this] { _sidePanel->Open(); })
            .AddToOnDisable(this);
    }

    void ShowMessages() {
        FlightsEditingMode::AttemptFlightEditFailed()
            .Subscribe([](const FlightModel& flight) {
                UIManager::Instance()->OpenGenericFeedbackPopup(
                    LocalizedString::FromKey("Prefabs/PlanningDraggable/CannotEditFlight")
                        .Replace("#TYPE", ContractInfo::ContractTypeToString(flight.ContractType)));
            })
            .AddToOnDisable(this);
        PlanningBinder::Models()
            .Flights()
            .FlightCancellationFailed()
            .Subscribe([] {
                UIManager::Instance()->OpenGenericFeedbackPopup(
                    LocalizedString::FromKey("FloatingText/Planning/NoMoreSlotsError"));
            })
            .AddToOnDisable(this);
        PlanningBinder::Models()
            .Contracts()
            .CancellationSucceeded()
            .Subscribe([](const FinancialOperation& penalty) {
                MicroMessageUI::Instance()->DisplayMessage(
                    LocalizedString::FromKey("FinancialOperations/ContractBreak"), penalty, "SP_Icon_Contract_Broken",
                    true);
            })
            .AddToOnDisable(this);
    }

    Ref<TogglePlanningSidePanel> _sidePanel;
};
REFLECT(PlanningEventHandler, _sidePanel);

}  // namespace paxhaven
