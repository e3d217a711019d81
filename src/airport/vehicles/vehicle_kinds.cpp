/*
 * Ties the vehicles of the scene to the simulation objects that do their work, and shows what
 * those objects report. CreateTwin makes the object, and the other methods reach it through
 * Twin(), so load, status and aircraft are read from there and not kept here. The carts redraw
 * their heap from subscriptions made in OnStart, and their bubble text and gauge are worked out
 * anew at every call. Control also runs the other way for the pushback truck, whose animation
 * writes position and rotation into the twin.
 */
#include "airport/vehicles/vehicle_kinds.h"

#include "airport/vehicles/pushback_animation.h"
#include "airport/vehicles/vehicle_animators.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/aircraft/engine_aircraft.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/vehicles/engine_luggage_cart.h"
#include "simulation/vehicles/engine_ramp_vehicles.h"
#include "simulation/vehicles/engine_service_trucks.h"
#include "ui/shell/assets/text_icon_sheet.h"

namespace paxhaven {

// No fields are listed because these classes have none: what changes about a vehicle lives in its
// twin or in its components.
REFLECT(FuelTruck);
REFLECT(CateringTruck);
REFLECT(CabinCleaningTruck);
REFLECT(InspectionCar);
REFLECT(ChristmasCart);
REFLECT(BeltLoader);
REFLECT(StairTruck);
REFLECT(PushbackTruck);
REFLECT(LuggageCart);

Ptr<EngineVehicle> FuelTruck::CreateTwin() const {
    return Make<EngineFuelTruck>();
}

int FuelTruck::GetRelatedServiceIcon() const {
    return TextIconSheet::Fuel;
}

Ptr<EngineVehicle> CateringTruck::CreateTwin() const {
    return Make<EngineCateringTruck>();
}

int CateringTruck::GetRelatedServiceIcon() const {
    return TextIconSheet::Catering;
}

Ptr<EngineVehicle> CabinCleaningTruck::CreateTwin() const {
    return Make<EngineCabinCleaningTruck>();
}

int CabinCleaningTruck::GetRelatedServiceIcon() const {
    return TextIconSheet::Garbage;
}

Ptr<EngineVehicle> InspectionCar::CreateTwin() const {
    return Make<EngineInspectionCar>();
}

int InspectionCar::GetRelatedServiceIcon() const {
    return TextIconSheet::Inspection;
}

Ptr<EngineVehicle> ChristmasCart::CreateTwin() const {
    return Make<EngineChristmasCart>();
}

int ChristmasCart::GetRelatedServiceIcon() const {
    return TextIconSheet::ChristmasFactory;
}

EngineChristmasCart& ChristmasCart::Cart() const {
    // The cast is unchecked. It holds because CreateTwin above makes an EngineChristmasCart, so
    // the two must change together.
    return static_cast<EngineChristmasCart&>(Twin());
}

int ChristmasCart::GiftCount() const {
    // A current aircraft decides the count even while the cart is still empty; the last one is
    // asked when there is no current one.
    if (Twin().CurrentAircraftValue()) return Twin().CurrentAircraftValue()->GiftCount();
    // An elf that has left its aircraft still carries that aircraft's gifts to the factory.
    const auto& last = Cart().LastAircraft();
    // Once the load is back to 0 the last aircraft no longer counts, so an unloaded cart reports 0
    // gifts.
    return last && Cart().CurrentLoad() > 0 ? last->GiftCount() : 0;
}

void ChristmasCart::OnStart() {
    ServiceVehicle::OnStart();
    const Ref<ChristmasCartAnimatorManager> animator = GetComponent<ChristmasCartAnimatorManager>();
    // The heap is drawn against the aircraft that the gifts are for, which the cart may have left already.
    const auto showLoad = [this, animator](int load) {
        const auto& last = Cart().LastAircraft();
        animator->UpdateLoadVisual(load, last ? last->GiftCount() : 0);
    };
    // SkipFirst drops the value held at the time of subscribing, so the materials are set up from
    // the next change of aircraft on.
    Twin().CurrentAircraft().SkipFirst().Subscribe([animator] { animator->InitGiftMaterials(); }).AddTo(this);
    Cart().OnLoadChanged().Subscribe(showLoad).AddTo(this);
    // One more redraw, a frame after the light simulation stops, brings the heap to the load
    // reached by then. It passes the load itself, floored, since no load event supplies it here.
    LightSimulation::SimulationIsRunning()
        .WhereFalse()
        .DelayFrame(1)
        .Subscribe([this, showLoad] { showLoad(FloorToInt(Cart().CurrentLoad())); })
        .AddTo(this);
}

std::string ChristmasCart::GetFormattedCurrentLoadBubbleInfo() const {
    const std::string icon = TextIconSheetExtensions::ToSpriteTag(TextIconSheet::ChristmasFactory);
    if (GiftCount() == 0) return "0 " + icon;
    // The load is fractional and is floored: 12.7 gifts out of 40 read as "12/40" before the icon.
    return fmt::format("{}/{} {}", FloorToInt(Cart().CurrentLoad()), GiftCount(), icon);
}

float ChristmasCart::GetBubbleInfoGaugeFill() const {
    // The test keeps a cart without gifts from dividing by zero. The fraction is not floored here,
    // so 12.7 of 40 fills 0.3175 of the gauge.
    return GiftCount() > 0 ? Cart().CurrentLoad() / static_cast<float>(GiftCount()) : 0;
}

Ptr<EngineVehicle> BeltLoader::CreateTwin() const {
    return Make<EngineBeltLoader>();
}

Ptr<EngineVehicle> StairTruck::CreateTwin() const {
    return Make<EngineStairTruck>();
}

Ptr<EngineVehicle> PushbackTruck::CreateTwin() const {
    return Make<EnginePushbackTruck>();
}

Ptr<EngineVehicle> LuggageCart::CreateTwin() const {
    return Make<EngineLuggageCart>();
}

bool StairTruck::CanBeSold() const {
    // The refusal applies when exactly one usable stair truck is left; with none, or with two or
    // more, the general rule of Vehicle decides.
    if (SimulationEngine::GetAllUsableStairTrucks().size() != 1) return Vehicle::CanBeSold();
    return Refuse("FloatingText/Equipment/LastEquipmentError", "BaseTranslation/StairTruck");
}

Ptr<EnginePushbackTruck> PushbackTruck::GetEnginePushbackTruck() const {
    return GetEngineVehicle().As<EnginePushbackTruck>();
}

void PushbackTruck::OnStart() {
    Vehicle::OnStart();
    const Ref<PushbackAnimation> animation = GetComponent<PushbackAnimation>();
    Twin()
        .CurrentAircraft()
        .Subscribe([animation](const Ptr<IEngineAircraft>& aircraft) {
            // When the aircraft leaves, the value is null and the path stays as it was until the
            // next aircraft brings its ramp's curve.
            if (aircraft) animation->PushbackPath = aircraft->GetEngineRamp()->PushbackCurve();
        })
        .AddTo(this);
    // The animation hears of the end of a pushback a frame late.
    animation->Position()
        .SkipFirst()
        .Subscribe([this](Vector3 position) {
            // The status test drops the late frame: without it, a last animated position would
            // overwrite the place of a truck that has already moved on to its next task.
            if (Twin().Is(VehicleStatus::ActionAtRamp)) Twin().SetPosition(position);
        })
        .AddTo(this);
    animation->Rotation()
        .SkipFirst()
        .Subscribe([this](Quaternion rotation) {
            if (Twin().Is(VehicleStatus::ActionAtRamp)) Twin().SetRotation(rotation);
        })
        .AddTo(this);
}

EngineLuggageCart& LuggageCart::Cart() const {
    return static_cast<EngineLuggageCart&>(Twin());
}

int LuggageCart::LuggageCount() const {
    return Twin().CurrentAircraftValue() ? Twin().CurrentAircraftValue()->LuggageCount() : 0;
}

void LuggageCart::OnStart() {
    Vehicle::OnStart();
    const Ref<LuggageCartAnimatorManager> animator = GetComponent<LuggageCartAnimatorManager>();
    // Takes no argument and reads the load itself, so that the aircraft, load and simulation
    // subscriptions below can share it.
    const auto showLoad = [this, animator] {
        animator->UpdateLoadVisual(FloorToInt(Cart().CurrentLoad()), LuggageCount());
    };
    Twin()
        .CurrentAircraft()
        .Subscribe([animator, showLoad] {
            // The materials are set up before the heap is drawn with them. This also runs when the
            // aircraft leaves, and LuggageCount() then gives 0.
            animator->InitLuggageMaterials();
            showLoad();
        })
        .AddTo(this);
    Cart().OnLoadChanged().Subscribe(showLoad).AddTo(this);
    LightSimulation::SimulationIsRunning().WhereFalse().DelayFrame(1).Subscribe(showLoad).AddTo(this);
}

std::string LuggageCart::GetFormattedCurrentLoadBubbleInfo() const {
    const std::string icon = TextIconSheetExtensions::ToSpriteTag(TextIconSheet::Luggage);
    // The test is on the aircraft, not on the count, so an aircraft without luggage reads "0/0"
    // and a cart without an aircraft plain "0".
    if (!Twin().CurrentAircraftValue()) return "0 " + icon;
    return fmt::format("{}/{} {}", FloorToInt(Cart().CurrentLoad()), LuggageCount(), icon);
}

float LuggageCart::GetBubbleInfoGaugeFill() const {
    // A count of 0 covers both no aircraft and no luggage, and neither may reach the division. A
    // load of 30 out of 120 gives 0.25.
    return LuggageCount() > 0 ? Cart().CurrentLoad() / static_cast<float>(LuggageCount()) : 0;
}

}  // namespace paxhaven
