/*
 * Advances a carousel's belt and keeps the visible bags in line with the number its twin reports.
 * Update drives the twin, and each change in the twin's bag count leads to ShowBags, which creates
 * or destroys bags to match. Both rest while the light simulation runs, and its end rebuilds the
 * whole display.
 */
#include "airport/buildables/terminal/baggage_carousel.h"

#include "airport/passengers/luggage_manager.h"
#include "engine/locale/format.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/light_simulation.h"
#include "simulation/equipment/engine_baggage_carousel.h"
#include "ui/shell/assets/text_icon_sheet.h"

namespace paxhaven {

REFLECT(BaggageCarousel);

void BaggageCarousel::Update() {
    // One that has not been put down yet has no belt speed.
    if (Twin().BeltSpeed() && !LightSimulation::SimulationIsRunning().Value())
        Twin().UpdateBagsFlow(GameEngine::DeltaTime());
}

std::string BaggageCarousel::GetFormattedSpeed() const {
    // The speed is per minute, hence the 60. Halves go to the even number: 0.375 gives 22.5 and
    // shows as 22.
    return Format("{0} {1}/h", ToInt(RoundHalfToEven(Twin().BeltSpeed()->GetSpeed() * 60)),
                  TextIconSheetExtensions::ToSpriteTag(TextIconSheet::LuggageUnload));
}

bool BaggageCarousel::IsUsed() const {
    // An assigned flight keeps it in use even when nobody queues.
    return EquipmentWithQueue::IsUsed() || Twin().Flight().Value();
}

void BaggageCarousel::AddToGameEngine() {
    EquipmentWithQueue::AddToGameEngine();
    // While the catch-up runs the belt keeps its bags as they were; they are laid out afresh once it ends.
    _belt = Twin().AvailableBagsOnBelt().Subscribe([this](int onBelt) {
        if (!LightSimulation::SimulationIsRunning().Value()) ShowBags(onBelt);
    });
    _spread = LightSimulation::ObserveEnd().Subscribe([this] {
        // Going to zero first replaces every bag instead of only the difference. They are then
        // spread evenly: four bags land at 0, 0.25, 0.5 and 0.75 of the loop. With no bags the
        // loop does not run, so nothing is divided by zero.
        ShowBags(0);
        ShowBags(Twin().AvailableBagsOnBelt().Value());
        for (std::size_t i = 0; i < _bags.size(); ++i)
            _bags[i]->PlaceOnLoop(static_cast<float>(i) / static_cast<float>(_bags.size()));
    });
}

void BaggageCarousel::ShowBags(int onBelt) {
    // With a limit of 10, a count of 14 shows 10 bags.
    const int shown = std::clamp(onBelt, 0, Twin().LuggageMaxVisualsOnBelt());
    while (std::ssize(_bags) < shown) {
        std::vector<Vector3> waypoints;
        for (const Ref<Transform>& waypoint : Twin().LuggageWaypoints()) waypoints.push_back(waypoint->Position());
        _bags.push_back(LuggageManager::Instance()->CreateBeltLuggage(
            Twin().LuggageEntryPoint()->Position(), std::move(waypoints), Twin().LuggageLoopSpline()));
    }
    while (std::ssize(_bags) > shown) {
        // New bags are appended, so the front one is the oldest.
        LuggageManager::Instance()->DestroyLuggage(_bags.front());
        _bags.erase(_bags.begin());
    }
}

bool BaggageCarousel::CanClose() {
    return IsUsed() ? Refuse(kUsedErrorKey) : EquipmentWithQueue::CanClose();
}

bool BaggageCarousel::TrySell() {
    // A closed carousel skips the question; an open one must be fit for closing, so one in use is
    // not sold.
    return (IsClosed() || CanClose()) && EquipmentWithQueue::TrySell();
}

}  // namespace paxhaven
