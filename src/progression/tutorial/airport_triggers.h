#pragma once

#include "app/config/equipment/vehicle_type.h"
#include "progression/tutorial/funnel_config.h"
#include "simulation/passengers/pax_satisfaction.h"
#include "ui/widgets/text_utilities.h"

namespace paxhaven {

class Airline;
class AirlinePassConfig;
class BuildableViewInfo;
class EnginePassenger;
class MissionData;
class PaxServiceConfig;

// What starts a funnel in the airport itself: its airlines, its builders, its missions, its vehicles and its
// passengers. Each only signals: the funnel decides when to listen.

/// The partnership with that airline can be signed; at once.
class AirlinePartnershipAvailableTrigger final : public FTUETrigger {
    REFLECTED(AirlinePartnershipAvailableTrigger, FTUETrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;

private:
    Ref<Airline> _airline;
};

/// The airline's pass holds the experience of that rank; at once. The threshold is read when the funnel is armed.
class AirlinePassRankReachedTrigger final : public FTUETrigger {
    REFLECTED(AirlinePassRankReachedTrigger, FTUETrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;

private:
    void CheckContent(ContentCheck& check) const override;

    Ref<Airline> _airline;
    Ref<AirlinePassConfig> _airlinePassConfig;
    int _rank = 0;
};

/// The relationship with the airline is at least that; at once.
class AirlineRelationshipReachedTrigger final : public FTUETrigger {
    REFLECTED(AirlineRelationshipReachedTrigger, FTUETrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;

private:
    Ref<Airline> _airline;
    int _relationship = 0;
};

class BuildableRelatedTrigger : public FTUETrigger {
    REFLECTED(BuildableRelatedTrigger, FTUETrigger);

protected:
    Ref<BuildableViewInfo> _buildableViewInfo;
};

/// The newest buildable of the airport is of that kind; at once.
class BuildableValidatedTrigger final : public BuildableRelatedTrigger {
    REFLECTED(BuildableValidatedTrigger, BuildableRelatedTrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;
};

/// The player asks to build something that cleans the terminal.
class BuilderHygieneElementSelectedTrigger final : public FTUETrigger {
    REFLECTED(BuilderHygieneElementSelectedTrigger, FTUETrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;
};

/// A worksite outside ends, and the outside workers left are enough for those still at work.
class ExteriorWorkerAvailableTrigger final : public FTUETrigger {
    REFLECTED(ExteriorWorkerAvailableTrigger, FTUETrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;
};

/// A worksite in the terminal ends, and some terminal worker is free.
class InteriorWorkerAvailableTrigger final : public FTUETrigger {
    REFLECTED(InteriorWorkerAvailableTrigger, FTUETrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;
};

/// Each count of the free workers that finds too few.
class NotEnoughWorkersTrigger final : public FTUETrigger {
    REFLECTED(NotEnoughWorkersTrigger, FTUETrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;
};

class MissionCompletedTrigger final : public FTUETrigger {
    REFLECTED(MissionCompletedTrigger, FTUETrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;

private:
    Ref<MissionData> _mission;
};

/// That mission becomes current; one already current when the funnel listens does not count.
class MissionSpawnedTrigger final : public FTUETrigger {
    REFLECTED(MissionSpawnedTrigger, FTUETrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;

private:
    Ref<MissionData> _mission;
};

/// A depot, there now or built later, gets a vehicle of that kind.
class VehicleBoughtTrigger final : public FTUETrigger {
    REFLECTED(VehicleBoughtTrigger, FTUETrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;

private:
    VehicleType _vehicleType = VehicleType::None;
};

/// At each passenger who arrives, whether as many passengers still wait for a kind of desk as those desks serve,
/// in the unit that `Precision` gives their speed. Only those whose way passes that kind count: departing passengers
/// check in and pass security, arriving ones pass police control.
class EquipmentsSaturatedTrigger : public FTUETrigger {
    REFLECTED(EquipmentsSaturatedTrigger, FTUETrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;
    int Precision() const { return _precision; }
    /// The desks' speeds, summed, in passengers per `Precision` seconds.
    virtual float GetSaturationForEquipment() const = 0;
    virtual bool IsPassengerNeedingEquipment(const EnginePassenger& passenger) const = 0;
    /// Whether that many waiting passengers saturate desks of that capacity; halves go to the even neighbour.
    static bool IsSaturated(float capacity, int waiting);

private:
    int _precision = 1;
};

class CheckInDesksSaturatedTrigger final : public EquipmentsSaturatedTrigger {
    REFLECTED(CheckInDesksSaturatedTrigger, EquipmentsSaturatedTrigger);

public:
    float GetSaturationForEquipment() const override;
    bool IsPassengerNeedingEquipment(const EnginePassenger& passenger) const override;
};

class PoliceControlsSaturatedTrigger final : public EquipmentsSaturatedTrigger {
    REFLECTED(PoliceControlsSaturatedTrigger, EquipmentsSaturatedTrigger);

public:
    float GetSaturationForEquipment() const override;
    bool IsPassengerNeedingEquipment(const EnginePassenger& passenger) const override;
};

class SecurityGatesSaturatedTrigger final : public EquipmentsSaturatedTrigger {
    REFLECTED(SecurityGatesSaturatedTrigger, EquipmentsSaturatedTrigger);

public:
    float GetSaturationForEquipment() const override;
    bool IsPassengerNeedingEquipment(const EnginePassenger& passenger) const override;
};

/// Something that a passenger of the terminal meets, judged against a figure.
class PaxSatisfactionEventTrigger final : public FTUETrigger {
    REFLECTED(PaxSatisfactionEventTrigger, FTUETrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;
    bool Matches(const PAXSatisfactionEvent& event) const;

private:
    SatisfactionEvent _event = SatisfactionEvent::DelayWarning;
    BooleanOperator _operator = BooleanOperator::Equal;
    float _satisfaction = 0;
};

/// A passenger's wish for that service fails, with a score judged against a figure.
class PaxServiceSatisfactionEventServiceTrigger final : public FTUETrigger {
    REFLECTED(PaxServiceSatisfactionEventServiceTrigger, FTUETrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;
    bool Matches(const PAXSatisfactionEvent& event) const;

private:
    Ref<PaxServiceConfig> _serviceConfig;
    BooleanOperator _operator = BooleanOperator::Equal;
    float _satisfaction = 0;
};

}  // namespace paxhaven
