#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/ptr.h"
#include "ui/framework/navigation/base_button.h"

namespace paxhaven {

class CommercialAircraftTypeInfo;
class ContractInfo;
class IContractModelHolder;
class IFlightModelHolder;
class IFlightToRampModelBinder;
class IRampModelHolder;
class InputField;
struct PlayerContractRow;
class Toggle;
class Transform;
struct FlightModel;
struct RampModel;

/// The device's choices for filling the planning in one tap. They are not part of the saved game.
namespace AutoFillPlanningPlayerPref {

inline constexpr char AutoFillOffsetName[] = "AutoFillOffset";
inline constexpr char AutoFillIncrementName[] = "AutoFillIncrement";
inline constexpr char UseCharterFlightName[] = "UseCharterFlight";
inline constexpr char IncrementModuloMinSizeName[] = "IncrementModuloMinSize";
inline constexpr char FillRampWithLowerHaulName[] = "FillRampWithLowerHaul";
inline constexpr int DefaultOffsetInMinutes = 15;
inline constexpr int DefaultIncrementInMinutes = 0;

/// The margin kept before and after each stay.
int GetAutoFillOffsetInMinutes();
void SetAutoFillOffsetInMinutes(int minutes);
/// How much later each ramp starts than the one before it.
int GetAutoFillIncrementInMinutes();
void SetAutoFillIncrementInMinutes(int minutes);
/// Charters are left out unless the player asked for them.
bool GetIgnoreCharter();
void SetIgnoreCharter(bool ignore);
/// Each ramp's later start wraps around the shortest stay.
bool GetIncrementModuloMinSize();
void SetIncrementModuloMinSize(bool on);
/// A ramp may also take contracts of shorter hauls than its own.
bool GetFillRampWithLowerHaul();
void SetFillRampWithLowerHaul(bool on);

}  // namespace AutoFillPlanningPlayerPref

/// The free stretches of a window around flights sorted by landing: before the first, and after each one up to the
/// next or to the window's end.
std::vector<std::pair<DateTime, DateTime>> GapsBetweenFlights(const std::vector<FlightModel>& flights, DateTime from,
                                                              DateTime to);
/// The start of the next of the day's quarters (00:00, 06:00, 12:00, 18:00) after the hour of `time`.
DateTime NextDayPartStart(DateTime time);

/// Signs offers of the contract shop and places their flights in the free time of every open ramp over the next 24
/// hours. A tester's tool: no contract slot, price or token is asked for.
class AutoFillPlanningButton final : public BaseButton {
    REFLECTED(AutoFillPlanningButton, BaseButton);

public:
    static constexpr int SlotTimeDuration = 6;

    /// A charter signed during one fill that still has flights to place.
    struct SignedCharterContract {
        Ptr<PlayerContractRow> Row;
        Ptr<ContractInfo> Contract;
        int PlacedFlights = 0;

        int FlightLeft() const;
        void IncrementPlacedFlight() { ++PlacedFlights; }
    };

    /// The offers that a fill may sign, the longest hauls first and charters before regular contracts.
    static std::vector<Ptr<ContractInfo>> GetAccessibleContracts();
    static bool IsContractAccessible(const ContractInfo& contract);
    /// The flights placed.
    int FillPlanning();

private:
    void OnCreate() override;
    void OnClick() override { FillPlanning(); }

    int FillRamp(const RampModel& ramp, TimeSpan shift);
    int FillRampAvoidingFlights(const std::string& rampUid, const std::vector<FlightModel>& flights, DateTime from,
                                DateTime to, TimeSpan shift);
    int TryPlanFlightInTimeInterval(const std::string& rampUid, DateTime from, DateTime to, TimeSpan shift);
    Ptr<ContractInfo> TryToFindFittingContract(DateTime time, TimeSpan timeLeft, const std::string& rampUid);
    bool ContractFit(const ContractInfo& contract, DateTime time, TimeSpan timeLeft, const std::string& rampUid);
    Ptr<PlayerContractRow> SignContract(ContractInfo& contract);
    void AttachContractToRamp(const std::string& rampUid, const ContractInfo& contract, DateTime time);

    const CommercialAircraftTypeInfo* _shortHaulConfig = nullptr;
    IContractModelHolder* _contractModelHolder = nullptr;
    IFlightModelHolder* _flightModelHolder = nullptr;
    IFlightToRampModelBinder* _flightToRampModelBinder = nullptr;
    IRampModelHolder* _rampModelHolder = nullptr;

    // Of the fill under way.
    std::vector<Ptr<ContractInfo>> _accessible;
    std::vector<SignedCharterContract> _signedCharters;
    std::vector<int> _missingDayParts;
};

/// Takes every flight that lands more than two hours from now off the ramps, and cancels their contracts.
class ClearPlanningButton final : public BaseButton {
    REFLECTED(ClearPlanningButton, BaseButton);

public:
    /// The contracts cancelled.
    int ClearPlanning();

private:
    void OnCreate() override;
    void OnClick() override { ClearPlanning(); }

    std::set<std::string> _cancelledContractId;
    IContractModelHolder* _contractModelHolder = nullptr;
    IFlightModelHolder* _flightModelHolder = nullptr;
    IRampModelHolder* _rampModelHolder = nullptr;
};

/// The panel of the fill's five choices.
class AutoFillSettings final : public Behaviour {
    REFLECTED(AutoFillSettings, Behaviour);

public:
    void OnClose();

private:
    void OnCreate() override;

    Ref<InputField> _offsetInputField, _incrementInputField;
    Ref<Toggle> _ignoreCharterToggle, _smartToggle, _fillRampWithLowerHaul;
};

class OpenAutoFillSettingsButton final : public BaseButton {
    REFLECTED(OpenAutoFillSettingsButton, BaseButton);

    void OnClick() override;

    Ref<AutoFillSettings> _screen;
    Ref<Transform> _parent;
};

}  // namespace paxhaven
