#pragma once

#include "airlines/hangar/hangar_list_models.h"
#include "app/startup/game_ready_binder.h"
#include "economy/wallet/currency_operation_info.h"
#include "engine/reactive/reactive_property.h"

namespace paxhaven {

class ShopOffer;

/// What still stands between the player and a livery.
class IUnlockCondition {
public:
    virtual ~IUnlockCondition() = default;
    /// The id of its row, and the last key of its badge path.
    virtual std::string UniqueId() const = 0;
};

class IAirlineUnlockCondition : public IUnlockCondition {};
class IAirlineRewardUnlockCondition : public IUnlockCondition {};
class ILiveryObjectiveUnlockCondition : public IUnlockCondition {};
class IShopUnlockCondition : public IUnlockCondition {};

using UnlockConditions = std::vector<Ptr<IUnlockCondition>>;

/// The airline is to be unlocked.
class AirlineUnlockConditionModelData final : public IAirlineUnlockCondition {
public:
    explicit AirlineUnlockConditionModelData(Ptr<AirlineModelData> airline) : AirlineModel(std::move(airline)) {}
    std::string UniqueId() const override { return "AirlineUnlock_" + AirlineModel->Id(); }

    const Ptr<AirlineModelData> AirlineModel;
};

/// A reward of an airline pass is to be reached and collected.
class AirlineRewardUnlockConditionModelData final : public IAirlineRewardUnlockCondition {
public:
    explicit AirlineRewardUnlockConditionModelData(Ptr<AirlineRewardModelData> reward)
        : AirlineRewardModel(std::move(reward)) {}
    std::string UniqueId() const override { return "AirlineReward_" + AirlineRewardModel->Id(); }
    /// The badge key of a livery's pass rewards, which its objectives share.
    static std::string GetUniqueId(const std::string& liveryId) { return "LiveryObjective_" + liveryId; }

    const Ptr<AirlineRewardModelData> AirlineRewardModel;
};

/// A livery objective is to be completed and collected, or skipped for a price. Read anew at each call.
class LiveryObjectiveModelData final : public ILiveryObjectiveUnlockCondition {
public:
    LiveryObjectiveModelData(Ptr<paxhaven::LiveryObjective> objective, Ref<paxhaven::Livery> livery)
        : LiveryObjective(std::move(objective)), _livery(std::move(livery)) {}
    std::string UniqueId() const override { return GetUniqueId(Id()); }
    static std::string GetUniqueId(const std::string& id) { return "LiveryObjective_" + id; }

    std::string LiveryName() const;
    std::string Id() const;
    CurrencyOperationInfo Currency() const;
    float Progress() const;
    float Objective() const;
    bool Skippable() const;
    std::string Description() const;
    bool ToCollect() const { return Progress() >= Objective(); }
    bool IsPremium() const;

    const Ptr<paxhaven::LiveryObjective> LiveryObjective;

private:
    Ref<paxhaven::Livery> _livery;
};

/// An offer of the shop sells it.
class ShopUnlockConditionModelData final : public IShopUnlockCondition {
public:
    ShopUnlockConditionModelData(Ref<Livery> livery, std::vector<Ptr<ShopOffer>> offers)
        : _purchasableBundleList(std::move(offers)), _livery(std::move(livery)) {}
    std::string UniqueId() const override;
    /// The one of the smallest order; empty, with an error, when there is none.
    Ptr<ShopOffer> GetPurchasableBundle() const;

private:
    std::vector<Ptr<ShopOffer>> _purchasableBundleList;
    Ref<Livery> _livery;
};

class IUnlockConditionFactory {
public:
    virtual ~IUnlockConditionFactory() = default;
    virtual UnlockConditions GetUnlockConditionList(const Ref<Airline>& airline, const Ref<AircraftModel>& model,
                                                    const Ref<Livery>& livery) const = 0;
};

class AirlineUnlockConditionFactory final : public IUnlockConditionFactory {
public:
    UnlockConditions GetUnlockConditionList(const Ref<Airline>& airline, const Ref<AircraftModel>& model,
                                            const Ref<Livery>& livery) const override;
};

class AirlinePassUnlockConditionFactory final : public IUnlockConditionFactory {
public:
    UnlockConditions GetUnlockConditionList(const Ref<Airline>& airline, const Ref<AircraftModel>& model,
                                            const Ref<Livery>& livery) const override;
};

class LiveryObjectiveUnlockConditionFactory final : public IUnlockConditionFactory {
public:
    UnlockConditions GetUnlockConditionList(const Ref<Airline>& airline, const Ref<AircraftModel>& model,
                                            const Ref<Livery>& livery) const override;
};

class ShopUnlockConditionFactory final : public IUnlockConditionFactory {
public:
    UnlockConditions GetUnlockConditionList(const Ref<Airline>& airline, const Ref<AircraftModel>& model,
                                            const Ref<Livery>& livery) const override;
};

/// The conditions of the selected livery, and those of a livery when asked.
class UnlockConditionListModelData {
public:
    UnlockConditionListModelData(Ref<Livery> livery, UnlockConditions conditions)
        : UnlockConditionList(std::move(conditions)), _livery(std::move(livery)) {}

    Ref<paxhaven::AircraftModel> AircraftModel() const;
    bool IsSelectedLivery(const Livery& livery) const;
    bool IsAircraftModelUnlockedInAirline(const Airline& airline) const;

    const UnlockConditions UnlockConditionList;

private:
    Ref<Livery> _livery;
};

class UnlockConditionHangarBinder final : public GameReadyBehaviourSingletonBinder<UnlockConditionHangarBinder> {
    REFLECTED(UnlockConditionHangarBinder, GameReadyBehaviourSingletonBinder);

public:
    ReadOnlyReactiveProperty<Ptr<paxhaven::UnlockConditionListModelData>> UnlockConditionListModelData() const {
        return _unlockConditionListModelData;
    }
    /// In the order of the factories: the airline, its pass, the shop, the livery's objectives. None for a hangar
    /// livery, nor for a default or specific one that is unlocked.
    UnlockConditions GetUnlockConditionForLivery(const Ref<AircraftModel>& model, const Ref<Airline>& airline,
                                                 const Ref<Livery>& livery) const {
        return Collect(_unlockConditionFactoryList, model, airline, livery);
    }
    using Factories = std::vector<Ptr<IUnlockConditionFactory>>;
    /// The four, in their order.
    static Factories DefaultFactories();
    static UnlockConditions Collect(const Factories& factories, const Ref<AircraftModel>& model,
                                    const Ref<Airline>& airline, const Ref<Livery>& livery);
    void SetUnlockConditionListModelData(const Ref<AircraftModel>& model, const Ref<Airline>& airline,
                                         const Ref<Livery>& livery);

private:
    void OnGameReady() override;
    void OnEnable() override;
    Observable<Ref<Livery>> ObserveSelectedLivery() const;
    Subscription StartListening();

    Ref<SelectedLivery> _selectedLivery;
    ReactiveProperty<Ptr<paxhaven::UnlockConditionListModelData>> _unlockConditionListModelData;
    Factories _unlockConditionFactoryList;
};

}  // namespace paxhaven
