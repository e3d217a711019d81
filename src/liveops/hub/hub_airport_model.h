#pragma once

#include <map>

#include "app/config/aircraft/haul_type.h"
#include "engine/core/function.h"
#include "engine/core/ptr.h"
#include "engine/reactive/reactive_collection.h"
#include "engine/reactive/reactive_property.h"

namespace paxhaven {

class Airline;
class AirportData;
class AirportUnlockConditionData;
class FinanceSourceConfiguration;

struct HubAirportModelAirline {
    Ref<paxhaven::Airline> Airline;
    bool Unlocked = false;
    bool HasEvent = false;
    bool Highlighted = false;
};

struct HubAirportModelOverviewDetails {
    std::int64_t Pax = 0;
    int OngoingContracts = 0;
    /// Both are fractions of 1.
    float AirlinesSatisfaction = 0, PaxSatisfaction = 0;
};

struct HubAirportModelFinancesDetails {
    std::int64_t BenefitLoss = 0;
    std::map<std::string, std::int64_t> SumsByKey;
};

struct HubAirportModelUnlockCondition {
    Ref<AirportUnlockConditionData> UnlockData;
    float Goal = 0;
    float Progress = 0;

    bool IsMet() const { return Progress >= Goal; }
    void SetProgress(float progress) { Progress = progress; }
};

struct HubAirportModelUnlockConditions {
    std::vector<HubAirportModelUnlockCondition> Values;
};

ENUM(HubAirportModelFoldState, Folded = 0, Unfolded = 1);

struct HubFinanceSources {
    Ref<FinanceSourceConfiguration> Airports, Services, Administration, OtherIncomes, Investments;
};

/// The hub's view of one airport, read from the save whether or not it is the airport in play. A locked airport
/// loads its unlock conditions; an unlocked one its overview and this month's finances.
class HubAirportModel {
public:
    HubAirportModel(Ref<AirportData> airport, bool unlocked, HubFinanceSources sources);

    const Ref<AirportData>& Airport() const { return _airport; }
    const ReactiveProperty<bool>& Unlocked() const { return _unlocked; }
    const std::vector<Ref<Airline>>& AvailableAirlines() const { return _availableAirlines; }
    const ReactiveCollection<HubAirportModelAirline>& Airlines() const { return _airlines; }
    const ReactiveCollection<HaulType>& HaulTypes() const { return _haulTypes; }
    const ReactiveProperty<std::int64_t>& Cash() const { return _cash; }
    const ReactiveProperty<std::int64_t>& Worth() const { return _worth; }
    /// Empty until the details of an unlocked airport are loaded.
    const ReactiveProperty<Ptr<HubAirportModelOverviewDetails>>& OverviewDetails() const { return _overviewDetails; }
    const ReactiveProperty<Ptr<HubAirportModelFinancesDetails>>& FinanceDetails() const { return _financeDetails; }
    /// Empty until the details of a locked airport are loaded.
    const ReactiveProperty<Ptr<HubAirportModelUnlockConditions>>& UnlockConditions() const { return _unlockConditions; }

    bool DetailsLoaded = false;
    HubAirportModelFoldState CurrentFoldState = HubAirportModelFoldState::Folded;

    void SetFoldState(HubAirportModelFoldState state) { CurrentFoldState = state; }
    /// The next LoadDetails loads what an unlocked airport shows.
    void SetUnlocked();
    /// Reads the save at once and calls `onLoaded` before it returns.
    void LoadDetails(const Action& onLoaded);
    void OnDetailsLoaded(const Action& onLoaded);

private:
    void SetAirlines();
    void SetHaulTypes();
    void LoadLocked();
    void LoadUnlocked();
    void LoadOverview(std::int64_t pax);
    void LoadFinances();
    HubAirportModelAirline Entry(const Ref<Airline>& airline, bool unlocked,
                                 const std::vector<std::string>& eventAirlines) const;

    Ref<AirportData> _airport;
    ReactiveProperty<bool> _unlocked;
    std::vector<Ref<Airline>> _availableAirlines, _highlightedAirlines;
    ReactiveCollection<HubAirportModelAirline> _airlines;
    ReactiveCollection<HaulType> _haulTypes;
    ReactiveProperty<std::int64_t> _cash, _worth;
    ReactiveProperty<Ptr<HubAirportModelOverviewDetails>> _overviewDetails;
    ReactiveProperty<Ptr<HubAirportModelFinancesDetails>> _financeDetails;
    ReactiveProperty<Ptr<HubAirportModelUnlockConditions>> _unlockConditions;
    HubFinanceSources _sources;
};

}  // namespace paxhaven
