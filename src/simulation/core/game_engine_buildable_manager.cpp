/*
 * Files the buildables in two lists, the working ones and the inactive ones, and answers searches
 * and counts by scanning them. A change to the working ones goes through _filed, then the lists by
 * class, then the reactive collection, and listeners rely on that order. Inactive ones appear in
 * no list by class. The builder engine is started from here too, and its building timers are
 * checked at each update.
 */
#include "simulation/core/game_engine_buildable_manager.h"

#include "airport/builder/buildable_placer.h"
#include "airport/builder/builder_engine.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/startup/airport.h"
#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "foundation/helpers/numbers/numbers.h"
#include "simulation/equipment/engine_equipment.h"
#include "simulation/passengers/game_pax_satisfaction.h"
#include "ui/worlditems/controllers/buildable_controllers.h"

namespace paxhaven {

namespace {

// A reference to a destroyed buildable tests as false but can still be filed, and its name can't
// be read any more.
std::string NameOf(const Ref<Buildable>& buildable) {
    return buildable ? buildable->GetSceneObject().Name() : "A destroyed buildable";
}

// What is not equipment can't be closed, so it gives false.
bool IsClosedEquipment(const Ref<Buildable>& buildable) {
    const Ptr<EngineEquipment> equipment = buildable->GetEngineBuildable().As<EngineEquipment>();
    return equipment && equipment->Closed.Value();
}

std::vector<Ref<Buildable>> OnSide(std::vector<Ref<Buildable>> buildables, bool interior) {
    std::erase_if(buildables, [=](const Ref<Buildable>& buildable) { return buildable->IsInterior() != interior; });
    return buildables;
}

}  // namespace

REFLECT(GameEngineBuildableManager, _infrastructureHolder);

void GameEngineBuildableManager::OnCreate() {
    BuilderEngine::InitializeBuilderEngine().AddTo(this);
}

void GameEngineBuildableManager::Update() {
    BuilderEngine::CheckBuildingTimers();
}

void GameEngineBuildableManager::StashBuildable(const Ref<Buildable>& buildable) {
    // A boarding desk follows its ramp into the stash even while it is under construction.
    RemoveInactiveBuildable(buildable);
    BuilderEngine::RemoveBuildableInConstruction(buildable);
    buildable->Stash();
    buildable->Dismantle();
}

void GameEngineBuildableManager::AddNewBuildable(const Ref<Buildable>& buildable) {
    // Asks _filed and not _buildables, because _filed changes first: a listener that files the
    // same buildable again in the middle of the change is turned away.
    if (std::ranges::count(_filed, buildable) > 0) return;
    _filed.push_back(buildable);
    // By the time the listeners of _buildables hear of the change, the lists by class already
    // agree with it.
    TellKindLists(buildable, true);
    _buildables.Add(buildable);
}

// Taken by value, because a reference to an element of one of these lists would not survive the
// erasing of that element.
void GameEngineBuildableManager::RemoveBuildable(Ref<Buildable> buildable) {
    if (std::erase(_filed, buildable) == 0) return;
    TellKindLists(buildable, false);
    _buildables.Remove(buildable);
    Log::Info(fmt::format("{} removed from All Buildable list, size : {}", NameOf(buildable), _buildables.Count()));
}

void GameEngineBuildableManager::TellKindLists(const Ref<Buildable>& buildable, bool isFiled) const {
    // A copy, because a listener may ask for a new list, which knows of this change already.
    const auto lists = _kindLists;
    // Copying the map does not copy the collections: each follow function holds a shared pointer
    // to its items, so the copy updates the same lists that All() hands out.
    for (const auto& [kind, list] : lists) list.follow(buildable, isFiled);
}

void GameEngineBuildableManager::AddInactiveBuildable(const Ref<Buildable>& buildable) {
    // Unlike a second filing of a working one, which is silently ignored, this is logged as an
    // error.
    if (_inactiveBuildables.Contains(buildable)) {
        Log::Error(NameOf(buildable) + " already exists in the Inactive Buildable List !");
        return;
    }
    _inactiveBuildables.Add(buildable);
}

bool GameEngineBuildableManager::IsOwnedByPlayer(const Ref<Buildable>& buildable) const {
    return _buildables.Contains(buildable) || _inactiveBuildables.Contains(buildable);
}

Ref<Buildable> GameEngineBuildableManager::GetActiveBuildable(std::string_view uid) const {
    const auto found =
        std::ranges::find_if(_buildables, [&](const Ref<Buildable>& each) { return each->UID() == uid; });
    return found == _buildables.end() ? nullptr : *found;
}

int GameEngineBuildableManager::GetActiveBuildableCount(std::string_view buildableId, bool includeClosed) const {
    // With three working ones of that id, one of them closed equipment, the result is 3 when
    // closed ones are included and 2 when not.
    return static_cast<int>(std::ranges::count_if(_buildables, [&](const Ref<Buildable>& each) {
        return each->BuildableId() == buildableId && (includeClosed || !IsClosedEquipment(each));
    }));
}

int GameEngineBuildableManager::GetInactiveBuildableCount(std::string_view buildableId) const {
    return static_cast<int>(std::ranges::count_if(
        _inactiveBuildables, [&](const Ref<Buildable>& each) { return each->BuildableId() == buildableId; }));
}

int GameEngineBuildableManager::GetBuildableCount(std::string_view buildableId) const {
    // Closed equipment is still owned, so it is counted here.
    return GetActiveBuildableCount(buildableId, true) + GetInactiveBuildableCount(buildableId);
}

std::vector<Ref<Buildable>> GameEngineBuildableManager::GetOwnedBuildables() const {
    // A copy, so the caller may file or remove buildables while going through it.
    std::vector<Ref<Buildable>> owned = _buildables.ToList();
    owned.insert(owned.end(), _inactiveBuildables.begin(), _inactiveBuildables.end());
    return owned;
}

std::vector<Ref<Buildable>> GameEngineBuildableManager::GetInteriorBuildables() const {
    return OnSide(GetOwnedBuildables(), true);
}

std::vector<Ref<Buildable>> GameEngineBuildableManager::GetExteriorBuildables() const {
    return OnSide(GetOwnedBuildables(), false);
}

std::vector<Ref<BuildableConfiguration>> GameEngineBuildableManager::GetAllWorksites() {
    std::vector<Ref<BuildableConfiguration>> worksites;
    // Goes by the entries of the airport's list, so a configuration that has two entries comes out
    // twice.
    for (const DefaultBuildable& entry : Airport::Current()->DefaultBuildables()->Items()) {
        if (BuildableConfigurationExtensions::IsWorksite(*entry.Configuration()))
            worksites.push_back(entry.Configuration());
    }
    return worksites;
}

Ref<BuildableConfiguration> GameEngineBuildableManager::GetWorksite(std::string_view worksiteId) {
    return FindById(GetAllWorksites(), worksiteId);
}

void GameEngineBuildableManager::ToggleHygieneState(bool show) {
    // Ends the former subscription first, so turning this on twice does not tell a buildable of
    // each move twice.
    _onMoveDisposable.Dispose();
    const BuildablePlacer& placer = *BuildablePlacer::Instance();
    // Empty when nothing is being moved, in which case turning this on hides the bubbles just as
    // turning it off does.
    const Ref<Buildable> held = show ? placer.CurrentBuildableBeingMoved().Value() : nullptr;
    UIWorldItemHygieneBubbleController& bubbles = *UIWorldItemHygieneBubbleController::Instance();
    if (held) {
        bubbles.ShowWhatItCleans(held);
        // Pairwise needs two positions before it tells anything: A, B, C give the moves A to B and
        // B to C.
        _onMoveDisposable =
            placer.CurrentBuildablePositionReactive().Pairwise().Subscribe([held](Vector3 previous, Vector3 current) {
                // Tested again, because the buildable may be destroyed while the subscription
                // lasts.
                if (held) held->OnMoved(previous, current);
            });
    } else {
        bubbles.HideAll();
    }
    // Only the log line needs the satisfaction component; the bubbles are already dealt with.
    if (GamePaxSatisfaction::Instance())
        Log::Info("Overall hygiene: " +
                  Numbers::ToPercentageDisplay(GamePaxSatisfaction::Instance()->GetOverallHygiene()));
}

}  // namespace paxhaven
