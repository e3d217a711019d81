#pragma once

#include "airport/buildables/buildable_kind.h"
#include "airport/buildables/equipment.h"
#include "app/config/aircraft/haul_type.h"

namespace paxhaven {

class ApronChunkNavigation;
class Aircraft;
class BoardingDesk;
class Text;
class EngineGenericRamp;
class EngineRamp;
struct RampRow;

/// A stand for one aircraft.
class GenericRamp : public Equipment {
    REFLECTED(GenericRamp, Equipment);

public:
    EngineGenericRamp& Twin() const;
    /// How many are planned on it.
    virtual int GetFlightsCount() const = 0;

    const Ptr<ApronChunkNavigation>& GetApronChunk() const;

    void AddToGameEngine() override;
    void PlaceBuildable() override;
};

/// The stand of a commercial aircraft. It has zones in the terminal for its boarding desks, and works only with one.
class Ramp final : public BuildableKind<EngineRamp, RampRow, GenericRamp> {
    REFLECTED(Ramp, GenericRamp);

public:
    static constexpr char BoardingDeskSimpleId[] = "boarding_desk_simple";
    static constexpr char BoardingDeskDoubleId[] = "boarding_desk_double";

    /// Among the working ones; empty when there is none.
    static Ref<Ramp> Find(std::string_view uid);

    /// The number that the player sees; 0 until it has one.
    const ReadOnlyReactiveProperty<int>& RampID() const { return _rampID; }
    /// Also writes the save.
    void SetRampID(int number);
    /// Its Index if no other ramp has that number, else the lowest free one.
    int GetFirstAvailableRampID() const;
    /// "A07".
    std::string RampName() const;
    Observable<std::string> ObserveRampNameChanged() const;

    HaulType RampHaul() const;
    bool CanHoldFlight(HaulType aircraft) const { return RampHaul() >= aircraft; }
    bool HasActiveFlights() const;
    int GetFlightsCount() const override;

    /// In the order in which they were linked. The desks call the two that follow.
    const std::vector<Ref<BoardingDesk>>& BoardingDesks() const { return _boardingDesks; }
    void AddBoardingDesk(const Ref<BoardingDesk>& desk);
    void RemoveBoardingDesk(const Ref<BoardingDesk>& desk);
    void StashAllBoardingDesks();
    void UpdateBuildableZoneAfterRampMoved();
    Vector3 GetCenterOfBuildableZone() const;
    void MoveCameraToRampBuildableZone() const;
    /// The signs over its gate follow that airliner from now on.
    void InitBoardingGateText(const Aircraft& aircraft);
    /// What the gate takes of the terminal's floor, seen from above: the places of its desks, taken or not, and its
    /// board beside them.
    Rect GateGround() const;
    /// The same, were it standing at that point as it is turned now: for a model, the gate that a ramp brings to a
    /// slot of the apron.
    Rect GateGroundAt(Vector3 position) const;

    std::string BuildableName() const override;
    bool IsOperative() const override { return !_boardingDesks.empty(); }
    void Initialize() override;
    void RestoreInfoFromSave(const BuildableRow& row) override;
    void AddToGameEngine() override;
    void RemoveFromGameEngine() override;
    bool IsMovable() override;
    bool TrySell() override;
    bool CanStash() override { return CheckCanSellOrClose() && GenericRamp::CanStash(); }
    void Stash() override;
    void Unstash() override;

private:
    bool CanClose() override { return CheckCanSellOrClose(); }
    void Sell() override;
    void FillOwnColumns(RampRow& row) const override;
    bool CheckCanSellOrClose() const;
    void RestorePlannedFlights();
    void InitBuildableZone();
    void BindNameTexts();
    void RemoveBuildableZone();

    /// One for a short-haul ramp, else two.
    std::vector<Ref<SceneObject>> _boardingDeskBuildableZones;
    std::vector<Ref<BoardingDesk>> _boardingDesks;
    ReactiveProperty<int> _rampID;
    Ref<Text> _interiorNameText, _exteriorNameText;
    CompositeDisposable _nameTexts;
};

}  // namespace paxhaven
