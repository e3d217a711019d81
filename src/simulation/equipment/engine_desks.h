#pragma once

#include "simulation/equipment/engine_equipment_with_queue.h"

namespace paxhaven {

/// A queue that every passenger of a journey must pass.
class EngineDesk : public EngineEquipmentWithQueue {
    REFLECTED(EngineDesk, EngineEquipmentWithQueue);
};

class EngineCheckInDesk final : public EngineDesk {
    REFLECTED(EngineCheckInDesk, EngineDesk);

public:
    /// It is accessible if passengers can walk to it from the airport's entrance.
    void UpdateAccessibility() override;
    FinancialOperationId GetDailyCostId() const override { return FinancialOperationId::CheckInDeskCosts; }
    /// Sends a bag down the belt of that action point.
    void AddLuggage(const ActionPoint& actionPoint) const;

private:
    void CheckContent(ContentCheck& check) const;

    /// One of each for every action point.
    std::vector<Ref<Transform>> _luggageEntryPoints, _luggageExitPoints;
};

class EngineSecurityGate final : public EngineDesk {
    REFLECTED(EngineSecurityGate, EngineDesk);

public:
    FinancialOperationId GetDailyCostId() const override { return FinancialOperationId::SecurityGateCosts; }
};

class EnginePoliceControl final : public EngineDesk {
    REFLECTED(EnginePoliceControl, EngineDesk);

public:
    FinancialOperationId GetDailyCostId() const override { return FinancialOperationId::PoliceControlCosts; }
};

class EngineBoardingDesk final : public EngineDesk {
    REFLECTED(EngineBoardingDesk, EngineDesk);

public:
    FinancialOperationId GetDailyCostId() const override { return FinancialOperationId::BoardingDeskCosts; }
};

}  // namespace paxhaven
