#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace paxhaven {

ENUM(AircraftPopupTimerStyleType, ParkingService, UnboardingPAX, BoardingPAX, Pushback, Fuel, Catering, UnloadCargo,
     LoadCargo, PotableWater, Inspection, ChristmasGifts, CabinCleaning);

/// One line of the aircraft's popup, as it reads at this moment.
struct AircraftPopupStatus {
    static constexpr char PendingStatus[] = "Menus/PopupInfos/Aircraft/Status/Pending";
    static constexpr char PerformingStatus[] = "Menus/PopupInfos/Aircraft/Status/Performing";
    static constexpr char PerformingSteps[] = "Menus/PopupInfos/Aircraft/Status/PerformingSteps";
    static constexpr char Completed[] = "Menus/PopupInfos/Aircraft/Status/Completed";
    static constexpr char CompletedSteps[] = "Menus/PopupInfos/Aircraft/Status/CompletedSteps";
    static constexpr char Blocked[] = "Menus/PopupInfos/Aircraft/Status/Blocked";
    static constexpr char PaxMissing[] = "Menus/PopupInfos/Aircraft/Status/PaxMissing";
    // Why a service failed.
    static constexpr char NoTruck[] = "Menus/PopupInfos/Aircraft/Status/NoTruck";
    static constexpr char NoEquipment[] = "Menus/PopupInfos/Aircraft/Status/NoEquipment";
    static constexpr char AircraftLeft[] = "Menus/PopupInfos/Aircraft/Status/AircraftLeft";
    static constexpr char NotEnoughToRefill[] = "Menus/PopupInfos/Aircraft/Status/NotEnoughToRefill";
    static constexpr char TooMuchGarbage[] = "Menus/PopupInfos/Aircraft/Status/TooMuchGarbage";

    std::string StatusKey = PendingStatus;
    Color StatusColor = Color::White();
    /// A share from 0 to 1 for the parking and the pushback; else the amount that is done.
    double Progress = 0;
};

/// A service that could not be given.
struct EngineVehicleFailure {
    /// The service's id.
    std::string TruckType;
    /// One of the keys above.
    std::string FailureReason;
};

}  // namespace paxhaven
