/*
 * Opens parts of the terminal by swapping scene objects when an extension's unlocked flag becomes
 * true. OnCreate first connects each flag to its objects, then waits for the game state, whose
 * owned buildables show which worksites remain. Extensions without one are unlocked at that point.
 * Other code can reach an extension through GetExtension and unlock it, which takes the same path
 * through the flag.
 */
#include "app/content/airport_extension_manager.h"

#include "app/startup/game_initialization_status.h"
#include "engine/reflect/reflect.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_buildings.h"

namespace paxhaven {

namespace {

// Goes through the owned buildables and casts each one's engine twin. The cast gives null for
// anything but a worksite, so other buildables are passed over.
bool HasWorksite(GameEngineExtensionEnum type) {
    return std::ranges::any_of(GameEngine::BuildableManager().GetOwnedBuildables(), [=](const auto& buildable) {
        const Ptr<EngineBuildable> twin = buildable->GetEngineBuildable();
        const Ptr<EngineWorksite> worksite = twin.As<EngineWorksite>();
        return worksite && worksite->ExtensionType() == type;
    });
}

}  // namespace

REFLECT(GameEngineExtensionInfo, _extensionType, _objectsToHide, _objectsToShow);
REFLECT(AirportExtensionManager, _extensions);

void GameEngineExtensionInfo::UpdateObjectsOnUnlock() const {
    for (const Ref<SceneObject>& object : _objectsToHide) object->SetActive(false);
    for (const Ref<SceneObject>& object : _objectsToShow) object->SetActive(true);
}

void AirportExtensionManager::OnCreate() {
    BehaviourSingleton::OnCreate();
    // Skips the subscriptions when the base class has not left this instance alive.
    if (!IsAlive()) return;
    for (const GameEngineExtensionInfo& extension : _extensions) {
        // The lambda keeps a reference to an element of _extensions, so the vector must not grow
        // or shrink after this point.
        extension.Unlocked()
            .Subscribe([&extension](bool unlocked) {
                if (unlocked) extension.UpdateObjectsOnUnlock();
            })
            .AddTo(this);
    }
    GameInitializationStatus::ObserveGameStateLoaded().Subscribe([this] { UnlockClearedExtensions(); }).AddTo(this);
}

void AirportExtensionManager::UnlockClearedExtensions() {
    for (GameEngineExtensionInfo& extension : _extensions) {
        // SetUnlocked notifies the subscription made in OnCreate, which swaps the objects. An
        // extension that still has a worksite stays as it is.
        if (!HasWorksite(extension.ExtensionType())) extension.SetUnlocked();
    }
}

GameEngineExtensionInfo& AirportExtensionManager::GetExtension(GameEngineExtensionEnum type) {
    const auto found = std::ranges::find(_extensions, type, &GameEngineExtensionInfo::ExtensionType);
    if (found == _extensions.end()) throw InvalidOperationError("This airport has no extension " + ToString(type));
    return *found;
}

}  // namespace paxhaven
