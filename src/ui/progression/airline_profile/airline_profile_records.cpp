/*
 * Turns airline and aircraft data into the records that the airline profile's views show. While
 * enabled, a binder listens to the selected airline, and where needed the selected aircraft; on a
 * change it builds a model data object, has AirlineViewModelFactory copy that into a record, and
 * gives the record to its ModelHolder for the views. The aircraft list, the filter buttons and the
 * aircraft's services skip the holder and build their items straight from the selection. That
 * selection is the shared state: a filter button only writes the selected aircraft, and the
 * aircraft tab, the service list and the filter itself react to it.
 */
#include "ui/progression/airline_profile/airline_profile_records.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/performance_utils.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/contracts/player_contract_row.h"
#include "airlines/liveries/livery.h"
#include "airlines/liveries/player_livery_manager.h"
#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airlines/partnerships/time_slot_icon.h"
#include "airlines/unlock/airline_profile_items.h"
#include "airport/buildables/buildable.h"
#include "airport/hangar/plane_hangar_scene.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/aircraft/service.h"
#include "app/config/airlines/airline_pax_satisfaction.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/passengers/pax_satisfaction_config.h"
#include "app/content/game_data.h"
#include "app/content/service_manager.h"
#include "app/startup/game_master.h"
#include "datastores/images/image_loader.h"
#include "datastores/images/texture_containers.h"
#include "engine/animation/ui_tweens.h"
#include "engine/art/sprite.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "engine/reactive/combine.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/helpers/text/text_builders.h"
#include "foundation/helpers/time/times.h"
#include "foundation/reactive/models/model_holder.h"
#include "platform/remote/content_bucket.h"
#include "save/gateway/housekeeping.h"
#include "save/tables/flight_performance_queries.h"
#include "shop/rules/shop_offer_extensions.h"
#include "shop/shop_manager.h"
#include "simulation/core/game_engine.h"
#include "simulation/equipment/engine_buildable.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/simviews/paxoverview/pax_overview_header.h"
#include "ui/simviews/paxoverview/pax_overview_window_config.h"
#include "ui/widgets/abbreviation_utility.h"

namespace paxhaven {

// The code below reads the fields named here but does not assign them. They have to be filled
// through reflection before a component runs, since the OnEnable methods use the selections at
// once.
REFLECT(OverviewLockedTabBinder, _selectedAirline);
REFLECT(OverviewUnlockedTabBinder, _selectedAirline, _aircraftListAdapter);
REFLECT(AircraftTabBinder, _liveryAircraftScreenElement, _selectedAirline, _selectedAircraft);
REFLECT(AircraftServiceBinder, _selectedAirline, _selectedAircraft, _aircraftServiceTemplate);
REFLECT(AircraftListAdapter, _selectedAirline);
REFLECT(AircraftProfileFilter, _selectedAirline, _selectedAircraft, _buttonTemplate);
REFLECT(PAXRanking, _paxOverviewWindow, _rankingImage, _rankingText, _satisfactionGoodHeader,
        _satisfactionNeutralHeader, _satisfactionBadHeader);
REFLECT(PAXServicePointsView, _scoreImage);
REFLECT(PAXTerminalPointsView, _scoreImage);
REFLECT(SlotTimeView, _timeSlotTemplate);
REFLECT(BuildableFavouriteListView, _favouriteBuildable);
REFLECT(ServiceView, _contractServiceTemplate);
REFLECT(PAXNeedView, _paxNeedTemplate);
REFLECT(AirlineImageUrlView);
REFLECT(PurchasableBundleButtonVisibilityView, _instantUnlockButton);
REFLECT(PurchasableBundleDurationView);
REFLECT(AircraftPassRewardUnlockLevelView, OPTIONAL(_lockedColor), OPTIONAL(_unlockedColor));

namespace {

// May return null, and both callers test for it: the aircraft data then sets no unlock rank, and
// the overview counts the relationship as 0.
Ptr<PlayerAirline> PlayerAirlineOf(const Airline& airline) {
    return PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(airline);
}

}  // namespace

// The aircraft of an airline.

AircraftAirlineProfileModelData::AircraftAirlineProfileModelData(const Ref<Airline>& airline,
                                                                 const Ref<AircraftModel>& model,
                                                                 const Ref<Livery>& livery)
    : _airline(airline), _model(model), _livery(livery) {
    // A default model is not a reward of the airline's pass, so the constructor stops here and
    // UnlockRank keeps the value of its declaration. The same happens below when there is no
    // player data or no pass data.
    const auto& defaults = airline->DefaultAircraftModels();
    if (std::ranges::find(defaults, model) != defaults.end()) return;
    const Ptr<PlayerAirline> playerAirline = PlayerAirlineOf(*airline);
    if (!playerAirline || !playerAirline->PassData()) return;
    // A negative level becomes 0. AircraftPassRewardUnlockLevelView takes every level below 1 to
    // mean that there is no rank to name.
    UnlockRank = std::max(0, playerAirline->PassData()->GetAircraftRewardUnlockLevel(model->Id()));
}

// This is the airline's id, not the aircraft model's, so the records of two aircraft of one
// airline carry the same Id.
std::string AircraftAirlineProfileModelData::Id() const {
    return _airline->Id();
}
std::string AircraftAirlineProfileModelData::AircraftName() const {
    return _model->Name();
}
Ref<Sprite> AircraftAirlineProfileModelData::HaulTypeIcon() const {
    return HaulTypeExtensions::GetIcon(HaulTypeExtensions::ToFlag(_model->GetHaulType()));
}
std::string AircraftAirlineProfileModelData::Passengers() const {
    return std::to_string(_model->Pax());
}
// The livery may be null. The name and the button URL are then empty strings and the sprite is a
// null reference, so the record can still be built.
std::string AircraftAirlineProfileModelData::LiveryName() const {
    return _livery ? _livery->GetDisplayName() : "";
}
std::string AircraftAirlineProfileModelData::LiveryButtonUrl() const {
    return _livery ? _livery->LiveryButtonUrl() : "";
}
Ref<Sprite> AircraftAirlineProfileModelData::LiverySprite3D() const {
    return _livery ? _livery->Sprite3D() : Ref<Sprite>{};
}
bool AircraftAirlineProfileModelData::AircraftUnlocked() const {
    return AircraftModelExtensions::IsUnlocked(*_model, *_airline);
}

// The reward is multiplied by the model's pax count first and rounded down last. With a reward of
// 2.5 and 99 pax the result is 247; rounding the reward first would give 198.
double AircraftAirlineProfileModelData::GetPAXCharges() const {
    const int relationship = PlayerAirlineManager::Instance()->GetAirlineRelationship(*_airline);
    return std::floor(
        ContractInfo::GetPAXReward(*_model, relationship, _airline->RewardPerTakeoffAndPaxFactor(), 1, 1) *
        _model->Pax());
}

// Unlike the pax charges, this amount is not rounded here. AircraftChargesView converts it to an
// integer when it shows it.
double AircraftAirlineProfileModelData::GetAircraftCharges() const {
    const int relationship = PlayerAirlineManager::Instance()->GetAirlineRelationship(*_airline);
    return ContractInfo::GetFlightReward(*_model, relationship, _airline->RewardPerTakeoffAndPaxFactor(), 1, 1);
}

// An airline's overview.

std::vector<SlotTime> ProfileSlotTimes(const Airline& airline) {
    // Slots with no probability are left out before the sort, so the result can be shorter than
    // SlotTimeDisplayAmount, or empty, but is not padded with slots that have no chance.
    std::vector<AirlineSlotTimeProbability> slots;
    for (const AirlineSlotTimeProbability& slot : airline.SlotTimeProbabilities())
        if (slot.Probability() > 0) slots.push_back(slot);
    // The sort is stable, so equal slots stay in the airline's own order and the cut below gives
    // the same result each time. Probabilities of 0.2, 0.5 and 0.5 put the second slot first, then
    // the third, then the first.
    std::ranges::stable_sort(slots, std::ranges::greater{}, &AirlineSlotTimeProbability::Probability);
    std::vector<SlotTime> result;
    for (const auto& slot : slots) {
        if (std::ssize(result) == AirlineLockedProfileModelData::SlotTimeDisplayAmount) break;
        result.push_back(slot.GetSlotTime());
    }
    return result;
}

// Keeps the airline's order and leaves out entries that have no service or whose service is not
// available. The locked and the unlocked overview both use it, so they list the same services.
std::vector<Ref<Service>> ProfileContractServices(const Airline& airline) {
    std::vector<Ref<Service>> services;
    for (const AirlineServiceUnlockValue& value : airline.AirlineServiceUnlockValues())
        if (value.GetService() && ServiceExtensions::IsAvailable(value.GetService()))
            services.push_back(value.GetService());
    return services;
}

// An airline without a satisfaction configuration gives an empty list, and an expectation without
// a pax service is skipped, so the views can use each entry without a null test.
std::vector<Ref<PaxServiceConfig>> ProfilePaxNeeds(const Airline& airline) {
    std::vector<Ref<PaxServiceConfig>> needs;
    if (airline.PaxSatisfaction())
        for (const auto& expectation : airline.PaxSatisfaction()->Expectations())
            if (expectation.PaxService()) needs.push_back(expectation.PaxService());
    return needs;
}

// Everything here comes from the airline and the shop, with no player data, as the airline is not
// unlocked yet. The airline must not be null, which the binder's NotNull sees to. Offer may be
// null, and the two views that read it test for that.
AirlineLockedProfileModelData::AirlineLockedProfileModelData(const Ref<Airline>& airline)
    : Id(airline->Id()),
      HaulType(airline->HaulTypes()),
      SlotTimeProbabilities(ProfileSlotTimes(*airline)),
      ContractServices(ProfileContractServices(*airline)),
      PAXNeeds(ProfilePaxNeeds(*airline)),
      Offer(ShopManager::GetPlayerOfferWithContentId(airline->Id())),
      AirlineProfileUrl(airline->AirlineProfileBanner()),
      AirlineDescription(airline->AirlineDescription()) {}

AirlineUnlockedProfileModelData::AirlineUnlockedProfileModelData(const Ref<Airline>& airline)
    : Id(airline->Id()), HaulType(airline->HaulTypes()), PAXSatisfaction(airline->PaxSatisfaction()) {
    SlotTimeProbabilities = ProfileSlotTimes(*airline);
    const Ptr<PlayerAirline> playerAirline = PlayerAirlineOf(*airline);
    // An airline without player data is treated as relationship 0, so the text is the ranking
    // asked for at that relationship.
    MinimumRequiredRanking = ToString(
        PerformanceUtils::GetMinimumRequiredRanking(playerAirline ? playerAirline->Relationship().Value() : 0));
    // Only signed contracts that are still running count: one that is completed or cancelled is
    // passed over. Airlines are compared by id, not by reference.
    for (const auto& [id, contract] : PlayerContractManager::Instance().SignedContracts())
        if (!contract->Completed && !contract->Cancelled && contract->GetAirline() &&
            contract->GetAirline()->Id() == airline->Id())
            ++OnGoingContracts;

    // This is a copy, because the sort below would otherwise reorder the configuration's own list.
    // It stays empty when there is no satisfaction configuration, and then no favourite is found.
    std::vector<AirlinePaxSatisfactionPreferredService> preferred;
    if (PAXSatisfaction) preferred = PAXSatisfaction->ServicePreferences();
    std::ranges::stable_sort(preferred, std::ranges::greater{},
                             &AirlinePaxSatisfactionPreferredService::BonusPercentage);
    // The cut follows the sort, so the highest bonuses remain: 5, 20, 10 and 15 leave 20, 15 and
    // 10. An entry without a shop still takes up one of the three places.
    if (preferred.size() > 3) preferred.resize(3);
    std::vector<std::string> ids;
    for (const auto& each : preferred)
        if (each.Shop()) ids.push_back(each.Shop()->Id());
    // The loop runs over all configurations and asks whether the buildable's engine twin is among
    // the preferred shops. The miniatures therefore come in the order of the configurations, not
    // of the bonuses, and every buildable whose twin matches adds one.
    for (const Ref<BuildableConfiguration>& configuration : GameData::AllBuildableConfigurations()) {
        const Ref<Buildable> buildable = configuration ? configuration->GetBuildable() : Ref<Buildable>{};
        if (!buildable) continue;
        const Ptr<EngineBuildable> twin = buildable->GetEngineBuildable();
        if (twin && std::ranges::find(ids, twin->Id()) != ids.end())
            FavoriteBuildableSpriteList.push_back(buildable->GetCurrentMiniature());
    }

    ContractServices = ProfileContractServices(*airline);
    PAXNeeds = ProfilePaxNeeds(*airline);
    // Again a sorted copy, of which only the first entry is used: the most probable type, or the
    // one listed first among equals. With no types at all, ContractType keeps its default value.
    std::vector<AirlineContractTypeProbability> types = airline->ContractTypeProbabilities();
    std::ranges::stable_sort(types, std::ranges::greater{}, &AirlineContractTypeProbability::Probability);
    if (!types.empty()) ContractType = types.front();
    SetPAXData(*airline);
}

// Works out this month's boarding rate, satisfaction and spend in three steps: the airline's
// contracts give the contract ids, those give the saved flights since the month began, and the
// flights' ids give the spendings.
void AirlineUnlockedProfileModelData::SetPAXData(const Airline& airline) {
    std::vector<std::string> contractIds;
    for (const auto& [id, contract] : ContractManager::Instance()->GeneratedContracts)
        if (contract && contract->GetAirline() && contract->GetAirline()->Id() == airline.Id())
            contractIds.push_back(id);
    // The game's months are UTC months, whatever the device's zone.
    const std::int64_t monthStart = Housekeeping::MonthStart(GameEngine::GetTime());
    // Without contracts the database is not asked at all. The empty list then takes the same path
    // as a month without flights.
    const std::vector<PaxOverviewFlight> flights =
        contractIds.empty() ? std::vector<PaxOverviewFlight>{}
                            : Saved<FlightPerformanceQueries>().SelectPaxOverviewData(contractIds, monthStart);
    // A ranking of -1 means that there is none, which PAXRanking shows as dashes; 0 would show as
    // a percentage. Returning here also keeps the division by the number of flights below from
    // dividing by zero.
    if (flights.empty()) {
        PAXBoardingRate = 0;
        PAXRanking = -1;
        PAXSpend = 0;
        return;
    }
    float rate = 0;
    std::vector<std::string> flightIds;
    for (const PaxOverviewFlight& flight : flights) {
        const Ptr<ContractInfo> contract = ContractManager::Instance()->GetContract(flight.ContractId);
        // A flight whose contract or aircraft model cannot be found counts as having no seats. It
        // adds nothing to the sum but still counts in the average: 90 of 100 seats, 40 of 80 seats
        // and one such flight give (0.9 + 0.5 + 0) / 3, about 0.47.
        const int seats = contract && contract->GetAircraftModel() ? contract->GetAircraftModel()->Pax() : 0;
        if (seats > 0) rate += static_cast<float>(flight.BoardingDeskedPAX) / static_cast<float>(seats);
        flightIds.push_back(flight.FlightId);
    }
    PAXBoardingRate = rate / static_cast<float>(flights.size());
    PAXRanking = PaxOverviewHeader::CalculateSatisfaction(flights);
    // The spendings are looked up by the ids gathered in the loop above, so the sum covers exactly
    // the flights that the boarding rate covers.
    float spend = 0;
    for (const auto& row : Saved<FlightPerformanceQueries>().SelectPaxSpendings(flightIds))
        spend += static_cast<float>(row.Amount);
    PAXSpend = spend;
}

// The records.

AirlineAircraftViewModel AirlineViewModelFactory::GetAircraftAirlineProfile(
    const AircraftAirlineProfileModelData& data, const Ref<ScreenElement>& liveryAircraftScreen) {
    // The record is a snapshot. The charges and the lock state are worked out during this call
    // from the relationship as it is now, and a later change shows only once another record is
    // built.
    AirlineAircraftViewModel record;
    record.Id = data.Id();
    record.Name = data.AircraftName();
    record.HaulTypeIcon = data.HaulTypeIcon();
    record.IconSprite = data.LiverySprite3D();
    record.PAX = data.Passengers();
    record.LiveryName = data.LiveryName();
    record.LiveryBannerUrl = data.LiveryButtonUrl();
    record.AircraftCharges = data.GetAircraftCharges();
    record.PAXCharges = data.GetPAXCharges();
    record.AirlinePassRewardLevel = data.UnlockRank;
    record.AircraftUnlocked = data.AircraftUnlocked();
    // The hangar's first visit loads it first; closing the profile meanwhile does not stop that.
    record.ClickAction = [liveryAircraftScreen] {
        // Without a screen to open, the action does nothing and returns false. In the other case
        // it returns true at once, without waiting for a load to end.
        if (!liveryAircraftScreen) return false;
        // LoadScene may return no observable, and then there is nothing to subscribe to. A load
        // that is returned is tied to GameMaster and not to a component of the profile.
        if (std::optional<Observable<Unit>> load = PlaneHangarScene::Instance()->LoadScene(liveryAircraftScreen))
            load->Take(1).Subscribe().AddTo(GameMaster::Instance());
        return true;
    };
    return record;
}

AirlineOverviewLockedViewModel AirlineViewModelFactory::GetOverviewLockedAirline(
    const AirlineLockedProfileModelData& data) {
    AirlineOverviewLockedViewModel record;
    record.Id = data.Id;
    record.HaulType = data.HaulType;
    record.AirlineDescription = data.AirlineDescription;
    record.Services = data.ContractServices;
    record.SlotTime = data.SlotTimeProbabilities;
    record.PAXNeeds = data.PAXNeeds;
    record.ImageUrl = data.AirlineProfileUrl;
    record.ShopOffer = data.Offer;
    return record;
}

AirlineOverviewUnlockedViewModel AirlineViewModelFactory::GetOverviewUnlockedAirline(
    const AirlineUnlockedProfileModelData& data) {
    AirlineOverviewUnlockedViewModel record;
    record.Id = data.Id;
    record.HaulType = data.HaulType;
    record.Services = data.ContractServices;
    record.SlotTime = data.SlotTimeProbabilities;
    record.PAXNeeds = data.PAXNeeds;
    record.FavouriteBuildableList = data.FavoriteBuildableSpriteList;
    record.ContractType = data.ContractType.GetContractType();
    record.Probability = data.ContractType.Probability();
    // The configured points become thousandths of the services and terminal points together: 30
    // for the services and 50 for the terminal give 375 and 625. Without a configuration both
    // fields keep the values of their declaration.
    if (data.PAXSatisfaction) {
        record.ServicePoints = PointsOnScoreScale(data.PAXSatisfaction->PointsServices(), *data.PAXSatisfaction);
        record.TerminalPoints = PointsOnScoreScale(data.PAXSatisfaction->PointsTerminal(), *data.PAXSatisfaction);
    }
    record.PAXSpend = ToInt(data.PAXSpend);
    record.PAXBoardingRate = data.PAXBoardingRate;
    record.PAXRanking = data.PAXRanking;
    record.MinimumRequiredRanking = data.MinimumRequiredRanking;
    record.ContractOnGoing = data.OnGoingContracts;
    return record;
}

// The binders.

void OverviewLockedTabBinder::OnCreate() {
    // The holder is looked up once and kept. The subscription made in OnEnable uses it without a
    // test, so it has to be set before the first airline arrives.
    _modelHolder = GetComponent<ModelHolder>();
}

// The subscription is made at each enabling and dropped at disabling, so a disabled tab builds no
// records. The record is made at the end of the frame and not at the moment the airline is set.
void OverviewLockedTabBinder::OnEnable() {
    _selectedAirline->GetObservable()
        .NotNull()
        .DelayFrame(0, FramePhase::EndOfFrame)
        .Subscribe([this](const Ref<Airline>& airline) {
            _modelHolder->SetModel(
                AirlineViewModelFactory::GetOverviewLockedAirline(AirlineLockedProfileModelData(airline)));
        })
        .AddToOnDisable(this);
}

void OverviewUnlockedTabBinder::OnCreate() {
    _modelHolder = GetComponent<ModelHolder>();
}

void OverviewUnlockedTabBinder::OnEnable() {
    // The list adapter has its own subscription to the airline, tied to its own enabling.
    // Switching it on here and off in OnDisable makes that subscription live as long as this
    // tab's.
    _aircraftListAdapter->SetEnabled(true);
    _selectedAirline->GetObservable()
        .NotNull()
        .Subscribe([this](const Ref<Airline>& airline) {
            _modelHolder->SetModel(
                AirlineViewModelFactory::GetOverviewUnlockedAirline(AirlineUnlockedProfileModelData(airline)));
        })
        .AddToOnDisable(this);
}

void OverviewUnlockedTabBinder::OnDisable() {
    _aircraftListAdapter->SetEnabled(false);
}

void AircraftTabBinder::OnCreate() {
    _modelHolder = GetComponent<ModelHolder>();
}

void AircraftTabBinder::OnEnable() {
    // Nothing happens until both an airline and an aircraft are selected. When both change in one
    // frame, the first change pairs a new value with an old one; waiting for the end of the frame
    // drops that pair, and one record is built from the last.
    CombineLatest(_selectedAirline->GetObservable().NotNull(), _selectedAircraft->GetObservable().NotNull())
        .ThrottleToEndOfFrame()
        .Subscribe([this](const Ref<Airline>& airline, const Ref<AircraftModel>& model) {
            const Ref<Livery> livery =
                PlayerLiveryManager::Instance().GetLiveryWithoutFlight({airline->Id(), model->Id()});
            _modelHolder->SetModel(AirlineViewModelFactory::GetAircraftAirlineProfile(
                AircraftAirlineProfileModelData(airline, model, livery), _liveryAircraftScreenElement));
        })
        .AddToOnDisable(this);
}

// Appends without clearing, so it must be called only while the list is empty, which Show checks;
// a second call would double the services. The two Christmas factory types are kept out of the
// list.
void AircraftServiceBinder::ListServices() {
    for (const Ref<Service>& service : GameData::Get().AllServices)
        if (service && service->Type() != ServiceType::ChristmasFactoryElvish &&
            service->Type() != ServiceType::ChristmasFactorySanta)
            _serviceList.push_back(service);
}

// Unlike the aircraft tab, this does not wait for the end of the frame. A passing pair of new
// airline and old aircraft does reach Show, but the next pair overwrites the texts it wrote.
void AircraftServiceBinder::OnEnable() {
    CombineLatest(_selectedAirline->GetObservable().NotNull(), _selectedAircraft->GetObservable().NotNull())
        .Subscribe([this](const Ref<Airline>& airline, const Ref<AircraftModel>& model) { Show(airline, model); })
        .AddToOnDisable(this);
}

void AircraftServiceBinder::Show(const Ref<Airline>& airline, const Ref<AircraftModel>& model) {
    // The binder first wakes when the profile shows it, and then its enabling comes before its start.
    if (_serviceList.empty()) ListServices();
    const int relationship = PlayerAirlineManager::Instance()->GetAirlineRelationship(*airline);
    for (const Ref<Service>& service : _serviceList) {
        // The requirement depends on the aircraft and the relationship, so the text is made anew
        // on each call. It is the number, a space and a sprite tag, which draws the service's icon
        // within the text.
        const std::string text = std::to_string(service->GetServiceRequirement(*model, relationship)) + " " +
                                 TextIconSheetExtensions::ToSpriteTag(service->IconAtlasKey());
        // An item made earlier is found by its service id and gets only a new text, since its icon
        // belongs to the service and not to the aircraft. Show goes through the whole service list
        // each time, so no item has to be hidden.
        const auto found = std::ranges::find_if(_aircraftServiceList, [&](const Ref<UIAircraftServiceItem>& item) {
            return item && item->ServiceId() == service->Id();
        });
        if (found != _aircraftServiceList.end()) {
            (*found)->SetText(text);
            continue;
        }
        const Ref<UIAircraftServiceItem> item = Instantiate(_aircraftServiceTemplate, &GetSceneObject());
        // The copy is switched on explicitly, so the template itself can stay inactive in the
        // scene.
        item->GetSceneObject().SetActive(true);
        item->SetService(service->Id(), service->GetIcon(), text);
        _aircraftServiceList.push_back(item);
    }
}

// Puts unlocked models before locked ones. With A and C locked and B and D unlocked, the airline's
// order A, B, C, D becomes B, D, A, C. Entries without a model give no row.
std::vector<AircraftViewModel> AircraftListAdapter::Rows(const Airline& airline) {
    std::vector<Ref<AircraftModel>> models;
    for (const CommercialAircraftModelProbability& entry : airline.AircraftModelProbabilities())
        if (entry.GetAircraftModel()) models.push_back(entry.GetAircraftModel());
    // The order within each group is free; a stable partition keeps the airline's own.
    std::ranges::stable_partition(
        models, [&](const Ref<AircraftModel>& model) { return AircraftModelExtensions::IsUnlocked(*model, airline); });
    std::vector<AircraftViewModel> rows;
    for (const Ref<AircraftModel>& model : models)
        rows.push_back(AircraftViewModelFactory::GetAircraft(model, airline));
    return rows;
}

// The rows depend on the airline alone, so selecting another aircraft does not rebuild them.
void AircraftListAdapter::OnEnable() {
    _selectedAirline->GetObservable()
        .NotNull()
        .Subscribe([this](const Ref<Airline>& airline) { Replace(Rows(*airline), ReplacingMode::Queue); })
        .AddToOnDisable(this);
}

// The airline comes first, so that with both already selected the buttons exist before the second
// subscription marks one. The aircraft is not filtered for null, because Select has a meaning for
// it: no button is marked.
void AircraftProfileFilter::OnEnable() {
    _selectedAirline->GetObservable()
        .NotNull()
        .Subscribe([this](const Ref<Airline>& airline) { Rebuild(airline); })
        .AddToOnDisable(this);
    _selectedAircraft->GetObservable()
        .Subscribe([this](const Ref<AircraftModel>& model) { Select(model); })
        .AddToOnDisable(this);
}

void AircraftProfileFilter::Rebuild(const Ref<Airline>& airline) {
    for (const Ref<SceneObject>& button : _buttons)
        if (button) Destroy(button.Get());
    // The list is emptied along with the objects, so that Select does not go through buttons of
    // the previous airline.
    _buttons.clear();
    for (const CommercialAircraftModelProbability& entry : airline->AircraftModelProbabilities()) {
        const Ref<AircraftModel> model = entry.GetAircraftModel();
        if (!model) continue;
        const Ref<SceneObject> button = Instantiate(_buttonTemplate, &GetSceneObject());
        button->SetActive(true);
        // The object's name serves as the button's key: Select compares it with the id of the
        // selected model. Renaming a button would break the marking.
        button->SetName(model->Id());
        if (const Ref<Text> label = button->GetComponentInChildren<Text>()) label->SetText(model->Name());
        // A tap only writes the selection; the marking follows through the subscription in
        // OnEnable. The click subscription belongs to the button itself, so it goes when Rebuild
        // destroys the button.
        if (const Ref<Button> tap = button->GetComponent<Button>())
            tap->OnClick().Subscribe([this, model] { _selectedAircraft->SetSelection(model); }).AddTo(&*button);
        _buttons.push_back(button);
    }
    // The new buttons are unmarked, and a change of airline alone does not make the aircraft's
    // observable fire, so the current selection is applied by hand.
    Select(_selectedAircraft->Value());
}

// The button of the selected model cannot be tapped, which sets it apart from the others. With no
// selection, or one that has no button here, all can be tapped.
void AircraftProfileFilter::Select(const Ref<AircraftModel>& model) {
    for (const Ref<SceneObject>& button : _buttons)
        if (const Ref<Button> tap = button ? button->GetComponent<Button>() : Ref<Button>{})
            tap->SetInteractable(!model || button->Name() != model->Id());
}

// The views.

std::string ContractTypeText(ContractType type, float probability) {
    const std::string name = ContractInfo::ContractTypeToString(type);
    // Only a probability of exactly 1 gets the translated phrase. Others are rounded to a whole
    // percentage, so 0.35 gives 35% and 0.996 gives 100% in the plain form.
    if (probability == 1)
        return ReplaceAll(Translations::Translate("Menus/AirlineProfile/General/FullType"), "#TYPE", name);
    return Format("{0} {1}%", name, RoundToInt(probability * 100.0));
}

namespace {

// The record carries a translation key and not the text itself, so the translation is made when
// the view shows it.
SIMPLE_VIEW(AirlineDescriptionView, IAirlineDescription,
            GetComponent<Text>()->SetText(Translations::Translate(model.AirlineDescription)));
SIMPLE_VIEW(AirlineRequiredRankingView, IAirlineRequiredRanking,
            GetComponent<Text>()->SetText(model.MinimumRequiredRanking));
SIMPLE_VIEW(ContractOnGoingView, IContractOnGoing,
            GetComponent<Text>()->SetText(std::to_string(model.ContractOnGoing)));
SIMPLE_VIEW(ContractTypeView, IContractType,
            GetComponent<Text>()->SetText(ContractTypeText(model.ContractType, model.Probability)));
// The rate is a share of the seats and is 0 for a month without flights, so it needs no special
// case as the ranking does.
SIMPLE_VIEW(PAXBoardingRate, IPAXBoardingRate,
            GetComponent<Text>()->SetText(Numbers::ToPercentageDisplay(model.PAXBoardingRate)));
SIMPLE_VIEW(PAXSpendView, IPAXSpend,
            GetComponent<Text>()->SetText(Utils::DisplayDollarValue(model.PAXSpend, AbbreviationMode::None)));
SIMPLE_VIEW(PAXTerminalPointsText, IPAXPoints,
            GetComponent<Text>()->SetText(ScoreScaleShareText(model.TerminalPoints)));
SIMPLE_VIEW(PAXServicePointsText, IPAXPoints, GetComponent<Text>()->SetText(ScoreScaleShareText(model.ServicePoints)));
SIMPLE_VIEW(AircraftNameView, IAircraftName, GetComponent<Text>()->SetText(model.Name));
SIMPLE_VIEW(AircraftPAXView, IAircraftPAX, GetComponent<Text>()->SetText(model.PAX));
SIMPLE_VIEW(AircraftIconView, IAircraftIcon, GetComponent<Image>()->SetSprite(model.IconSprite));
SIMPLE_VIEW(AircraftChargesView, IAirlineCharges,
            GetComponent<Text>()->SetText(Utils::DisplayDollarValue(ToInt64(model.AircraftCharges),
                                                                    AbbreviationMode::None)));

SIMPLE_VIEW(AircraftPAXChargesView, IAirlineCharges,
            GetComponent<Text>()->SetText(Utils::DisplayDollarValue(ToInt64(model.PAXCharges),
                                                                    AbbreviationMode::None)));

}  // namespace

void PAXRanking::Show(const IPAXRanking& model) {
    const float r = model.PAXRanking;
    // SetPAXData stores a negative ranking when the month has no flights. It is handled before the
    // lookup of a grade, which would otherwise be given a value that is no ranking.
    if (r < 0) {
        _rankingText->SetText("--");
        // White removes the tint that the grade of an airline shown earlier may have left on the
        // image.
        _rankingImage->SetColor({1, 1, 1, 1});
        _rankingImage->SetSprite(_satisfactionNeutralHeader);
        return;
    }
    _rankingText->SetText(Numbers::ToPercentageDisplay(r));
    // The comparisons below rely on the order in which Ranking declares its grades, from best to
    // worst. A grade added out of order would get the wrong header.
    const Ranking k = _paxOverviewWindow->GetRankingByValue(r);
    // The best grade is good too, as the passengers' faces show it.
    _rankingImage->SetSprite(k <= Ranking::B   ? _satisfactionGoodHeader
                             : k <= Ranking::D ? _satisfactionNeutralHeader
                                               : _satisfactionBadHeader);
    // The best grade reads the gradient at its start, where 1 - 1/k has no value.
    _rankingImage->SetColor(_paxOverviewWindow->GetColor(k));
}

// The whole is the terminal and services points together, so the two shares add up to 1000, apart
// from rounding.
int PointsOnScoreScale(int points, const AirlinePaxSatisfaction& satisfaction) {
    return PointsOnScoreScale(points, satisfaction.PointsTerminal() + satisfaction.PointsServices());
}

// A whole of 0 or less gives 0 and is not divided by. The factor is a floating-point number, so
// the division keeps its fraction until the rounding: 1 of 3 gives 333, and 2 of 3 gives 667.
int PointsOnScoreScale(int points, int wholePoints) {
    return wholePoints > 0 ? RoundToInt(points * 1000.0 / wholePoints) : 0;
}

// The scale counts thousandths, so ten points make one percent: 372 points give 37%.
std::string ScoreScaleShareText(int points) {
    return Format("{0}%", RoundToInt(points / 10.0));
}

namespace {

// Every image is switched on each call, on or off, so a lower score also clears those that a
// higher one had lit. An empty place in the list is skipped but keeps its index, so the images
// after it keep their meaning.
void ShowPoints(const std::vector<Ref<SceneObject>>& scores, int points) {
    for (int i = 0; i < std::ssize(scores); ++i)
        if (scores[i]) scores[i]->SetActive(IsPointShown(i, points));
}

/// Item i shows entry i, made from the template under the view when there are fewer; the items left over hide.
template <class Item, class Entry>
void ShowByPosition(const std::vector<Entry>& entries, std::vector<Ref<Item>>& items, const Ref<Item>& itemTemplate,
                    SceneObject& parent) {
    // Items are reused by position and filled again. After five entries, a model with three
    // refills items 0 to 2 and hides items 3 and 4, which stay in the list for a longer model
    // later.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i >= items.size()) items.push_back(Instantiate(itemTemplate, &parent));
        // An item that is reused may have been hidden by an earlier, shorter list, so it is
        // switched on here whether it is new or not.
        items[i]->GetSceneObject().SetActive(true);
        items[i]->Init(entries[i]);
    }
    for (std::size_t i = entries.size(); i < items.size(); ++i) items[i]->GetSceneObject().SetActive(false);
}

/// The item of each entry's id shows, made after the others when there is none; all other items hide.
template <class Item, class Entry, class Key, class Make>
void ShowByKey(const std::vector<Entry>& entries, std::vector<Ref<Item>>& items, Key key, Make make) {
    // Hiding all items first means that only those of the present entries come back. An item keeps
    // its id and the place in which it was first made: after A and B, a model with C and A leaves
    // the list as A, B, C with B hidden.
    for (const auto& item : items) item->GetSceneObject().SetActive(false);
    for (const Entry& entry : entries) {
        // The search includes items made earlier in this same loop, so a second entry with the
        // same id finds the first one's item and makes no other.
        const auto found =
            std::ranges::find_if(items, [&](const Ref<Item>& item) { return key(*item) == entry->Id(); });
        if (found != items.end()) {
            (*found)->GetSceneObject().SetActive(true);
            continue;
        }
        // The new item is not switched on here, so make has to return it active and already
        // carrying the entry's id; without the id the next call would not find it and would make
        // another.
        items.push_back(make(entry));
    }
}

}  // namespace

void PAXServicePointsView::Show(const IPAXPoints& model) {
    ShowPoints(_scoreImage, model.ServicePoints);
}

void PAXTerminalPointsView::Show(const IPAXPoints& model) {
    ShowPoints(_scoreImage, model.TerminalPoints);
}

void SlotTimeView::Show(const ISlotTime& model) {
    ShowByPosition(model.SlotTime, _timeSlotItemList, _timeSlotTemplate, GetSceneObject());
}

void BuildableFavouriteListView::Show(const IFavouriteBuildable& model) {
    ShowByPosition(model.FavouriteBuildableList, _favouriteBuildableItemList, _favouriteBuildable, GetSceneObject());
}

void ServiceView::Show(const IServices& model) {
    ShowByKey(
        model.Services, _serviceItemList, [](const UIAircraftServiceItem& item) { return item.ServiceId(); },
        [this](const Ref<Service>& service) {
            const Ref<UIAircraftServiceItem> item = Instantiate(_contractServiceTemplate, &GetSceneObject());
            item->GetSceneObject().SetActive(true);
            // The text is empty because a requirement depends on an aircraft, while this list
            // belongs to the airline as a whole.
            item->SetService(service->Id(), service->GetIcon(), {});
            return item;
        });
}

void PAXNeedView::Show(const IPAXNeed& model) {
    ShowByKey(
        model.PAXNeeds, _paxNeedItemList, [](const UIPaxNeedItem& item) { return item.PaxNeedId(); },
        [this](const Ref<PaxServiceConfig>& need) {
            const Ref<UIPaxNeedItem> item = Instantiate(_paxNeedTemplate, &GetSceneObject());
            item->GetSceneObject().SetActive(true);
            // This gives the item the id by which ShowByKey finds it the next time a model
            // arrives.
            item->SetPaxNeed(need->Id(), need->GetServiceIcon());
            return item;
        });
}

void AirlineImageUrlView::OnCreate() {
    _image = GetComponent<Image>();
}

void AirlineImageUrlView::Show(const IAirlineImageUrl& model) {
    // The URL is copied because the error callback may run after this method has returned, when
    // the reference to the model may no longer be valid.
    const std::string url = model.ImageUrl;
    _load = ImageLoader::Load(url)
                .Into(ToTextureContainer(_image))
                .Subscribe(
                    [this] {
                        // The image is made transparent only once the texture is in place, and
                        // then fades in, so the new picture does not appear abruptly.
                        _image->SetColor({1, 1, 1, 0});
                        TweenAlpha(Ref<Graphic>(_image), 1, 0.25F);
                    },
                    [this, url](const Error&) {
                        Log::Error("Url " + url + " does not exist. Falling back on default image");
                        // The default image is tried once and appears without the fade. If it
                        // fails as well, that is only logged and nothing further is loaded.
                        _load =
                            ImageLoader::Load(IContentBucket::Instance().UrlOf("/images/airline_profile/default.png"))
                                .Into(ToTextureContainer(_image))
                                .Subscribe([] {},
                                           [](const Error&) {
                                               Log::Error("There is no default image for Airline Profile Screen!");
                                           });
                    });
}

void PurchasableBundleButtonVisibilityView::Show(const IShopOffer& model) {
    _instantUnlockButton->SetActive(static_cast<bool>(model.ShopOffer));
}

std::string PurchasableBundleDurationView::DurationText(std::int64_t seconds) {
    return Utils::FormatTime(TimeSpan::FromSeconds(static_cast<double>(seconds)), false, true, true, false);
}

void PurchasableBundleDurationView::OnCreate() {
    _text = GetComponent<Text>();
}

void PurchasableBundleDurationView::Show(const IShopOffer& model) {
    // Without an offer this view changes neither its text nor its visibility. Whether the purchase
    // button shows is decided by PurchasableBundleButtonVisibilityView from the same field.
    if (!model.ShopOffer) return;
    const std::int64_t seconds = ShopOfferExtensions::GetAvailableDuration(*model.ShopOffer);
    // The text hides, not its object, which keeps the view listening.
    _text->SetEnabled(seconds > 0);
    if (seconds > 0) _text->SetText(DurationText(seconds));
}

void AircraftPassRewardUnlockLevelView::OnCreate() {
    _text = GetComponent<Text>();
}

// The view needs the level, the lock state and the livery name together, so it subscribes to the
// whole aircraft record.
void AircraftPassRewardUnlockLevelView::OnEnable() {
    GetModelObservableNotNull<AirlineAircraftViewModel>(this)
        .Subscribe([this](const auto& model) {
            const int level = model->AirlinePassRewardLevel;
            // The livery's name shows when the aircraft is unlocked, and also when the level is
            // below 1, since there is then no rank to name even for a locked aircraft.
            if (level < 1 || model->AircraftUnlocked) {
                _text->SetText(model->LiveryName);
                _text->SetColor(_unlockedColor);
                return;
            }
            // A locked aircraft with level 7 shows the translated phrase with 7 in place of #RANK.
            // Both branches set the colour as well as the text, because the same Text is used
            // again for the next aircraft.
            _text->SetText(ReplaceAll(Translations::Translate("Menus/AirlineProfile/Aircraft/UnlockRank"), "#RANK",
                                      std::to_string(level)));
            _text->SetColor(_lockedColor);
        })
        .AddToOnDisable(this);
}

}  // namespace paxhaven
