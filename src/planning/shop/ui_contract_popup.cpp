/*
 * Fills and opens the popup that presents one contract: the airline's card, four tabbed pages and
 * a footer with the next step. Show fills the content before the popup opens, and SetContent reads
 * the relationship once and hands it to the setters that depend on it. The tabs are wired in
 * OnCreate and pick their page by position. Services, needs and conditions go through FillSlots,
 * which shows or hides existing slots, so the same widgets serve one contract after another.
 * Values are read when the content is set and are not followed afterwards.
 */
#include "planning/shop/ui_contract_popup.h"

#include <variant>

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/performance_utils.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/liveries/player_livery_manager.h"
#include "airlines/objectives/contract_objective_data.h"
#include "airlines/partnerships/airline_extensions.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/buildables/airside/buildings.h"
#include "airport/camera/player_camera.h"
#include "app/config/aircraft/haul_type.h"
#include "app/config/aircraft/service.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/airline_relationship_info.h"
#include "app/content/service_manager.h"
#include "engine/art/sprite.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/constants/colors.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/helpers/text/text_builders.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "planning/shop/contract_shop_view_models.h"
#include "planning/shop/ui_contract_service_item.h"
#include "planning/shop/ui_contract_shop.h"
#include "planning/shop/ui_contract_sign_button.h"
#include "progression/licences/licence.h"
#include "progression/licences/licence_screen_manager.h"
#include "save/tables/flight_tables.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "ui/feedback/redirections/redirection_action.h"
#include "ui/progression/licences/licence_screen_opening.h"
#include "ui/shell/ui_containers.h"
#include "ui/shell/ui_manager.h"
#include "ui/widgets/hover_label.h"

namespace paxhaven {

REFLECT(ContractChargeLine, title, perFlight, byContract);
// Reflection knows these members and GoToAdminBuilding by name, so a field or method renamed in
// the class has to be renamed here as well.
REFLECT(UIContractPopup, _airlineImage, _airlineColor, _aircraftSideviewImage, _airlineName, _contractGameId,
        _aircraftModel, _route, _relationship, _totalProfit, _randomLiveryModeSceneObject, _generalButton,
        _profitsButton, _servicesButton, _conditionsButton, _servicesHint, _conditionsHint, popupSubCanvases,
        _contractType, _regularSubtext, _timeSlot, _timeSlotTitle, _ramp, _duration, _durationHint, _totalFlights,
        _PAXPerFlight, _PAXChargePerContract, _aircraftChargePerContract, _objectivesCount, _averageWear,
        _timeSlotBackgroundSprite, _rampIconSprite, _servicesLayout, _noServices, _needsLayout, _needItems, _needText,
        _noObjectives, _serviceItems, _bigObjectiveTitles, _bigObjectiveLabels, _byContractTitle, _breakdownPenalty,
        _aircraftCharge, _bonusAircraftCharge, _PAXCharge, _bonusPAXCharge, _serviceCharge, _profit, _serviceRanking,
        _serviceCompletion, _bigServiceItems, _prerequisites, _warningServicesImage, _warningPrerequisitesImage,
        _acceptButtonText, _uiContractSignButton, _uiContractPlanButton, _uiTrackRecordButton,
        _goToAdminBuildingButtonObject, _redirectToBuilderAdminBuilding, METHOD(GoToAdminBuilding));

namespace {

using Numbers::FormatNumberWithSeparator;
using Utils::DisplayExactDollarValue;

// Serves texts with exactly one placeholder. Those with two, such as the route, or with none, such
// as the charter hint, build their LocalizedString directly.
std::string PopupText(std::string_view name, std::string placeholder, std::string value) {
    return LocalizedString::FromKey(fmt::format("Menus/ContractShop/ContractPopup/{}", name))
        .Replace(std::move(placeholder), std::move(value));
}

/// Where the airline's aircraft comes from and, when it flies on elsewhere, where it goes after this airport: the
/// aircraft's own flight tab names both cities, so the contract names them too, each for what it is.
std::string RouteText(const ContractInfo& contract) {
    // No origin gives an empty text. A missing destination, or one equal to the origin, gives the
    // origin alone, so a flight that returns to where it came from is not shown as a route between
    // two equal names.
    if (!contract.From) return "";
    if (!contract.To || contract.To == contract.From) return PopupText("From", "#CITY", contract.From->Name());
    return LocalizedString::FromKey("Menus/ContractShop/ContractPopup/Route")
        .Replace("#FROM", contract.From->Name())
        .Replace("#TO", contract.To->Name());
}

/// The share that still earns that grade from the airline.
std::string LowestShare(Ranking ranking, const Airline& airline, int relationship) {
    const auto k = static_cast<float>(AirlineExtensions::CalculateSatisfactionFactor(airline, relationship));
    // The grade's minimum is on a scale of 100 and is passed on as a fraction, so 85 becomes 0.85.
    return Numbers::ToPercentageDisplay(AirlineRelationshipInfo::GetRankingMinimumValueForRanking(k, ranking, airline) /
                                        100);
}

/// Shows a slot for each item, as far as there are slots, and hides the others.
template <class Item, class Fill>
void FillSlots(const std::vector<Ref<UIContractServiceItem>>& slots, const std::vector<Item>& items, Fill fill) {
    // Walks the slots, not the items: with three slots, one item hides the last two, and five
    // items show only the first three. Nothing reports the items that were cut, so callers put the
    // important ones first. A hidden slot keeps its old content, as fill is not run for it.
    for (std::size_t index = 0; index < slots.size(); ++index) {
        slots[index]->GetSceneObject().SetActive(index < items.size());
        if (index < items.size()) fill(*slots[index], items[index]);
    }
}

}  // namespace

void ContractChargeLine::Show(int flight, int contract) const {
    perFlight->SetText(DisplayExactDollarValue(flight));
    byContract->SetText(DisplayExactDollarValue(contract));
}

// The title's parent is taken to be the whole line, so hiding it removes the title along with the
// amounts. The line is switched back on when a later contract has an amount other than zero in
// either column.
void ContractChargeLine::ShowUnlessNothing(int flight, int contract) const {
    Show(flight, contract);
    title->GetSceneObject().Parent()->SetActive(flight != 0 || contract != 0);
}

void UIContractPopup::OnCreate() {
    UIPopup::OnCreate();
    _uiContractPlanButton->OnClick().Subscribe(&OpenPlanningWithContracts).AddTo(this);
    _uiTrackRecordButton->OnClick().Subscribe([] { UIManager::Instance()->OpenTrackRecordScreen(false); }).AddTo(this);
    // The order of the tabs must match the order of popupSubCanvases, because the running index is
    // the only link between a tab and its page.
    for (std::size_t page = 0;
         const Ref<Toggle>& tab : {_generalButton, _profitsButton, _servicesButton, _conditionsButton}) {
        // WhereTrue drops the event of the tab being switched off; without it, leaving a tab would
        // bring its own page back. The page is captured by value, so each subscription keeps its
        // own index, and AddTo ends the subscription with the popup.
        tab->OnValueChangedAsObservable().WhereTrue().Subscribe([this, page] { DisplaySubcanvas(page); }).AddTo(this);
        ++page;
    }
}

void UIContractPopup::DisplaySubcanvas(std::size_t page) {
    // Sets every canvas, so at most one stays enabled, whichever was shown before.
    for (std::size_t each = 0; each < popupSubCanvases.size(); ++each) popupSubCanvases[each]->SetEnabled(each == page);
}

void UIContractPopup::Show(const Ptr<ContractInfo>& contract) {
    SetContent(contract);
    Container()->OpenUiPopup(this);
}

void UIContractPopup::CloseActions() {
    // A contract may have been signed while the popup was open, so the shop's summary is brought
    // up to date on each close, signed or not.
    UIManager::Instance()->Get<UIContractShop>()->UpdateSignedContractsRecapText();
}

void UIContractPopup::SetContent(const Ptr<ContractInfo>& contract) {
    const int relationship = PlayerAirlineManager::Instance()->GetAirlineRelationship(*contract->GetAirline());
    // Has to come before the airline's card, whose route text reads the contract's origin and
    // destination.
    contract->RefreshDestinationIfNeeded();
    SetAirlineCard(*contract, relationship);
    SetGeneralPage(*contract);
    SetProfitsDetailsPage(*contract, relationship);
    SetServices(*contract, relationship);
    SetObjectives(*contract, relationship);
    SetPrerequisites(*contract);
    SetFooterButtons(contract);
    contract->HideToolTip();
    // Brings the popup back to its first page. Switching the toggle on raises the event that calls
    // DisplaySubcanvas(0). Without it, a popup left on the conditions page could open on that page
    // for a contract that has no conditions and whose tab is greyed.
    if (!_generalButton->IsOn()) _generalButton->SetIsOn(true);
    VelkorAnalytics::LogEvent(AirlinesContractOpenedEvent, true, false,
                              contract->GetAnalyticsParametersContractOpened());
}

void UIContractPopup::SetAirlineCard(const ContractInfo& contract, int relationship) {
    const Airline& airline = *contract.GetAirline();
    _airlineImage->SetSprite(airline.GetLogo());
    _airlineName->SetText(airline.BaseName());
    // Moves the airline's colour 40 percent of the way to white: a channel at 0.5 becomes 0.7, and
    // one at 0 becomes 0.4.
    _airlineColor->SetColor(Lerp(airline.GetColor(), Color::White(), 0.4F));
    _contractGameId->SetText(contract.GameId);
    const Ref<Sprite> picture = AircraftPictureOf(contract);
    _aircraftSideviewImage->SetSprite(picture);
    // An aircraft without a picture hides the image instead of showing an empty one, and the next
    // aircraft with a picture shows it again.
    _aircraftSideviewImage->SetEnabled(static_cast<bool>(picture));
    _aircraftModel->SetText(contract.GetAircraftModel()->Name());
    _route->SetText(RouteText(contract));
    _randomLiveryModeSceneObject->SetActive(PlayerLiveryManager::Instance().IsAircraftAirlineRandom(
        {.AirlineId = airline.Id(), .AircraftId = contract.GetAircraftModel()->Id()}));
    _relationship->SetText(FormatNumberWithSeparator(relationship));
    _totalProfit->SetText(DisplayExactDollarValue(contract.GetTotalProfitRounded()));
}

void UIContractPopup::SetGeneralPage(const ContractInfo& contract) {
    const bool isRegular = contract.ContractIsRegular();
    const int days = contract.RegularContractDurationInDays();
    const int flights = contract.GetTotalFlightCount();
    _contractType->SetText(ContractInfo::ContractTypeToString(contract.GetContractType()));
    // Whole-number division drops the remainder, so 10 flights over 4 days read as 2 a day. The
    // test for zero days keeps the division from failing.
    _regularSubtext->SetText(
        isRegular ? PopupText("FlightsPerDay", "#FLIGHTSPERDAY", std::to_string(days == 0 ? 0 : flights / days)) : "");
    _totalFlights->SetText(FlightCountOf(contract));
    const std::string duration = isRegular ? std::to_string(days) : "-";
    _duration->SetText(PopupText("Duration", "#DURATION", duration));
    // A charter flies on no run of days: a line of days with a dash would read as a term left blank, so it goes, and
    // the hint under the mouse says why.
    _duration->GetSceneObject().SetActive(isRegular);
    _durationHint->SetText(isRegular
                               ? PopupText("DurationHint", "#DURATION", duration)
                               : LocalizedString::FromKey("Menus/ContractShop/ContractPopup/CharterDurationHint"));

    const SlotTime slot = contract.GetSlotTime();
    _timeSlotBackgroundSprite->SetColor(UserInterfaceUtils::GetTimeSlotColor(slot));
    _timeSlot->SetText(Translations::Translate(fmt::format("Time/{}", ToString(slot))));
    // The slot that covers all times has no hours of its own to show, so its title is left empty.
    _timeSlotTitle->SetText(slot == SlotTime::ALL ? "" : StateOfTheDayMethods::GetHours(slot));

    const HaulType haul = contract.GetHaulType();
    _rampIconSprite->SetSprite(HaulTypeExtensions::GetIcon(haul));
    // White leaves the icon's own colours as they are; the negative colour marks a haul type whose
    // licence is missing.
    _rampIconSprite->SetColor(LicenseUtils::HasHaulLicence(haul) ? Color::White() : Colors::NegativeValue);
    _ramp->SetText(PopupText("Ramp", "#RAMP", HaulTypeExtensions::ToLocalizedString(haul)));

    _PAXPerFlight->SetText(FormatNumberWithSeparator(contract.GetAircraftModel()->Pax()));
    _PAXChargePerContract->SetText(
        PopupText("PAXCharge", "#CHARGE", Utils::DisplayDollarValue(contract.PaymentPerPax())));
    _aircraftChargePerContract->SetText(
        PopupText("AircraftCharge", "#CHARGE", DisplayExactDollarValue(contract.PaymentPerTakeOff())));
}

void UIContractPopup::SetProfitsDetailsPage(const ContractInfo& contract, int relationship) {
    const int flights = contract.GetTotalFlightCount();
    const int seats = contract.GetAircraftModel()->Pax();
    const int takeOff = contract.PaymentPerTakeOff();
    const int services = contract.GetServiceChargePerFlight();
    // Each flight is paid its own rounded amount, so the contract's column is the sum of what the flights are paid, as
    // it is earned, and each line adds up across its row.
    const int paxPerFlight = RoundToInt(contract.PaymentPerPax() * seats);
    // Continuing with 500 for the take-off and 200 for services, a flight earns 2,181 and ten earn
    // 21,810, the same as 14,810 plus 5,000 plus 2,000.
    const int perFlight = paxPerFlight + takeOff + services;

    _byContractTitle->SetText(PopupText("ByContract", "#FLIGHTS", std::to_string(flights)));
    // Show writes only the two amounts, so titles that carry a number are set here.
    _PAXCharge.title->SetText(PopupText("PAXChargePerPAX", "#PAX", std::to_string(seats)));
    _bonusPAXCharge.title->SetText(PopupText("BonusPAXCharge", "#PAX", std::to_string(seats)));
    _aircraftCharge.Show(takeOff, takeOff * flights);
    _PAXCharge.Show(paxPerFlight, paxPerFlight * flights);
    // No contract pays a bonus yet, and one that asks for no service charges none: those lines are left out, so the
    // lines shown add up to the total under them.
    _bonusAircraftCharge.ShowUnlessNothing(0, 0);
    _bonusPAXCharge.ShowUnlessNothing(0, 0);
    _serviceCharge.ShowUnlessNothing(services, services * flights);
    _profit.Show(perFlight, perFlight * flights);

    // The penalty is a share of the signing payment plus the take-off payment for each flight of
    // the contract, not only those still to fly. A factor of 0.5, a signing payment of 10,000 and
    // 20 flights at 300 give 5,000 plus 6,000, shown as -11,000. Passenger and service payments do
    // not enter into it.
    const double penaltyFactor = AirlineExtensions::CalculatePenaltyFactor(*contract.GetAirline(), relationship);
    _breakdownPenalty->SetText(
        DisplayExactDollarValue(-RoundToInt(penaltyFactor * contract.PaymentAtContractSigning() + flights * takeOff)));
}

void UIContractPopup::SetServices(const ContractInfo& contract, int relationship) {
    const auto fill = [&](UIContractServiceItem& slot, const std::string& id) {
        const Ref<Service> service = ServiceManager::Instance()->Get(id);
        // An id that leads to no service still has an active slot, so the slot is blanked rather
        // than left with what an earlier contract put there.
        if (!service) return slot.SetService({}, {}, {}, false, false);
        slot.SetService(service->GetIcon(), service->GetServiceName(),
                        service->GetRequirementText(*contract.GetAircraftModel(), relationship),
                        ServiceExtensions::IsAvailable(service), service->HasWarning());
    };
    // The same ids fill the small slots of the general page and the big ones of the services page,
    // each list cut to its own number of slots.
    FillSlots(_serviceItems, contract.NecessaryServicesIds(), fill);
    FillSlots(_bigServiceItems, contract.NecessaryServicesIds(), fill);
    // The tab and its hint are opposites: the hint is enabled exactly when the tab is greyed. The
    // warning image below depends on something else, whether the services are available.
    _servicesButton->SetInteractable(contract.HasServices());
    _servicesHint->SetEnabled(!contract.HasServices());
    _servicesLayout->SetActive(contract.HasServices());
    _noServices->SetActive(!contract.HasServices());
    _warningServicesImage->SetEnabled(!contract.AreServicesAvailable());

    std::vector<RequiredPrerequisite> needs = contract_shop::CardPrerequisites(contract);
    // False sorts before true, so unmet needs come first and are the last to be cut when there are
    // more needs than slots. Equal ones keep their order.
    std::ranges::stable_sort(needs, {}, &RequiredPrerequisite::IsPrerequisiteFilled);
    FillSlots(_needItems, needs, [](UIContractServiceItem& slot, const RequiredPrerequisite& required) {
        slot.SetService(required.Prerequisite->GetIcon(), required.GetDescription(), {},
                        required.IsPrerequisiteFilled(), false);
    });
    _needsLayout->SetActive(!needs.empty());
    // One label can name only one need, so with none or several it is hidden and emptied. The size
    // test also guards front(), which must not be called on an empty vector.
    _needText->GetSceneObject().SetActive(needs.size() == 1);
    _needText->SetText(needs.size() == 1 ? needs.front().GetDescription() : "");

    const Ranking ranking = PerformanceUtils::GetMinimumRequiredServiceRanking(relationship);
    _serviceRanking->SetText(RankingExtensions::Convert(ranking));
    // Uses the ranking shown just above, so the grade and the share needed to earn it always
    // belong together.
    _serviceCompletion->SetText(
        PopupText("CompletionRequired", "#VALUE", LowestShare(ranking, *contract.GetAirline(), relationship)));
}

void UIContractPopup::SetObjectives(const ContractInfo& contract, int relationship) {
    const Ranking comfort = PerformanceUtils::GetMinimumRequiredComfortRanking(relationship);
    // The wear figure is the lowest share that still earns the required comfort ranking at this
    // relationship.
    _averageWear->SetText(
        PopupText("AverageWear", "#WEAR", LowestShare(comfort, *contract.GetAirline(), relationship)));

    const auto objectives = contract.Objectives();
    // Counts all objectives, even when there are more of them than lines to show them.
    _objectivesCount->SetText(std::to_string(objectives.size()));
    _noObjectives->SetActive(objectives.empty());
    // Walks the lines rather than the objectives, so lines left over from a longer contract are
    // emptied and hidden.
    for (std::size_t line = 0; line < _bigObjectiveLabels.size(); ++line) {
        const bool isUsed = line < objectives.size();
        _bigObjectiveLabels[line]->GetSceneObject().Parent()->SetActive(isUsed);
        _bigObjectiveLabels[line]->SetText(isUsed ? objectives[line]->DescriptionFor(contract) : "");
        // Runs for unused lines too, so there must be at least as many titles as labels; at()
        // throws if there are fewer.
        _bigObjectiveTitles.at(line)->SetText(isUsed ? objectives[line]->Title() : "");
    }
}

void UIContractPopup::SetPrerequisites(const ContractInfo& contract) {
    std::vector<RequiredPrerequisite> prerequisites = contract_shop::ListedPrerequisites(contract);
    std::ranges::stable_sort(prerequisites, {}, &RequiredPrerequisite::IsPrerequisiteFilled);
    // After the airline's own, each licence that the airport lacks for it: the sign button names only the first.
    const std::vector<Ptr<LicenceScreenLicence>> licences = UIContractSignButton::MissingLicences(contract, false);
    using Condition = std::variant<Ptr<LicenceScreenLicence>, RequiredPrerequisite>;
    // The variant lets two kinds of condition share one row of slots. Licences go last, so they
    // are the first to be cut when the slots run out.
    std::vector<Condition> conditions(prerequisites.begin(), prerequisites.end());
    conditions.insert(conditions.end(), licences.begin(), licences.end());
    _conditionsButton->SetInteractable(!conditions.empty());
    _conditionsHint->SetEnabled(conditions.empty());
    // Looks at the full lists, so a condition that found no slot still raises the warning. The
    // licence list holds only missing ones, so its not being empty is enough, and all_of is true
    // for no prerequisites.
    _warningPrerequisitesImage->SetEnabled(
        !licences.empty() || !std::ranges::all_of(prerequisites, &RequiredPrerequisite::IsPrerequisiteFilled));
    FillSlots(_prerequisites, conditions, [this](UIContractServiceItem& slot, const Condition& condition) {
        if (const auto* licence = std::get_if<Ptr<LicenceScreenLicence>>(&condition)) {
            const LicenceScreenLicenceData& data = *(*licence)->LicenceData();
            // A service licence shows its service's icon; a haul licence, or one whose service
            // cannot be found, shows that of the haul type.
            const Ref<Sprite> icon = data.IsService() && data.GetService()
                                         ? data.GetService()->GetIcon()
                                         : HaulTypeExtensions::GetIcon(data.GetHaulType());
            // Shown as unmet with a warning without a further test, since only missing licences
            // reach this branch.
            slot.SetService(icon, Translations::Translate(data.Title()), {}, false, true);
            // As each condition of a licence leads to where it is met, a licence that the contract waits for leads
            // to its own conditions.
            const std::string label = ReplaceAll(Translations::Translate("Menus/LicenceScreen/Tooltip/GoTo"), "#VALUE",
                                                 Translations::Translate("Config/Licences/Conditions/Licences"));
            // Copies the haul type, because the click comes long after the reference to the
            // licence's data has gone out of scope.
            return slot.SetGoTo(label, [this, haul = data.GetHaulType()] {
                Close();
                OpenLicenceScreenOn(haul);
            });
        }
        const RequiredPrerequisite& required = std::get<RequiredPrerequisite>(condition);
        const bool isMet = required.IsPrerequisiteFilled();
        slot.SetService(required.Prerequisite->GetIcon(), required.GetDescription(), {}, isMet, !isMet);
        const Ref<RedirectionAction>& redirection = required.Prerequisite->Redirection();
        // Slots are reused, so a met condition, or one with nowhere to lead, has to clear the link
        // that an earlier contract may have left.
        if (isMet || !redirection) return slot.SetGoTo({}, {});
        // One that the airport lacks leads to where it is met, as the same condition of a licence does.
        const std::string label = ReplaceAll(
            Translations::Translate("Menus/LicenceScreen/Tooltip/GoTo"), "#VALUE",
            Translations::Translate(redirection->TargetNameKey(required.Prerequisite->RedirectionButtonTarget())));
        // Captures its own Ref to the redirection, so the link does not depend on the condition
        // list, which is gone by the time of the click. Closing first keeps the popup from
        // covering the target.
        slot.SetGoTo(label, [this, redirection] {
            Close();
            redirection->Execute();
        });
    });
}

void UIContractPopup::SetFooterButtons(const Ptr<ContractInfo>& contract) {
    const PlayerContractManager& contracts = PlayerContractManager::Instance();
    const bool isSigned = static_cast<bool>(contracts.GetContractSaveById(contract->Id()));
    const bool isFull = contracts.SignedActiveContractsAmount() >= contracts.SignedContractsLimit();
    // The flight table is searched only for a signed contract, so hasFlights implies isSigned and
    // the track record button needs no second test.
    const bool hasFlights =
        isSigned && Saved<FlightTable>().CountFlightsFromSave({.ContractIds = {contract->Id()}}) > 0;

    // Exactly one of the four is active. An unsigned contract leads to the admin building when the
    // limit is reached, say 5 of 5, and to signing otherwise; a signed one leads to planning until
    // it has a flight, and to the track record from then on.
    _goToAdminBuildingButtonObject->SetActive(!isSigned && isFull);
    _uiContractSignButton->GetSceneObject().SetActive(!isSigned && !isFull);
    _uiContractPlanButton->GetSceneObject().SetActive(isSigned && !hasFlights);
    _uiTrackRecordButton->GetSceneObject().SetActive(hasFlights);

    _uiContractSignButton->SetContract(contract);
    _acceptButtonText->SetText(LocalizedString::FromKey("Prefabs/ContractsItem/Sign")
                                   .Replace("#PAYMENT", DisplayExactDollarValue(contract->PaymentAtContractSigning())));
}

void UIContractPopup::GoToAdminBuilding() {
    Close();
    // Also when the camera moves: the shop would hide the building.
    UIManager::Instance()->QuitScreenToHomepage();
    const auto& buildings = GameEngine::BuildableManager().All<AdministrativeBuilding>();
    // With no administrative building the player is sent to build one; otherwise the camera goes
    // to the first in the collection, however many there are.
    if (buildings.IsEmpty()) return _redirectToBuilderAdminBuilding->Execute();
    PlayerCamera::Instance()->MoveToBuildable(buildings[0]->GetTransform().Position(), false);
}

}  // namespace paxhaven
