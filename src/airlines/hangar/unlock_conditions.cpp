/*
 * Works out what still keeps the player from a livery and publishes the answer for the selected
 * one. Once the game is ready, the binder combines the selected aircraft, airline and livery with
 * livery unlocks, and each settled change goes through Collect, which asks the factories in turn
 * and joins their conditions into one list. That list is wrapped with its livery in a new model
 * object and set on a reactive property. The factories hold no state, and the airline they are
 * given is the selected one, which may differ from the livery's own.
 */
#include "airlines/hangar/unlock_conditions.h"

#include "airlines/hangar/aircraft_livery_hangar_binder.h"
#include "airlines/hangar/hangar_binders.h"
#include "airlines/liveries/livery.h"
#include "airlines/liveries/livery_objective.h"
#include "airlines/liveries/player_livery_manager.h"
#include "airlines/partnerships/airline_pass.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "engine/core/log.h"
#include "engine/reactive/combine.h"
#include "shop/model/shop_offer.h"

namespace paxhaven {

REFLECT(UnlockConditionHangarBinder, _selectedLivery);

std::string LiveryObjectiveModelData::LiveryName() const {
    return _livery->GetDisplayName();
}

std::string LiveryObjectiveModelData::Id() const {
    return LiveryObjective->Id();
}

// An objective without a skip price gives a default-constructed amount, so the price is read only
// after HasSkipPrice has confirmed it.
CurrencyOperationInfo LiveryObjectiveModelData::Currency() const {
    const LiveryObjectiveData& data = LiveryObjective->Data();
    return data.HasSkipPrice() ? data.SkipPrice() : CurrencyOperationInfo();
}

float LiveryObjectiveModelData::Progress() const {
    return LiveryObjective->Progress().Value();
}

float LiveryObjectiveModelData::Objective() const {
    return LiveryObjective->Data().Objective();
}

bool LiveryObjectiveModelData::Skippable() const {
    return LiveryObjective->IsSkippable();
}

std::string LiveryObjectiveModelData::Description() const {
    return LiveryObjective->GetDescription();
}

bool LiveryObjectiveModelData::IsPremium() const {
    return LiveryObjective->IsPremium();
}

// The comparison is strict, so on equal orders the earlier offer stays: orders 3, 1, 1 give the
// second offer.
Ptr<ShopOffer> ShopUnlockConditionModelData::GetPurchasableBundle() const {
    if (_purchasableBundleList.empty()) {
        Log::Error("The purchasable bundle list is empty for a bundle for livery " + _livery->Id() +
                   "! A ShopUnlockConditionModelData may be created with an empty list!");
        return {};
    }
    Ptr<ShopOffer> first = _purchasableBundleList.front();
    for (const Ptr<ShopOffer>& offer : _purchasableBundleList) {
        if (offer->Order() < first->Order()) first = offer;
    }
    return first;
}

// The id is worked out at each call, so an empty list gives the bare "Shop_" and logs the error of
// GetPurchasableBundle each time.
std::string ShopUnlockConditionModelData::UniqueId() const {
    const Ptr<ShopOffer> offer = GetPurchasableBundle();
    return "Shop_" + (offer ? offer->Id() : std::string());
}

namespace {

// The two types that the factories below tie to the livery's own airline; a universal livery
// passes those tests whatever airline is selected.
bool IsDefaultOrSpecific(const Livery& livery) {
    return livery.IsLiveryType(AircraftLiveryType::Default) || livery.IsLiveryType(AircraftLiveryType::Specific);
}

}  // namespace

// Covers only the model that comes with the airline, so unlocking the airline is the way to it.
// Other models, and this one once it is unlocked, give an empty list.
UnlockConditions AirlineUnlockConditionFactory::GetUnlockConditionList(const Ref<Airline>& airline,
                                                                       const Ref<AircraftModel>& model,
                                                                       const Ref<Livery>& livery) const {
    if (!livery->IsDefault() || !AircraftModelExtensions::IsDefaultInAirline(*model, *airline) ||
        AircraftModelExtensions::IsUnlocked(*model, *airline))
        return {};
    return {Make<AirlineUnlockConditionModelData>(Make<AirlineModelData>(airline))};
}

// Starts from the pass rewards of the model and narrows them by livery type. A specific livery
// keeps the livery rewards of its airline and a default one the model rewards of its airline,
// while a universal livery keeps them all until the last match on livery id.
UnlockConditions AirlinePassUnlockConditionFactory::GetUnlockConditionList(const Ref<Airline>& airline,
                                                                           const Ref<AircraftModel>& model,
                                                                           const Ref<Livery>& livery) const {
    const auto* rewards = AircraftLiveryHangarBinder::Instance()->TryGetAircraftReward(model->Id());
    if (!rewards || rewards->empty()) return {};
    if (livery->IsDefault() && AircraftModelExtensions::IsUnlocked(*model, *airline)) return {};
    // Past this test the selected airline is the livery's own for these two types, so the airline
    // filter below may compare with the selected one.
    if (IsDefaultOrSpecific(*livery) && !livery->IsLiverySameAirline(airline->Id())) return {};
    // The pointer leads to a list that this function does not own, so the narrowing works on a
    // copy.
    std::vector<Ptr<AircraftHangarRewardModel>> kept = *rewards;
    // erase_if removes what matches, so the predicate is negated and each use below states what
    // stays.
    const auto keepOnly = [&](auto predicate) { std::erase_if(kept, std::not_fn(predicate)); };
    if (IsDefaultOrSpecific(*livery))
        keepOnly([&](const Ptr<AircraftHangarRewardModel>& each) { return each->Airline->Id() == airline->Id(); });
    if (livery->IsLiveryType(AircraftLiveryType::Specific)) {
        keepOnly([](const Ptr<AircraftHangarRewardModel>& each) {
            return each->AirlinePassReward->GetRewardType() == RewardType::AircraftLivery;
        });
    } else if (livery->IsDefault()) {
        keepOnly([](const Ptr<AircraftHangarRewardModel>& each) {
            return each->AirlinePassReward->GetRewardType() == RewardType::AircraftModel;
        });
    }
    UnlockConditions conditions;
    for (const Ptr<AircraftHangarRewardModel>& each : kept) {
        // Of three kept rewards, one collected and one for another livery, only the third becomes
        // a condition.
        if (each->AirlinePassReward->IsCollected().Value() || each->Livery->Id() != livery->Id()) continue;
        conditions.push_back(Make<AirlineRewardUnlockConditionModelData>(
            Make<AirlineRewardModelData>(each->Airline, each->AirlinePassReward)));
    }
    return conditions;
}

// What counts is collection, not progress: an objective that has reached its target but is not
// collected is still listed, and its ToCollect is then true.
UnlockConditions LiveryObjectiveUnlockConditionFactory::GetUnlockConditionList(const Ref<Airline>& airline,
                                                                               const Ref<AircraftModel>&,
                                                                               const Ref<Livery>& livery) const {
    if (IsDefaultOrSpecific(*livery) && !livery->IsLiverySameAirline(airline->Id())) return {};
    UnlockConditions conditions;
    for (const Ptr<LiveryObjective>& objective : livery->AvailableLiveryObjectives) {
        if (!objective->Collected()) conditions.push_back(Make<LiveryObjectiveModelData>(objective, livery));
    }
    return conditions;
}

// Offers are found by livery id alone, whatever the airline or model. An empty list is turned away
// here, which keeps GetPurchasableBundle off its error path.
UnlockConditions ShopUnlockConditionFactory::GetUnlockConditionList(const Ref<Airline>&, const Ref<AircraftModel>&,
                                                                    const Ref<Livery>& livery) const {
    const Ref<LiveryHangarBinder>& binder = LiveryHangarBinder::Instance();
    if (!binder) return {};
    const auto offers = binder->LiveryToPurchaseBundle().find(livery->Id());
    if (offers == binder->LiveryToPurchaseBundle().end() || offers->second.empty()) return {};
    return {Make<ShopUnlockConditionModelData>(livery, offers->second)};
}

Ref<AircraftModel> UnlockConditionListModelData::AircraftModel() const {
    return _livery->GetAircraftModel();
}

// Compares ids rather than references, and gives false when there is no livery. AircraftModel and
// the method below need one.
bool UnlockConditionListModelData::IsSelectedLivery(const Livery& livery) const {
    return _livery && _livery->Id() == livery.Id();
}

bool UnlockConditionListModelData::IsAircraftModelUnlockedInAirline(const Airline& airline) const {
    return AircraftModelExtensions::IsUnlocked(*AircraftModel(), airline);
}

// Until this has run the factory list is empty, and Collect then finds no conditions for any
// livery.
void UnlockConditionHangarBinder::OnGameReady() {
    GameReadyBehaviourSingletonBinder::OnGameReady();
    _unlockConditionFactoryList = DefaultFactories();
}

UnlockConditionHangarBinder::Factories UnlockConditionHangarBinder::DefaultFactories() {
    return {Make<AirlineUnlockConditionFactory>(), Make<AirlinePassUnlockConditionFactory>(),
            Make<ShopUnlockConditionFactory>(), Make<LiveryObjectiveUnlockConditionFactory>()};
}

// The wait for readiness and the listening that it starts are both registered with AddToOnDisable,
// so each enabling sets up its own pair.
void UnlockConditionHangarBinder::OnEnable() {
    GameInitializationStatus::ObserveGameReady()
        .Subscribe([this] { StartListening().AddToOnDisable(this); })
        .AddToOnDisable(this);
}

// An empty selection is dropped, so the last real livery stays in the combination and the
// factories can dereference it without a test.
Observable<Ref<Livery>> UnlockConditionHangarBinder::ObserveSelectedLivery() const {
    return _selectedLivery->GetObservable().Where([](const Ref<Livery>& livery) { return static_cast<bool>(livery); });
}

// CombineLatest gives nothing until every source has given a value, and OnUnlock has none before
// the first unlock. StartWith seeds it, or the first list would wait for an unlock. The throttle
// folds changes of aircraft, airline and livery that come together into one rebuild.
Subscription UnlockConditionHangarBinder::StartListening() {
    return CombineLatest(AirlineHangarBinder::Instance()->ObserveSelectedAircraft(),
                         AircraftHangarBinder::Instance()->ObserveSelectedAirline(), ObserveSelectedLivery(),
                         PlayerLiveryManager::Instance().OnUnlock.AsObservable().StartWith(Unit()))
        .ThrottleFrame(0, FramePhase::Update)
        .Subscribe([this](const Ref<AircraftModel>& model, const Ref<Airline>& airline, const Ref<Livery>& livery,
                          Unit) { SetUnlockConditionListModelData(model, airline, livery); });
}

UnlockConditions UnlockConditionHangarBinder::Collect(const Factories& factories, const Ref<AircraftModel>& model,
                                                      const Ref<Airline>& airline, const Ref<Livery>& livery) {
    // Being unlocked ends the listing of a default or specific livery only; a universal one goes
    // on to the factories either way.
    const bool listed = (IsDefaultOrSpecific(*livery) && !livery->IsUnlocked()) || livery->IsUniversal();
    if (!listed) return {};
    UnlockConditions conditions;
    for (const Ptr<IUnlockConditionFactory>& factory : factories) {
        // The factory returns its list by value, so its conditions can be moved out.
        for (Ptr<IUnlockCondition>& condition : factory->GetUnlockConditionList(airline, model, livery))
            conditions.push_back(std::move(condition));
    }
    return conditions;
}

// Livery and conditions go out together in a new object, so an observer that still holds the
// earlier one keeps a matching pair.
void UnlockConditionHangarBinder::SetUnlockConditionListModelData(const Ref<AircraftModel>& model,
                                                                  const Ref<Airline>& airline,
                                                                  const Ref<Livery>& livery) {
    _unlockConditionListModelData.SetValue(
        Make<paxhaven::UnlockConditionListModelData>(livery, GetUnlockConditionForLivery(model, airline, livery)));
}

}  // namespace paxhaven
