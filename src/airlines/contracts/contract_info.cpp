/*
 * Holds the terms of one airline offer, works out what it pays and converts it to and from its
 * save row. The static price methods turn an aircraft model, a relationship and the generation
 * settings into amounts; GetServiceChargePerFlight adds up those whose service the contract needs,
 * and GetTotalProfitRounded builds on that sum. The stored payments stay as they were set, while
 * service charges follow the airline's present relationship. The route is not saved, so
 * RefreshDestinationIfNeeded has to run before From and To are read on a loaded contract.
 */
#include "airlines/contracts/contract_info.h"

#include "airlines/contracts/airline_standing.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/generation/contract_generation.h"
#include "airlines/generation/contract_generation_config.h"
#include "airlines/objectives/contract_objective_data.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/airline_relationship_info.h"
#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/content/service_manager.h"
#include "app/startup/airport.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "foundation/constants/service_ids.h"
#include "save/tables/contract_tables.h"

namespace paxhaven {

REFLECT(ContractGoal, ObjectiveId, Goal);
// GameId, From, To and _showToolTip are not in this list. The airline and the aircraft model are
// optional here, but methods such as GetHaulType and Save dereference them, so both must be set
// before those are called.
REFLECT(ContractInfo, _id, OPTIONAL(_airline), _difficulty, OPTIONAL(_aircraftModel), _paymentPerTakeOff,
        _paymentPerPax, _paymentAtContractSigning, _contractType, _objectives, _slotTime, _necessaryServicesIds,
        _contractPrerequisites, _flightCount, _duration, _isNewModel);

namespace {

// Rounds to the nearest hundred by rounding the number of hundreds: 1260 becomes 12.6, then 13,
// then 1300. Amounts well under 50 come out as 0.
int RoundToHundreds(double amount) {
    return RoundToInt(amount / 100) * 100;
}

// A negative relationship pays the same as 0, so a bad standing never pushes a reward below the
// model's minimum. The clamp needs a highest relationship of at least 0.
int PaidRelationship(int relationship) {
    return std::clamp(relationship, 0, PlayerAirlineManager::RelationshipInfo().MaxRelationship());
}

// At least 1, because the reward formulas divide by it and equal limits would otherwise give 0.
int RelationshipSpan() {
    const AirlineRelationshipInfo& info = PlayerAirlineManager::RelationshipInfo();
    return std::max(info.MaxRelationship() - info.MinRelationship(), 1);
}

}  // namespace

HaulType ContractInfo::GetHaulType() const {
    return _aircraftModel->AircraftType()->GetHaulType();
}

// Counts every seat of every flight as taken, so it is an upper limit and not a forecast.
int ContractInfo::GetTotalPotentialPax() const {
    return GetTotalFlightCount() * _aircraftModel->Pax();
}

int ContractInfo::GetServiceChargePerFlight() const {
    const AircraftModel& model = *_aircraftModel;
    const ContractGenerationConfig& config = ContractGeneration::Config();
    // Read at each call and not stored, so the same contract can give another sum once the
    // airline's relationship has changed. Fuel and catering are the two prices that depend on it.
    const int relationship = AirlineStanding::Of(*_airline).Relationship;
    int services = 0;
    if (HasService(ServiceIds::CateringServiceId)) services += GetCateringPricePerFlight(model, relationship, config);
    if (HasService(ServiceIds::FuelServiceId)) services += GetFuelPricePerFlight(model, relationship, config);
    if (HasService(ServiceIds::InspectionServiceId)) services += GetInspectionPricePerFlight(model);
    if (HasService(ServiceIds::LuggageServiceId)) services += GetLuggagePricePerFlight(config);
    if (HasService(ServiceIds::CabinCleaningServiceId)) services += GetCabinCleaningPricePerFlight(model);
    return services;
}

// With 100 seats at 2.5 each, 500 per take-off and 250 for services, a flight brings 1000, and 14
// flights bring 14000. The division by 100 comes before the conversion to a whole number, which is
// what leaves a multiple of 100.
int ContractInfo::GetTotalProfitRounded() const {
    const double perFlight = _paymentPerPax * _aircraftModel->Pax() + _paymentPerTakeOff + GetServiceChargePerFlight();
    return ToInt(perFlight * GetTotalFlightCount() / 100) * 100;
}

bool ContractInfo::HasService(std::string_view serviceId) const {
    return std::ranges::find(_necessaryServicesIds, serviceId) != _necessaryServicesIds.end();
}

// Resolves the type to a service first, since the contract stores ids. A type for which the
// manager has no service counts as not needed.
bool ContractInfo::HasService(ServiceType type) const {
    const Ref<Service> service = ServiceManager::Instance()->Get(type);
    return service && HasService(service->Id());
}

// A contract that needs no services passes, as all_of is true for an empty list.
bool ContractInfo::AreServicesAvailable() const {
    const ServiceManager& services = *ServiceManager::Instance();
    return std::ranges::all_of(_necessaryServicesIds,
                               [&](const std::string& id) { return services.IsAvailable(services.Get(id)); });
}

bool ContractInfo::CanHaveService(const AirlineServiceUnlockValue& unlock, int relationship, int playerLevel) {
    // From the forced level on, the relationship no longer matters; a forced level of 0 or less
    // turns this shortcut off. With a minimum relationship of 40, a minimum level of 5 and a
    // forced level of 12, a level 12 player passes at relationship 0, but a level 8 player needs
    // 40.
    if (unlock.ForcedLevel() > 0 && playerLevel >= unlock.ForcedLevel()) return true;
    return relationship >= unlock.MinRelationship() && playerLevel >= unlock.MinLevel();
}

// Asks each prerequisite again at every call, and is true when there are none.
bool ContractInfo::ArePrerequisitesFilled() const {
    return std::ranges::all_of(_contractPrerequisites, &RequiredPrerequisite::IsPrerequisiteFilled);
}

std::vector<Ref<const ContractObjectiveData>> ContractInfo::Objectives() const {
    std::vector<Ref<const ContractObjectiveData>> objectives;
    for (const auto& [id, goal] : _objectives) {
        // A skipped goal makes the result shorter than Goals(), so positions in the two lists must
        // not be paired up.
        if (const auto objective = FindById(GameData::Get().AllContractObjectives, id))
            objectives.push_back(objective->WithVariable(goal));
    }
    return objectives;
}

void ContractInfo::HideToolTip() {
    // Stops a second call from writing the save again when the tooltip is already hidden.
    if (!_showToolTip.Value()) return;
    _showToolTip.SetValue(false);
    Saved<ContractTables>().UpdateToolTip(_id, false);
}

void ContractInfo::RefreshDestinationIfNeeded() {
    // Both ends must be there to keep the route; if either is missing, both are replaced together
    // so that they come from one choice.
    if (From && To) return;
    const FlightDestinations all = _airline->DestinationTableByHaulType().at(GetHaulType());
    FlightDestinations near;
    std::ranges::copy_if(all, std::back_inserter(near), [](const Ref<FlightDestination>& destination) {
        return FlightDestinationExtensions::IsInRange(*Airport::Current()->Location(), *destination,
                                                      ContractManager::Settings().DestinationResolutionDistance());
    });
    // A route has two ends, so fewer than two destinations in range cannot supply one, and the
    // airline's whole list for this haul type is used instead. One near destination out of ten
    // therefore means choosing among all ten.
    const FlightDestinationData route =
        FlightDestinationConfigHolder::Instance()->Config()->GetFlightDestination(_id, near.size() < 2 ? all : near);
    From = route.OriginDestination();
    To = route.EndingDestination();
}

std::string ContractInfo::ToString() const {
    // The namespace has to be spelled out, because inside the class the member ToString hides the
    // free functions of that name.
    return fmt::format("{} {} {}", _id, paxhaven::ToString(_contractType), paxhaven::ToString(_slotTime));
}

std::string ContractInfo::ContractTypeToString(ContractType type) {
    // Other types give an empty text, so no translation is looked up for them.
    if (type != ContractType::Charter && type != ContractType::Regular) return "";
    return Translations::Translate("BaseTranslation/" + paxhaven::ToString(type));
}

// With limits of -50 and 100, a relationship of 25 gives 75 / 150 = 0.5. Unlike PaidRelationship,
// this keeps negative values apart, so they still affect fuel and catering prices.
float ContractInfo::GetRelationshipLerp(int relationship) {
    const AirlineRelationshipInfo& info = PlayerAirlineManager::RelationshipInfo();
    return InverseLerp(static_cast<float>(info.MinRelationship()), static_cast<float>(info.MaxRelationship()),
                       static_cast<float>(relationship));
}

double ContractInfo::GetPAXReward(const AircraftModel& model, int relationship, double airlineFactor,
                                  double contractTypeFactor, double slotTimeFactor) {
    // The casts to float keep the fraction, which a division of the two whole numbers would drop.
    // With rewards from 2 to 4, a relationship of 50 and a span of 100, the base is 3.
    const float base = model.MinRewardPerPax() + (model.MaxRewardPerPax() - model.MinRewardPerPax()) *
                                                     static_cast<float>(PaidRelationship(relationship)) /
                                                     static_cast<float>(RelationshipSpan());
    // Cuts and does not round, so the factors never raise the payment to the next tenth: 3 times
    // 1.25 is 3.75, which becomes 37.5, then 37, then 3.7.
    return std::trunc(static_cast<double>(base) * airlineFactor * contractTypeFactor * slotTimeFactor * 10) / 10;
}

int ContractInfo::GetFlightReward(const AircraftModel& model, int relationship, double airlineFactor,
                                  double contractTypeFactor, double slotTimeFactor) {
    // Multiplying before dividing matters, since 33 / 100 alone is 0 in whole numbers. Rewards
    // from 500 to 1000 at 33 of 100 give 500 + 165 = 665; a combined factor of 1.2 makes that 798,
    // paid as 800.
    const int base = model.MinRewardPerTakeOff() + (model.MaxRewardPerTakeOff() - model.MinRewardPerTakeOff()) *
                                                       PaidRelationship(relationship) / RelationshipSpan();
    return RoundToHundreds(base * airlineFactor * contractTypeFactor * slotTimeFactor);
}

int ContractInfo::GetPaymentAtContractSigning(int totalFlights, const AircraftModel& model, int paymentPerTakeOff,
                                              double paymentPerPax, double airlineFactor, double contractTypeFactor) {
    return RoundToHundreds((model.Pax() * paymentPerPax + paymentPerTakeOff) * totalFlights * airlineFactor *
                           contractTypeFactor);
}

int ContractInfo::GetFuelPricePerFlight(const AircraftModel& model, int relationship,
                                        const ContractGenerationConfig& config) {
    const FactorRange factors = config.RefuelFactors(model.AircraftType()->GetHaulType());
    // The amount of fuel is rounded to whole units before it is priced, so part of a unit is never
    // charged. The final price is rounded once more: 40 units at 3 per drop with a price factor of
    // 1.5 cost 180.
    const int units = RoundToInt(factors.Of(model.FuelCapacity(), GetRelationshipLerp(relationship)));
    return RoundToInt(static_cast<float>(units * FuelService::FuelPricePerDrop()) *
                      static_cast<float>(config.RefuelPriceFactor()));
}

int ContractInfo::GetCateringPricePerFlight(const AircraftModel& model, int relationship,
                                            const ContractGenerationConfig& config) {
    // Rounds only the finished price, so part meals still count: a quarter of a meal for each of
    // 90 seats is 22.5 meals, which at 10 each bring 225.
    return RoundToInt(config.MealsPerPax(GetRelationshipLerp(relationship)) * static_cast<float>(model.Pax()) *
                      static_cast<float>(config.MealSellPrice()));
}

int ContractInfo::GetInspectionPricePerFlight(const AircraftModel& model) {
    return model.AircraftType()->InspectionPrice();
}

int ContractInfo::GetLuggagePricePerFlight(const ContractGenerationConfig& config) {
    return config.LuggagePrice();
}

// The garbage capacity serves directly as the price, so a capacity of 30 earns 30.
int ContractInfo::GetCabinCleaningPricePerFlight(const AircraftModel& model) {
    return model.GarbageCapacity();
}

ContractInfoRow ContractInfo::Save() const {
    // RegularContractDurationInWeeks takes _duration unchanged, the same number that
    // GetTotalFlightCount multiplies by the flights of a day. From and To have no place in the
    // row.
    ContractInfoRow row{.ContractId = _id,
                        .GameId = GameId,
                        .AirlineId = _airline->Id(),
                        .ContractType = _contractType,
                        .AircraftModelName = _aircraftModel->SavedName(),
                        .SlotTime = _slotTime,
                        .FlightCount = _flightCount,
                        .RegularContractDurationInWeeks = _duration,
                        .PaymentPerTakeOff = _paymentPerTakeOff,
                        .PaymentPerPax = _paymentPerPax,
                        .PaymentSigning = _paymentAtContractSigning,
                        .Difficulty = _difficulty,
                        .IsNewModel = _isNewModel,
                        .ShowTooltip = _showToolTip.Value(),
                        .AirportId = Airport::Current()->DatabaseId()};
    // These child rows are filled by position, and the order differs: services and prerequisites
    // begin with the contract's id, objectives with their own.
    for (const std::string& service : _necessaryServicesIds) row.NecessaryServices.push_back({_id, service});
    for (const auto& [prerequisite, value] : _contractPrerequisites)
        row.ContractPrerequisites.push_back({_id, prerequisite->Id(), value});
    for (const auto& [objective, goal] : _objectives) row.Objectives.push_back({objective, _id, goal});
    return row;
}

Ptr<ContractInfo> ContractInfo::LoadFromSerializer(const ContractInfoRow& row) {
    const auto contract = Make<ContractInfo>();
    contract->_id = row.ContractId;
    contract->GameId = row.GameId;
    contract->_airline = row.GetAirline();
    contract->_aircraftModel = row.GetAircraftModel();
    contract->_contractType = row.ContractType.Value();
    contract->_slotTime = row.SlotTime.Value();
    contract->_difficulty = row.Difficulty;
    contract->_paymentPerTakeOff = row.PaymentPerTakeOff;
    contract->_paymentPerPax = row.PaymentPerPax;
    contract->_paymentAtContractSigning = row.PaymentSigning;
    contract->_flightCount = row.FlightCount;
    contract->_duration = row.RegularContractDurationInWeeks;
    contract->_isNewModel = row.IsNewModel;
    contract->_showToolTip.SetValue(row.ShowTooltip);
    for (const ContractServiceRow& service : row.NecessaryServices)
        contract->_necessaryServicesIds.push_back(service.ServiceId);
    for (const ContractPrerequisiteRow& saved : row.ContractPrerequisites) {
        // Dropping an unknown prerequisite keeps a null out of the list, and it no longer holds
        // back ArePrerequisitesFilled. The next Save writes the contract without it.
        if (const auto prerequisite = FindById(GameData::Get().AllContractPrerequisites, saved.PrerequisiteId))
            contract->_contractPrerequisites.push_back({prerequisite, saved.PrerequisiteValue});
    }
    // Goals are kept even when their objective is unknown, because they hold just an id;
    // Objectives() does the filtering, and Save writes them back unchanged.
    for (const ContractObjectiveDataRow& saved : row.Objectives)
        contract->_objectives.push_back({saved.ObjectiveId, saved.Goal});
    return contract;
}

// The part that the opened and signed events share. The relationship is the one at the time of the
// event, not the one at which the contract was generated.
AnalyticsParameters ContractInfo::GetBaseAnalyticsParameters() const {
    return {{"airline_id", _airline->Id()},
            {"flight_type", _contractType},
            {"slot_time", _slotTime},
            {"flight_amount", GetTotalFlightCount()},
            {"bonus_prime", _paymentAtContractSigning},
            {"aircraft_type", _aircraftModel->AircraftType()->Id()},
            {"aircraft_name", _aircraftModel->Name()},
            {"relationship_level", AirlineStanding::Of(*_airline).Relationship}};
}

AnalyticsParameters ContractInfo::GetAnalyticsParametersContractOpened() const {
    AnalyticsParameters parameters = GetBaseAnalyticsParameters();
    // Sends the stored ids, so it also lists objectives that Objectives() would leave out.
    parameters.push_back({"objectives_name", Join(_objectives, ", ", &ContractGoal::ObjectiveId)});
    parameters.push_back({"airport_id", Airport::Current()->Id()});
    return parameters;
}

AnalyticsParameters ContractInfo::GetAnalyticsParametersContractSigned() const {
    AnalyticsParameters parameters = GetBaseAnalyticsParameters();
    parameters.push_back({"services", Join(_necessaryServicesIds, ", ")});
    parameters.push_back({"contract_id", _id});
    parameters.push_back({"airport_id", Airport::Current()->Id()});
    return parameters;
}

std::string StateOfTheDayMethods::GetHours(SlotTime slotTime) {
    // A number from damaged content would name no key.
    if (std::ranges::count(EnumValues<SlotTime>(), slotTime) == 0) {
        Log::Error("Could not find state of the day!");
        return "";
    }
    // The key is built from the value's name, so a new slot time needs a translation under the
    // same path.
    return Translations::Translate("BaseTranslation/Time/" + ToString(slotTime));
}

}  // namespace paxhaven
