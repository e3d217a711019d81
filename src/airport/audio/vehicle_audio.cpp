/*
 * Turns the statuses of simulated vehicles and aircraft into parameters of their sound emitters.
 * While enabled, a controller listens to the status of its twin, looks it up in a reflected list
 * and sends the number found there. A service vehicle without a matching entry falls silent or
 * uses a fallback, whereas an aircraft keeps its last state. The altitude of an aircraft travels
 * separately, through Update.
 */
#include "airport/aircraft/aircraft.h"
#include "airport/audio/vehicle_purchase_audio.h"
#include "airport/vehicles/vehicle_interface.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/startup/game_initialization_status.h"
#include "engine/audio/sound_emitter.h"
#include "engine/reflect/reflect.h"
#include "foundation/logging/logs.h"
#include "simulation/aircraft/engine_aircraft.h"
#include "simulation/vehicles/engine_vehicle.h"

namespace paxhaven {

// The numbers of these three are the values of the sounds' parameters.
ENUM(VehicleStatusParameter, None = 0, Moving = 3, Idle = 4);
// The position in the list is the number sent: FlyingInbound is 1 and Idle is 5. An entry put in
// the middle would shift those after it.
ENUM(AircraftStateParameter, None, FlyingInbound, LandingAirborne, LandingGrounded, MovingInbound, Idle, Pushback,
     MovingOutbound, TakeOffGrounded, TakeOffAirborne, FlyingOutbound);
// The kinds start at 0 with GeneralAviation, so None needs a number of its own to be told apart
// from it.
ENUM(HaulTypeParameter, GeneralAviation, ShortHaulPropeller, ShortHaulJet, MediumHaul, LongHaul, Jumbo, None = 1000);

struct VehicleStatusEvent {
    REFLECTED(VehicleStatusEvent);

    VehicleStatus status{};
    VehicleStatusParameter parameterValue{};
};
REFLECT(VehicleStatusEvent, status, parameterValue);

/// The motor of the vehicle above it. It is off in a status that has no entry.
class ServiceVehicleAudioController final : public Behaviour {
    REFLECTED(ServiceVehicleAudioController, Behaviour);

    void OnEnable() override {
        // A new vehicle gets its twin after it is woken.
        GameInitializationStatus::ObserveGameReady()
            .DelayFrame(1)
            .Subscribe([this] { FollowTwin(); })
            .AddToOnDisable(this);
    }

    // Needs an IVehicle at or above this object. If its twin is not an EngineVehicle, no
    // subscription is made and the emitter is left alone.
    void FollowTwin() {
        if (const auto twin = GetComponentInParent<IVehicle>()->GetEngineVehicle().As<EngineVehicle>())
            twin->Status().Subscribe([this](VehicleStatus status) { OnStatusChanged(status); }).AddToOnDisable(this);
    }

    // Say the list maps one status to Moving. That status sends 3, and any other stops the
    // emitter. With the fallback on and Idle as its default, any other status sends 4 instead.
    void OnStatusChanged(VehicleStatus status) {
        SoundEmitter& emitter = *GetComponent<SoundEmitter>();
        const auto entry = std::ranges::find(_statusEvents, status, &VehicleStatusEvent::status);
        if (entry == _statusEvents.end() && !_enableFallback) return emitter.Stop();
        // Play is called only on a silent emitter, so going from one listed status to another
        // changes the parameter without restarting the sound.
        if (!emitter.IsPlaying()) emitter.Play();
        emitter.SetParameter(
            "State", static_cast<float>(entry == _statusEvents.end() ? _defaultParameterValue : entry->parameterValue));
    }

    bool _enableFallback = false;
    VehicleStatusParameter _defaultParameterValue{};
    std::vector<VehicleStatusEvent> _statusEvents;
};
REFLECT(ServiceVehicleAudioController, _enableFallback, _defaultParameterValue, _statusEvents);

struct AircraftStatusEvent {
    REFLECTED(AircraftStatusEvent);

    AircraftStatus aircraftStatus{};
    AircraftStateParameter parameterValue{};
};
REFLECT(AircraftStatusEvent, aircraftStatus, parameterValue);

/// The engines of the aircraft above it, which follow its kind, its phase and its height.
class AircraftAudioController final : public Behaviour {
    REFLECTED(AircraftAudioController, Behaviour);

    void OnCreate() override {
        _eventEmitter = GetComponent<SoundEmitter>();
        _aircraft = GetComponentInParent<Aircraft>();
        if (!_aircraft) Logs::AircraftAudio.Error().Write("Aircraft component not found!");
        // Returns here because the next check reads through the emitter. These errors are only
        // logged; OnEnable tests the same three things and turns the component off.
        if (!_eventEmitter) return Logs::AircraftAudio.Error().Write("Event emitter component not found!");
        if (!_eventEmitter->GetEvent()) Logs::AircraftAudio.Error().Write("Reference missing for audio event!");
    }

    void OnEnable() override {
        if (!_aircraft || !_eventEmitter || !_eventEmitter->GetEvent()) return SetEnabled(false);
        const IEngineAircraft& twin = *_aircraft->EngineAircraft();
        _modelName = twin.Model().Name();
        const HaulTypeParameter type = TypeOfEngines(twin);
        _eventEmitter->SetParameter("AircraftType", static_cast<float>(type));
        Logs::AircraftAudio.Write("Aircraft type set to {0} ({1})", ToString(type), _modelName);

        // Emptied before subscribing, so that a status heard in an earlier enabling counts again,
        // even if it is reported at once.
        _heardStatuses.clear();
        twin.Status().Subscribe([this](AircraftStatus status) { OnStatusChanged(status); }).AddToOnDisable(this);
        _aircraft->OnSelect().Subscribe([this] { _selectEventEmitter->Play(); }).AddToOnDisable(this);
        Logs::AircraftAudio.Write("Audio started ({})", ToString(_currentAircraftState));
    }

    void OnDisable() override { Logs::AircraftAudio.Write("Audio stopped ({})", _modelName); }

    // Uses both references unchecked, relying on OnEnable to have turned the component off when
    // either is missing.
    void Update() override {
        if (_eventEmitter->IsPlaying()) _eventEmitter->SetParameter("AircraftAltitude", _aircraft->GetAltitude());
    }

    // A status acts only the first time it is heard since enabling. If A, B and A arrive, the
    // second A is dropped and the sound stays in B's state. A status without an entry is marked as
    // heard too, but changes neither the sound nor the parameter.
    void OnStatusChanged(AircraftStatus status) {
        const auto entry = std::ranges::find(_statusEvents, status, &AircraftStatusEvent::aircraftStatus);
        if (!_heardStatuses.insert(status).second || entry == _statusEvents.end()) return;
        if (!_eventEmitter->IsPlaying()) {
            _eventEmitter->Play();
            Logs::AircraftAudio.Write("Audio started ({})", _modelName);
        }
        _currentAircraftState = entry->parameterValue;
        _eventEmitter->SetParameter("AircraftState", static_cast<float>(_currentAircraftState));
        Logs::AircraftAudio.Write("Audio state changed to {0} ({1})", ToString(_currentAircraftState), _modelName);
    }

    // The class of the model is tested first, so a general-aviation model gets that type whatever
    // its haul type says. Only short haul is split by engine: a jet gives 2, and any other engine
    // gives 1. A haul type not listed is logged as an error and gives None, which is sent as 1000.
    static HaulTypeParameter TypeOfEngines(const IEngineAircraft& twin) {
        using enum HaulTypeParameter;
        const IAircraftModel& model = twin.Model();
        if (dynamic_cast<const GeneralAviationAircraftModel*>(&model)) return GeneralAviation;
        switch (model.GetHaulType()) {
            case HaulType::ShortHaul:
                return model.EngineType() == AircraftEngineType::Jet ? ShortHaulJet : ShortHaulPropeller;
            case HaulType::MediumHaul: return MediumHaul;
            case HaulType::LongHaul: return LongHaul;
            case HaulType::GeneralAviation: return GeneralAviation;
            default: break;
        }
        Logs::AircraftAudio.Error().Write("Unhandled haul type! ({0})", ToString(model.GetHaulType()));
        return None;
    }

    std::vector<AircraftStatusEvent> _statusEvents;
    Ref<SoundEmitter> _selectEventEmitter;

    // Found or worked out at run time, so these stay out of the REFLECT list below.
    Ref<SoundEmitter> _eventEmitter;
    Ref<Aircraft> _aircraft;
    std::string _modelName;
    std::set<AircraftStatus> _heardStatuses;
    AircraftStateParameter _currentAircraftState = AircraftStateParameter::None;
};
REFLECT(AircraftAudioController, _statusEvents, _selectEventEmitter);
// The emitter can be left unset, since Trigger then looks for one on its own object.
REFLECT(VehiclePurchaseAudio, _vehicleRewardEvent, OPTIONAL(_emitter));

}  // namespace paxhaven
