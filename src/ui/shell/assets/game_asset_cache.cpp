/*
 * Loads game content by label and answers lookups of buildables by id. Both buildable loaders go
 * through AddLabelled, which hands each configuration to AddBuildableAsset; that fills one shared
 * map, which the lookups and InstantiateBuildable read. Achievements and licences take another
 * path: LoadOneAtlas picks one catalogue, and its items go into the lists of GameData. An id can
 * be found only after the load that brings it has run.
 */
#include "ui/shell/assets/game_asset_cache.h"

#include "app/config/buildables/buildable_configuration.h"
#include "app/content/game_data.h"
#include "economy/inventory/blueprint.h"
#include "engine/core/ordered_map.h"
#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "engine/reactive/timers.h"
#include "engine/scene/scene.h"
#include "foundation/failures/debug_utils.h"
#include "foundation/failures/game_exceptions.h"
#include "foundation/logging/logs.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/licences/licence.h"

namespace paxhaven {

namespace {

// The prefab is held as an asset reference and loaded when an object is made from it, not when the
// entry is cached.
struct CachedBuildable {
    Ref<BuildableConfiguration> configuration;
    AssetReference<> prefab;
};

// Written only by AddBuildableAsset, whose check keeps a later duplicate from replacing an entry.
Static<OrderedMap<std::string, CachedBuildable>> buildablesById;

/// `failure` opens the line that is logged when the load fails. An empty load is a warning: for an airline the same
/// line, whose key tells which airline's content came without buildables.
void AddLabelled(const std::string& label, const std::string& failure, bool isAirline) {
    // For the key ABC the log shows these as "BuildableConfiguration,ABC".
    const Assets::Labels labels{"BuildableConfiguration", label};
    // Errors end here and not in the calling task, so one airline's failed load does not keep the
    // later keys from being tried.
    try {
        const auto configurations = Assets::LoadAll<BuildableConfiguration>(labels);
        if (configurations.empty() && isAirline) {
            Logs::RemoteAssets.Warning().Write("{} (Keys: {})", failure, Join(labels, ","));
        } else if (configurations.empty()) {
            Logs::RemoteAssets.Warning().Write("Loading {} resulted in empty result.", Join(labels, ","));
        }
        // AddBuildableAsset catches its own errors and its result is not used, so a duplicate id
        // does not stop the rest from being added.
        for (const auto& configuration : configurations)
            GameAssetCache::AddBuildableAsset(configuration, configuration->TemplateReference());
    } catch (const std::exception& error) {
        Logs::RemoteAssets.Error().Write("{} (Keys: {}): {}", failure, Join(labels, ","), error.what());
    }
}

/// The first catalogue that carries both labels; none, or more than one, is logged.
template <class Atlas>
Ref<Atlas> LoadOneAtlas(const Assets::Labels& labels) {
    const auto atlases = Assets::LoadAll<Atlas>(labels);
    if (atlases.empty()) {
        Logs::RemoteAssets.Error().Write("Failed to load {}", Join(labels, ","));
        // Both callers test for this empty reference and end early.
        return {};
    }
    if (atlases.size() > 1) {
        Logs::RemoteAssets.Error().Write("Only one catalogue may carry the labels {}; {} do, the first is used.",
                                         Join(labels, ","), atlases.size());
    }
    return atlases.front();
}

}  // namespace

Task<> GameAssetCache::LoadBuildables() {
    co_await NextFrame();
    AddLabelled("Default", "Failed to load default buildables", false);
}

Task<> GameAssetCache::LoadAchievements() {
    co_await NextFrame();
    const Ref<AchievementAtlas> atlas = LoadOneAtlas<AchievementAtlas>({"Achievement", "Atlas"});
    // Without a catalogue the downloaded achievements stay as they are.
    if (!atlas) co_return;
    // What is built in comes before what was downloaded, and an id that is built in keeps its first definition.
    auto& achievements = GameData::Get().AllAchievements;
    // The merged list is built apart, because the old one is still being read; it replaces the old
    // one at the end.
    std::vector<Ref<AchievementData>> builtIn = atlas->Items();
    // The search covers the growing list, so repeated downloads are dropped too: built-in a, b and
    // downloaded b, c, c give a, b, c.
    for (const auto& downloaded : achievements)
        if (!FindById(builtIn, downloaded->Id())) builtIn.push_back(downloaded);
    achievements = std::move(builtIn);
}

Task<> GameAssetCache::LoadLicenceScreenLicences() {
    co_await NextFrame();
    auto& licences = GameData::Get().AllLicenceScreenLicences;
    // Cleared before the load, so that a second run does not double the list. A missing catalogue
    // therefore leaves it empty.
    licences.clear();
    const Ref<LicenceScreenAtlas> atlas = LoadOneAtlas<LicenceScreenAtlas>({"LicenceScreen", "Atlas"});
    if (!atlas) co_return;
    std::ranges::copy(atlas->Items(), std::back_inserter(licences));
    // By type, then required level, then id: within one type, level 2 with id "b" comes before
    // level 5 with id "a".
    std::ranges::stable_sort(
        licences, {}, [](const auto& each) { return std::tuple(each->Type(), each->RequiredLevel(), each->Id()); });
}

// The keys are taken by value, because the coroutine still reads them after it has been suspended.
Task<> GameAssetCache::AddAirlineBuildables(std::vector<std::string> keys) {
    for (const std::string& key : keys) {
        // One frame for each key spreads the loads instead of running them all in one frame.
        co_await NextFrame();
        AddLabelled(key, "Failed to load buildables for airline " + key, true);
    }
}

bool GameAssetCache::AddBuildableAsset(const Ref<BuildableConfiguration>& configuration,
                                       const AssetReference<>& assetReference) {
    try {
        const std::string& id = configuration->Id();
        // Thrown to the handler below, so that a duplicate is reported like any other failure and
        // gives false.
        if (buildablesById->contains(id)) throw std::invalid_argument("The buildable " + id + " is cached already.");
        buildablesById->emplace(id, CachedBuildable{configuration, assetReference});
        // Reached only for a newly cached id, so a repeated buildable does not add its blueprint a
        // second time.
        if (configuration->NeedsBlueprint()) GameData::Get().AllBlueprints.push_back(configuration->GetBlueprint());
        return true;
    } catch (const std::exception& error) {
        DebugUtils::Report<RemoteAssetLoadException>(
            "Exception on GameAssetCache.AddBuildableAsset with asset " + assetReference.Address(),
            std::current_exception());
        Logs::RemoteAssets.Error().Write(error.what());
        return false;
    }
}

Ref<BuildableConfiguration> GameAssetCache::GetBuildableConfiguration(const std::string& id) {
    if (buildablesById->contains(id)) return buildablesById->at(id).configuration;
    Logs::RemoteAssets.Error().Write("Cannot find buildable config with id {}", id);
    return nullptr;
}

bool GameAssetCache::HasBuildableConfiguration(const std::string& id) {
    return buildablesById->contains(id);
}

std::vector<Ref<BuildableConfiguration>> GameAssetCache::GetBuildableConfigurations() {
    std::vector<Ref<BuildableConfiguration>> editable;
    for (const auto& [id, cached] : *buildablesById) {
        // Uneditable buildables are left out of this list only; they can still be found and
        // instantiated by id.
        if (!cached.configuration->Uneditable()) editable.push_back(cached.configuration);
    }
    return editable;
}

Ref<SceneObject> GameAssetCache::InstantiateBuildable(const std::string& id) {
    if (buildablesById->contains(id)) return Instantiate(buildablesById->at(id).prefab.Load());
    Logs::Buildable.Error().Write("{} buildable not found.", id);
    return nullptr;
}

// Does not use the map: the caller brings the template, and no id is checked.
Ref<SceneObject> GameAssetCache::InstantiateTruck(const AssetReference<>& templateReference, SceneNode parent) {
    return Instantiate(templateReference.Load(), parent);
}

}  // namespace paxhaven
