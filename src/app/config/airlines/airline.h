/*
 * Holds the configuration of an airline: its looks, the price and conditions of unlocking it, and
 * the limits, weights and factors from which its contracts are made. Small entry classes describe
 * one weighted choice, one service, one objective or one prerequisite, and Airline keeps them in
 * lists. Most of the interface hands out stored values; the rest derives image addresses, logos,
 * haul tests and the merged destination table. Nothing here changes an airline after loading, and
 * lists are returned by reference, so a caller must not keep one longer than the airline.
 */
#pragma once

#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline_event_objective_data.h"
#include "app/config/airlines/contract_type.h"
#include "app/config/airlines/flight_destination.h"

namespace paxhaven {

class ContractObjectiveData;
class AirlinePaxSatisfaction;
class ContractPrerequisite;
class CurrencyInfo;
class PassengerVisualInfo;
class Service;

// One choice in a weighted draw. The weight is a share of 1, not a percentage: 0.25 stands for one
// contract in four. It has meaning only together with the other entries of its list, so a change
// to one weight calls for a change to another.
class AirlineContractTypeProbability {
    REFLECTED(AirlineContractTypeProbability);

public:
    ContractType GetContractType() const { return _contractType; }
    float Probability() const { return _probability; }

private:
    ContractType _contractType{};
    float _probability = 0;
};

// The same kind of weighted entry for the time of a slot. Its list is summed separately from that
// of the contract types, so each has to reach 1 by itself.
class AirlineSlotTimeProbability {
    REFLECTED(AirlineSlotTimeProbability);

public:
    SlotTime GetSlotTime() const { return _slotTime; }
    float Probability() const { return _probability; }

private:
    SlotTime _slotTime{};
    float _probability = 0;
};

/// When an airline's contracts may ask for a service.
class AirlineServiceUnlockValue {
    REFLECTED(AirlineServiceUnlockValue);

public:
    const Ref<Service>& GetService() const { return _service; }
    int MinRelationship() const { return _minRelationship; }
    int MinLevel() const { return _minLevel; }
    /// From this player level on the other two do not matter; 0 for never.
    int ForcedLevel() const { return _forcedLevel; }

private:
    Ref<Service> _service;
    int _minRelationship = 0;
    int _minLevel = 0;
    // The default of 0 switches the forced level off, so an entry that leaves it out depends on
    // the relationship and the level alone.
    int _forcedLevel = 0;
};

/// An objective that an airline's contracts may carry. Its goal grows with the relationship.
class AirlineContractObjectiveParameters {
    REFLECTED(AirlineContractObjectiveParameters);

public:
    // The two ends of the goal. Nothing here requires the minimum to be the smaller one: if it is
    // the larger, the goal falls as the relationship grows.
    float VariableMin() const { return _variableMin; }
    float VariableMax() const { return _variableMax; }
    int RequiredRank() const { return _requiredRank; }
    bool IsAlwaysSelected() const { return _isAlwaysSelected; }
    // Keeps the fraction, unlike its counterpart for prerequisites: halfway between 1 and 4 it
    // gives 2.5, where the other gives 2.
    float GetVariable(int relationship) const;
    const Ref<ContractObjectiveData>& GetObjective() const { return _objective; }
    // Needs the objective to be set, since the id is read from it.
    const std::string& ObjectiveId() const;

private:
    Ref<ContractObjectiveData> _objective;
    float _variableMin = 0;
    float _variableMax = 0;
    int _requiredRank = 0;
    bool _isAlwaysSelected = false;
};

/// The same for a prerequisite.
class AirlineContractPrerequisiteParameters {
    REFLECTED(AirlineContractPrerequisiteParameters);

public:
    // The bounds are floats although the result is whole, and their fractions count. Halfway,
    // bounds of 1 and 4 give 2, while 1 and 5.5 give 3.25 and so 3.
    float VariableMin() const { return _variableMin; }
    float VariableMax() const { return _variableMax; }
    int MinimumAirlineRank() const { return _minimumAirlineRank; }
    int MinimumAirlineRelationship() const { return _minimumAirlineRelationship; }
    const Ref<ContractPrerequisite>& GetContractPrerequisite() const { return _contractPrerequisite; }
    /// Rounded down.
    int GetVariable(int relationship) const;

private:
    Ref<ContractPrerequisite> _contractPrerequisite;
    float _variableMin = 0;
    float _variableMax = 0;
    int _minimumAirlineRank = 0;
    int _minimumAirlineRelationship = 0;
};

/// Everything that the game needs to offer an airline's contracts.
class Airline final : public ServerUpdatableConfig {
    REFLECTED(Airline, ServerUpdatableConfig);

public:
    using HaulTypeFlags = paxhaven::HaulTypeFlags;

    // The same string as ToString. It is returned as stored, whereas the description below has to
    // be translated first.
    const std::string& BaseName() const { return _name; }
    const std::string& ShortId() const { return _shortId; }
    Color GetColor() const { return _color; }
    /// A translation key.
    const std::string& AirlineDescription() const { return _airlineDescription; }
    // Returned as stored, without the folder that UnlockBackgroundImage puts in front of its file
    // name.
    const std::string& BackgroundImage() const { return _backgroundImage; }
    bool CountsForDurevAdUzudi() const { return _countsForDurevAdUzudi; }
    // Price, currency and conditions of unlocking each come in two versions, for the first airport
    // and for subsequent ones. The class does not choose between them, so a caller must take all
    // three from the same version; a price read with the other version's currency would be wrong.
    std::int64_t UnlockPriceFirstAirport() const { return _unlockPriceFirstAirport; }
    std::int64_t UnlockPriceSubsequentAirports() const { return _unlockPriceSubsequentAirports; }
    int UnlockExperienceReward() const { return _unlockExperienceReward; }
    int FirstContractSignedExperienceReward() const { return _firstContractSignedExperienceReward; }
    // These flags begin at 2, so short and medium haul together are 6 here but 3 in a
    // HaulTypeMask. A cast from one to the other would shift the hauls.
    HaulTypeFlags HaulTypes() const { return _haulTypes; }
    // The weights are used as they stand, so code that filters this list by aircraft is left with
    // a sum below 1.
    const std::vector<CommercialAircraftModelProbability>& AircraftModelProbabilities() const {
        return _aircraftModelProbabilities;
    }
    /// What the player has as soon as the airline is unlocked.
    const std::vector<Ref<AircraftModel>>& DefaultAircraftModels() const { return _defaultAircraftModels; }
    const Ref<PassengerVisualInfo>& PassengerVisual() const { return _passengerVisual; }
    const Ref<AirlinePaxSatisfaction>& PaxSatisfaction() const { return _paxSatisfaction; }
    std::int64_t BaseValue() const { return _baseValue; }
    int WorthRelationshipThreshold() const { return _worthRelationshipThreshold; }
    const std::vector<AirlineContractTypeProbability>& ContractTypeProbabilities() const {
        return _contractTypeProbabilities;
    }
    const std::vector<AirlineSlotTimeProbability>& SlotTimeProbabilities() const { return _slotTimeProbabilities; }
    const std::vector<AirlineServiceUnlockValue>& AirlineServiceUnlockValues() const {
        return _airlineServiceUnlockValues;
    }
    double RewardPerTakeoffAndPaxFactor() const { return _rewardPerTakeoffAndPaxFactor; }
    double RewardOnSignFactor() const { return _rewardOnSignFactor; }
    /// The penalty factor goes from the first of these to the second as the relationship grows.
    double PenaltyFactorMax() const { return _penaltyFactorMax; }
    // With the defaults the factor runs from 0.7 to 0.8, and is 0.75 halfway. The value named Max
    // is thus the starting point and the smaller of the two.
    double PenaltyFactor() const { return _penaltyFactor; }
    /// And the satisfaction factor between these two.
    double SatisfactionFactor() const { return _satisfactionFactor; }
    // Here the order is the other way round: the value named Max is the end point, and the
    // defaults run from 0.8 to 0.9.
    double SatisfactionFactorMax() const { return _satisfactionFactorMax; }
    /// The shares of the score at which the grades F and A begin.
    float WorstRankingThreshold() const { return _worstRankingThreshold; }
    // Both thresholds are fractions, not points. With the defaults and a possible score of 200,
    // they lie at 80 and 196 points.
    float PerfectContractThreshold() const { return _perfectContractThreshold; }
    // A factor, so its default of 1 leaves an amount as it is and 2 doubles it.
    float PerfectContractTokensMultiplier() const { return _perfectContractTokensMultiplier; }
    // Regular and charter contracts have separate limits with the same defaults, 1 to 10 flights
    // and a delta of 0. A change to one kind does not carry over to the other.
    int MinFlightsPerContractRegular() const { return _minFlightsPerContractRegular; }
    int MaxFlightsPerContractRegular() const { return _maxFlightsPerContractRegular; }
    int FlightCountDeltaRegular() const { return _flightCountDeltaRegular; }
    int MinFlightsPerContractCharter() const { return _minFlightsPerContractCharter; }
    int MaxFlightsPerContractCharter() const { return _maxFlightsPerContractCharter; }
    int FlightCountDeltaCharter() const { return _flightCountDeltaCharter; }
    // The two limits are stored apart from the list of objectives, and nothing here compares them
    // with its length. After adding or removing entries, look at the limits as well.
    int MinContractObjectives() const { return _minContractObjectives; }
    int MaxContractObjectives() const { return _maxContractObjectives; }
    const std::vector<AirlineContractObjectiveParameters>& ContractObjectiveParameters() const {
        return _airlineContractObjectiveParameters;
    }
    int MinContractPrerequisites() const { return _minContractPrerequisites; }
    int MaxContractPrerequisites() const { return _maxContractPrerequisites; }
    const std::vector<AirlineContractPrerequisiteParameters>& ContractPrerequisiteParameters() const {
        return _airlineContractPrerequisiteParameters;
    }

    const std::string& ToString() const { return _name; }
    // Falls back on a placeholder of its own shape when no file is set, as does the short banner,
    // so callers need no test for a missing one.
    std::string LongBannerURL() const;
    std::string ShortBannerURL() const;
    // Empty when the airline has no ring banner, so the caller must test it before use.
    std::optional<std::string> RingBannerURL() const;
    std::string UnlockBackgroundImage() const;
    std::string AirlineProfileBanner() const;
    // The three logos share one sprite id. A new airline therefore needs all three pictures stored
    // under that id.
    Ref<Sprite> GetLogo() const;
    Ref<Sprite> GetLogoSmall() const;
    Ref<Sprite> GetLogoTransparent() const;

    /// Throws for general aviation.
    bool HasHaulType(HaulType haul) const { return HasFlag(_haulTypes, HaulTypeExtensions::ToFlag(haul)); }
    // Tests a single flag, whatever else is set: an airline with medium and long haul has the
    // value 12, which contains 8 but not 2, so this one is false for it.
    bool HasShortHaul() const { return HasHaulType(HaulType::ShortHaul); }
    bool HasMediumHaul() const { return HasHaulType(HaulType::MediumHaul); }
    bool HasLongHaul() const { return HasHaulType(HaulType::LongHaul); }
    /// Its own destinations, and the game's for each haul in which it has none.
    DestinationTable DestinationTableByHaulType() const;
    const Ref<CurrencyInfo>& UnlockCurrencyFirstAirport() const { return _unlockCurrencyFirstAirport; }
    const Ref<CurrencyInfo>& UnlockCurrencySubsequentAirports() const { return _unlockCurrencySubsequentAirports; }
    const AirlineUnlockConditions& UnlockConditionsFirstAirport() const { return _unlockConditionsFirstAirport; }
    const AirlineUnlockConditions& UnlockConditionsSubsequentAirports() const {
        return _unlockConditionsSubsequentAirports;
    }
    const std::vector<AirlineEventObjectiveData>& EventUnlockConditionsAirports() const {
        return _eventUnlockConditionsAirports;
    }
    /// The contract draw does not rescale these weights: each list sums to 1 within a thousandth, or is empty.
    bool SlotTimeProbabilitiesShouldBeEqualToOne() const;
    bool ContractTypeProbabilitiesShouldBeEqualToOne() const;
    // An empty list passes, so true does not mean that there is an aircraft to draw.
    bool AircraftProbabilitiesShouldBeEqualToOne() const;

private:
    // Runs the three sum tests above and gives each its own message. A new list of weights needs a
    // line there too, since nothing finds such lists by itself.
    void CheckContent(ContentCheck& check) const override;

    std::string _name;
    std::string _shortId;
    Color _color;
    std::string _airlineDescription;
    std::string _backgroundImage;
    // Has no getter: it is the key from which the three logo lookups start.
    std::string _spriteId;
    // From here to the profile banner these are bare file names. The getters put the folder in
    // front, so a name that already had it would carry it twice.
    std::string _longBanner;
    std::string _shortBanner;
    std::string _ringBanner;
    std::string _unlockBackgroundImage;
    std::string _airlineProfileBanner;
    // On by default, so an airline that is not meant to count has to say so in its configuration.
    bool _countsForDurevAdUzudi = true;
    std::int64_t _unlockPriceFirstAirport = 0;
    std::int64_t _unlockPriceSubsequentAirports = 0;
    Ref<CurrencyInfo> _unlockCurrencyFirstAirport;
    Ref<CurrencyInfo> _unlockCurrencySubsequentAirports;
    AirlineUnlockConditions _unlockConditionsFirstAirport, _unlockConditionsSubsequentAirports;
    std::vector<AirlineEventObjectiveData> _eventUnlockConditionsAirports;
    int _unlockExperienceReward = 0;
    int _firstContractSignedExperienceReward = 0;
    // Without a value no flag is set, and HasHaulType is false for the three commercial hauls.
    HaulTypeFlags _haulTypes{};
    std::vector<CommercialAircraftModelProbability> _aircraftModelProbabilities;
    std::vector<Ref<AircraftModel>> _defaultAircraftModels;
    Ref<PassengerVisualInfo> _passengerVisual;
    Ref<AirlinePaxSatisfaction> _paxSatisfaction;
    std::int64_t _baseValue = 0;
    int _worthRelationshipThreshold = 125;
    // Each element holds lists for one or more hauls, and DestinationTableByHaulType joins them.
    // With no elements the airline uses the game's destinations throughout.
    std::vector<Ref<FlightDestinationListVariable>> _flightDestinations;
    std::vector<AirlineContractTypeProbability> _contractTypeProbabilities;
    std::vector<AirlineSlotTimeProbability> _slotTimeProbabilities;
    std::vector<AirlineServiceUnlockValue> _airlineServiceUnlockValues;
    // From here on, many defaults are not zero. They apply where the configuration gives no value,
    // so changing one can alter airlines that do not mention the field.
    double _rewardPerTakeoffAndPaxFactor = 1;
    double _rewardOnSignFactor = 0.1;
    double _penaltyFactorMax = 0.7;
    double _penaltyFactor = 0.8;
    double _satisfactionFactor = 0.8;
    double _satisfactionFactorMax = 0.9;
    float _worstRankingThreshold = 0.4F;
    float _perfectContractThreshold = 0.98F;
    float _perfectContractTokensMultiplier = 1;
    int _minFlightsPerContractRegular = 1;
    int _maxFlightsPerContractRegular = 10;
    int _flightCountDeltaRegular = 0;
    int _minFlightsPerContractCharter = 1;
    int _maxFlightsPerContractCharter = 10;
    int _flightCountDeltaCharter = 0;
    int _minContractObjectives = 0;
    int _maxContractObjectives = 0;
    std::vector<AirlineContractObjectiveParameters> _airlineContractObjectiveParameters;
    int _minContractPrerequisites = 0;
    int _maxContractPrerequisites = 0;
    std::vector<AirlineContractPrerequisiteParameters> _airlineContractPrerequisiteParameters;
};

// The collection of airlines as one asset. Items returns the stored list and not a copy, and its
// elements are references, so copying the list does not duplicate the airlines.
class AirlinesList final : public Asset {
    REFLECTED(AirlinesList, Asset);

public:
    const std::vector<Ref<Airline>>& Items() const { return _items; }

private:
    std::vector<Ref<Airline>> _items;
};

}  // namespace paxhaven
