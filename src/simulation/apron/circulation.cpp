#include "simulation/apron/circulation.h"

#include "engine/reflect/reflect.h"
#include "simulation/aircraft/engine_aircraft.h"
#include "simulation/equipment/engine_pavements.h"

namespace paxhaven {

REFLECT(ApronChunkCirculationHolder, Kind);

namespace {

class AircraftRule : public ICirculationBehaviour {
public:
    explicit AircraftRule(IEngineAircraft& aircraft) : _aircraft(aircraft), _taxiway(*aircraft.GetEngineTaxiway()) {}

protected:
    IEngineAircraft& _aircraft;
    EngineTaxiway& _taxiway;
};

/// An arrival waits for the taxilane to be clear of departures, and for its ramp there to be free.
class HoldingForTaxilaneBehaviour final : public AircraftRule {
public:
    using AircraftRule::AircraftRule;

    bool IsOpen() const override {
        if (!_aircraft.OnTaxiwayIn()) return true;
        return ClaimTaxilane() && _taxiway.CanUseTaxilaneIn();
    }

    void OnPassed() override {
        if (_aircraft.OnTaxiwayIn()) ClaimTaxilane();
        // An aircraft that pushed back from a ramp on the taxilane is on its list already.
        if (_aircraft.OnTaxiwayOut() && !_taxiway.IsOnTaxilaneOut(_aircraft)) _taxiway.TryAddToTaxilaneOut(_aircraft);
    }

private:
    /// Not while its ramp is used: the claim would keep the aircraft there from ever leaving.
    bool ClaimTaxilane() const {
        const EngineGenericRamp& ramp = *_aircraft.GetEngineRamp();
        if (ramp.IsOnTaxilane() && ramp.IsCurrentlyUsed().Value()) {
            if (_taxiway.IsOnTaxilaneIn(_aircraft)) _taxiway.TryRemoveFromTaxilaneIn(_aircraft);
            return false;
        }
        // Passed again while waiting, it holds its claim.
        if (!_taxiway.IsOnTaxilaneIn(_aircraft)) _taxiway.TryAddToTaxilaneIn(_aircraft);
        return true;
    }
};

class HoldingForRunwayBehaviour final : public AircraftRule {
public:
    using AircraftRule::AircraftRule;

    bool IsOpen() const override { return _aircraft.GrantedForTakeOffOnRunway(); }
};

class TaxiwayEndOfTaxilaneOutBehaviour final : public AircraftRule {
public:
    using AircraftRule::AircraftRule;

    void OnPassed() override {
        // An aircraft that found its ramp taken never claimed the taxilane.
        if (_aircraft.OnTaxiwayIn()) {
            if (_taxiway.IsOnTaxilaneIn(_aircraft)) _taxiway.TryRemoveFromTaxilaneIn(_aircraft);
        } else if (_taxiway.IsOnTaxilaneOut(_aircraft)) {
            _taxiway.TryRemoveFromTaxilaneOut(_aircraft);
        }
        _aircraft.OnTaxilane = false;
    }
};

}  // namespace

ApronChunkCirculationOverride ApronChunkCirculation::SelectOverrideType(const ApronChunkNavigation& chunk) {
    const auto circulation = chunk.GetComponent<ApronChunkCirculation>();
    return circulation ? circulation->Override : ApronChunkCirculationOverride::None;
}

Ptr<ICirculationBehaviour> ApronChunkCirculationFactory::Construct(const ApronChunkNavigation& chunk,
                                                                   IEngineAircraft& aircraft) {
    switch (ApronChunkCirculation::SelectOverrideType(chunk)) {
        case ApronChunkCirculationOverride::None: return nullptr;
        case ApronChunkCirculationOverride::HoldingPositionForTaxilane:
            return Make<HoldingForTaxilaneBehaviour>(aircraft);
        case ApronChunkCirculationOverride::HoldingPositionForRunway: return Make<HoldingForRunwayBehaviour>(aircraft);
        case ApronChunkCirculationOverride::TaxiwayEndOfTaxilaneOutLink:
            return Make<TaxiwayEndOfTaxilaneOutBehaviour>(aircraft);
    }
    throw std::out_of_range("unknown kind of circulation on " + chunk.ToString());
}

}  // namespace paxhaven
