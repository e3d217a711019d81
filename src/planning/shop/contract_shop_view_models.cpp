/*
 * Turns a contract of the shop's list into the view model of its row. The state chooses the row
 * type: an offer gets prices, time slot and requirement icons, while signed contracts share a
 * smaller row with a second action for the details. NewRow fills what they have in common,
 * NewSignedRow adds the details action, and the factory fills in the rest. The helpers for texts
 * and pictures are free functions, open to other screens too.
 */
#include "planning/shop/contract_shop_view_models.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/flights/flight.h"
#include "airlines/liveries/livery.h"
#include "airlines/liveries/player_livery_manager.h"
#include "app/config/airlines/airline.h"
#include "app/config/config_images.h"
#include "app/content/service_manager.h"
#include "engine/art/sprite.h"
#include "engine/locale/translations.h"
#include "foundation/helpers/text/text_builders.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "foundation/logging/logs.h"
#include "planning/screen/ui_planning.h"
#include "planning/shop/ui_contract_popup.h"
#include "progression/licences/licence_screen_manager.h"
#include "simulation/core/simulation_engine_data.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(ContractShopViewModelFactory, _maxRequirementsDisplayed, _availableRequirementBackgroundColor,
        _unavailableRequirementBackgroundColor, _deprecatedServicesToIgnore);

namespace {

using contract_shop::ContractModel;

Action GetOpenContractDetailsAction(const Ptr<ContractInfo>& contract) {
    return [contract] { UIManager::Instance()->Get<UIContractPopup>()->Show(contract); };
}

Static<Action> openTrackRecord;

/// One action for every row, so that a row built again equals the one it replaces.
Action GetOpenTrackRecordAction() {
    // Created at the first call and handed out from then on; a new lambda for each row would make
    // equal rows look different.
    if (!*openTrackRecord) *openTrackRecord = [] { UIManager::Instance()->OpenTrackRecordScreen(false); };
    return *openTrackRecord;
}

// Expects a contract with an airline and an aircraft model, since it reads both without a check.
template <class Row>
Row NewRow(const ContractModel& model, Action action) {
    const ContractInfo& contract = *model.Info;
    Row row;
    row.ContractId = contract.Id();
    row.GameId = contract.GameId;
    row.State = model.State;
    row.Title = contract.GetAirline()->BaseName();
    row.CompanySprite = contract.GetAirline()->GetLogo();
    row.AircraftModelName = contract.GetAircraftModel()->Name();
    row.Image = AircraftPictureOf(contract);
    // The qualified name is needed because a signed row inherits two members called Action, one
    // from each button interface, and the plain name would be ambiguous there.
    row.IItemButtonAction::Action = std::move(action);
    return row;
}

// The row's main action varies with the state, while the details button opens the contract's popup
// in every signed state.
template <class Row>
Row NewSignedRow(const ContractModel& model, Action action) {
    Row row = NewRow<Row>(model, std::move(action));
    row.IContractDetailsButtonAction::Action = GetOpenContractDetailsAction(model.Info);
    return row;
}

}  // namespace

// Looks the livery up by airline and aircraft, without a flight. Where none is found the picture
// is null, and callers must accept that.
Ref<Sprite> AircraftPictureOf(const ContractInfo& contract) {
    const Ref<Livery> livery = PlayerLiveryManager::Instance().GetLiveryWithoutFlight(
        {.AirlineId = contract.GetAirline()->Id(), .AircraftId = contract.GetAircraftModel()->Id()});
    return livery ? livery->Sprite3D() : nullptr;
}

void OpenPlanningWithContracts() {
    const Ref<UIPlanning> planning = UIManager::Instance()->Get<UIPlanning>();
    // The planning is displayed before its side panel is opened.
    planning->Display(false);
    planning->OpenContractSidePanel();
}

LocalizedString PlannedStateOf(const ContractInfo& contract) {
    const int flights = contract.GetTotalFlightCount();
    // Counts by contract id over the whole flight list, so each call costs a pass through all
    // flights.
    const auto planned = static_cast<int>(
        std::ranges::count_if(SimulationEngineData::Instance().FlightList,
                              [&](const Ptr<IFlight>& flight) { return flight->GetContractId() == contract.Id(); }));
    // At least as many as the total reads as planned, so a contract without flights does too. With
    // 2 of 4 placed, the text below gets both numbers.
    if (planned >= flights) return LocalizedString::FromKey("Menus/ContractShop/State/Planned");
    return LocalizedString::FromKey("Menus/ContractShop/State/PartlyPlanned")
        .Replace("#PLANNED", std::to_string(planned))
        .Replace("#FLIGHTS", std::to_string(flights));
}

std::string FlightCountOf(const ContractInfo& contract) {
    const int flights = contract.GetTotalFlightCount();
    // Only exactly 1 takes the singular text; 0 uses the plural one.
    return LocalizedString::FromKey(flights == 1 ? "Menus/ContractShop/OneFlight" : "Menus/ContractShop/Flights")
        .Replace("#FLIGHTS", std::to_string(flights));
}

AnyModel ContractShopViewModelFactory::GetViewModel(const ContractModel& model) const {
    // A contract that is ready to plan leads to the planning; planned, cancelled and completed
    // ones lead to the track record. A new state needs a case here, or its row ends in the
    // exception below.
    switch (model.State) {
        case ContractState::Signable: return GetSignableContractViewModel(model);
        case ContractState::ReadyToPlan:
            return NewSignedRow<ReadyToPlanContractViewModel>(model, &OpenPlanningWithContracts);
        case ContractState::Planned: {
            auto row = NewSignedRow<PlannedContractViewModel>(model, GetOpenTrackRecordAction());
            row.Label = PlannedStateOf(*model.Info);
            return row;
        }
        case ContractState::Cancelled:
            return NewSignedRow<CancelledContractViewModel>(model, GetOpenTrackRecordAction());
        case ContractState::Completed:
            return NewSignedRow<CompletedContractViewModel>(model, GetOpenTrackRecordAction());
    }
    throw std::out_of_range("A contract's state has no row");
}

AnyModel ContractShopViewModelFactory::GetSignableContractViewModel(const ContractModel& model) const {
    const ContractInfo& contract = *model.Info;
    // The row's own action already opens the details, so an offer has no separate details action.
    auto row = NewRow<SignableContractViewModel>(model, GetOpenContractDetailsAction(model.Info));
    row.RewardLabel = Utils::DisplayExactDollarValue(model.TotalProfitRounded);
    row.TimeSlotLabel = Translations::Translate(fmt::format("Time/{}", ToString(contract.GetSlotTime())));
    // A contract open to all slots has no hours to name, and the text stays empty.
    if (contract.GetSlotTime() != SlotTime::ALL)
        row.TimeSlotHours = StateOfTheDayMethods::GetHours(contract.GetSlotTime());
    row.TimeSlotColor = UserInterfaceUtils::GetTimeSlotColor(contract.GetSlotTime());
    row.AircraftTypeSprite = HaulTypeExtensions::GetIcon(contract.GetHaulType());
    row.IsNewAircraft = contract.IsNewModel();
    row.FlightTypeLabel = ContractInfo::ContractTypeToString(contract.GetContractType());
    row.FlightCountLabel = FlightCountOf(contract);
    row.Requirements = GetRequiredServiceViewModelList(contract);
    return row;
}

bool ContractShopViewModelFactory::IsLicensed(const std::string& serviceId) const {
    // A lost licence no longer offers its service: signing waits for it as for one never obtained.
    if (const auto licence = LicenceScreenManager::Instance()->FindServiceLicence(serviceId))
        return licence->IsObtained();

    // Being on this list only softens the log entry from an error to a warning. Either way the
    // service counts as unavailable, because no licence for it can be obtained.
    if (std::ranges::count(_deprecatedServicesToIgnore, serviceId) > 0) {
        Logs::Contracts.Warning().Write(
            "Missing SH licence for service {} (The service is deprecated, this is from an old save).", serviceId);
    } else {
        Logs::Contracts.Error().Write("Missing SH licence for service {}.", serviceId);
    }
    return false;
}

std::vector<ContractShopViewModelFactory::Requirement> ContractShopViewModelFactory::GetAllRequirementList(
    const ContractInfo& contract) const {
    // Services go in before prerequisites, and the stable sort of the caller keeps that order
    // among equals. An unknown service stays in with a null icon, so that the number of
    // requirements remains right.
    std::vector<Requirement> all;
    for (const std::string& id : contract.NecessaryServicesIds()) {
        const Ref<Service> service = ServiceManager::Instance()->Get(id);
        all.push_back({service ? service->GetIcon() : nullptr, IsLicensed(id)});
    }
    for (const RequiredPrerequisite& required : contract_shop::CardPrerequisites(contract))
        all.push_back({required.Prerequisite->GetIcon(), required.IsPrerequisiteFilled()});
    return all;
}

std::vector<RequirementViewModel> ContractShopViewModelFactory::GetRequiredServiceViewModelList(
    const ContractInfo& contract) const {
    std::vector<Requirement> all = GetAllRequirementList(contract);
    // False sorts before true, which brings the missing requirements to the front.
    std::ranges::stable_sort(all, {}, &Requirement::isAvailable);
    // With a limit of 4 and six requirements of which two are missing, the two missing and two
    // available ones stay, and the fourth gets the icon that stands for itself and the two cut
    // off. If five were missing, that fourth would be a missing one. The limit must be at least 1,
    // as back() needs an element.
    if (std::ssize(all) > _maxRequirementsDisplayed) {
        // In this order, the last one kept is available exactly when all that it stands for are.
        all.resize(_maxRequirementsDisplayed);
        all.back().icon = UiIconNamed(MoreServicesIcon);
    }
    std::vector<RequirementViewModel> shown;
    // Availability leaves the factory only as a background colour; the views do not see the flag
    // itself.
    for (const auto& [icon, isAvailable] : all)
        shown.push_back(
            {icon, isAvailable ? _availableRequirementBackgroundColor : _unavailableRequirementBackgroundColor});
    return shown;
}

}  // namespace paxhaven
