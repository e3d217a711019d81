/*
 * Measures a frame of the planning window over a full week of flights, either at rest or with a
 * contract's card being dragged. The game is booted and its ramps are filled before the window
 * opens, and the drag goes through the same handler and events as a finger's would.
 */
#include <benchmark/benchmark.h>

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/terminal/desks.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "engine/ui/events/event_system.h"
#include "planning/screen/drag/draggable_model_handler.h"
#include "planning/screen/holders/planning_binder.h"
#include "planning/screen/ui_planning.h"
#include "running_game.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_pavements.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Engine::RunFrame(1.0 / 60);
}

/// Twelve ramps, with eight flights a day for a week.
void FillAirport(const Ptr<ContractInfo>& contract) {
    GameEngineBuildableManager& buildables = GameEngine::BuildableManager();
    // Taken before ramps are added, and lent below to those that have no desk. The first ramp must
    // therefore have one.
    const Ref<BoardingDesk> desk = buildables.All<Ramp>()[0]->BoardingDesks().front();
    for (int added = 1; added < 12; ++added)
        buildables.SpawnBuildable("ramp_short_haul", {100 - 40 * (added % 5), -5, -24}, Vector3(0));
    const DateTime midnight = GameDate::Current().Date().Value().Date();
    for (const Ref<Ramp>& ramp : buildables.All<Ramp>()) {
        if (ramp->BoardingDesks().empty()) ramp->AddBoardingDesk(desk);
        std::vector<Ptr<CommercialFlight>> flights;
        // Hours 24 to 189 in steps of 3 make 56 flights a ramp, eight on each of seven days. They
        // start at tomorrow's midnight, so none lies in the past.
        for (int hour = 24; hour < 8 * 24; hour += 3)
            flights.push_back(Make<CommercialFlight>(ramp->UID(), contract, midnight.AddHours(hour).ToUnixSeconds()));
        ramp->Twin().Planning.AddNewFlightsToPlanning(flights);
    }
}

/// A frame of the planning, at rest (0) and while a flight is dragged over two rows (1), which may cost 2 ms.
void PlanningFrame(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    if (BootGame() == 0) return state.SkipWithError("the game did not get ready");
    const auto offers = ContractManager::Instance()->GetAvailableContracts();
    // The first contract fills the planning and the second is the one dragged. With fewer than two
    // offers, at() throws.
    for (const auto& contract : {offers.at(0), offers.at(1)})
        PlayerContractManager::Instance().AddSignedContract(*contract);
    FillAirport(offers[0]);
    const Ref<UIPlanning> window = UIManager::Instance()->Get<UIPlanning>();
    window->Display(true);
    RunFrames(30);
    // Tomorrow is the first day that FillAirport gave flights.
    window->GetComponent<TimelineModelHolder>()->SelectDay(GameDate::Current().Date().Value().AddDays(1));
    RunFrames(30);

    PointerEvent finger;
    if (state.range(0) != 0) {
        DraggableModelHandler& drag = PlanningBinder::Models().DragHandler();
        drag.SetFromContract(PlanningBinder::Models().Contracts().GetModel(offers[1]->Id()).value());
        // Beginning the drag is expected to set `pointerDrag`, which the loop tests. At rest it
        // stays empty and no drag event is sent.
        drag.OnBeginDrag(finger);
    }
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // The finger crosses from 0.25 to about 0.75 of the width every 120 frames, changing rows
        // halfway: frame 30 is at 0.375 and 0.52, frame 90 at 0.625 and 0.38.
        finger.position = window->GetRectTransform().WorldCorners()[2] *
                          Vector3(0.25 + frame % 120 / 240.0, frame / 60 % 2 == 0 ? 0.52 : 0.38, 0);
        if (finger.pointerDrag) EventSystem::Send(finger.pointerDrag, &IDragHandler::OnDrag, finger);
        RunFrames(1);
    }
    // A drag that hovers over no ramp would time much less work, so the result is rejected.
    if (finger.pointerDrag && !PlanningBinder::Models().DragHandler().RampModelHover().Value())
        state.SkipWithError("the card is not on a ramp");
    Engine::Quit();
}
// Frame 1170 is the 90th of its cycle of 120, so the check after the loop finds the finger midway
// along the 0.38 row.
BENCHMARK(PlanningFrame)->Arg(0)->Arg(1)->Iterations(1170)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace paxhaven
