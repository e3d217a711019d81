#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/task.h"

namespace paxhaven {

class BuildableConfiguration;

/// Every buildable's configuration and prefab, by id. The start-up fills it, downloads add to it, and it never shrinks.
class GameAssetCache {
public:
    /// Those labelled "BuildableConfiguration" and "Default". A failure is logged, and the task ends as usual.
    static Task<> LoadBuildables();
    /// The same for those labelled with an airline's key in place of "Default".
    static Task<> AddAirlineBuildables(std::vector<std::string> keys);
    /// An id that is cached already is reported, and keeps its first configuration.
    static bool AddBuildableAsset(const Ref<BuildableConfiguration>& configuration,
                                  const AssetReference<>& assetReference);
    /// Appends to GameData the achievements of the catalogue labelled "Achievement" and "Atlas"; a second one is
    /// logged and ignored.
    static Task<> LoadAchievements();
    /// Fills GameData from the catalogue labelled "LicenceScreen" and "Atlas"; a second one is logged and ignored.
    static Task<> LoadLicenceScreenLicences();

    /// Logs an unknown id, and gives an empty reference.
    static Ref<BuildableConfiguration> GetBuildableConfiguration(const std::string& id);
    /// Whether the id is known, without a word about one that is not.
    static bool HasBuildableConfiguration(const std::string& id);
    /// Those that the player may edit, in the order they were added.
    static std::vector<Ref<BuildableConfiguration>> GetBuildableConfigurations();

    /// Logs an unknown id, and gives an empty reference.
    static Ref<SceneObject> InstantiateBuildable(const std::string& id);
    static Ref<SceneObject> InstantiateTruck(const AssetReference<>& templateReference, SceneNode parent);
};

}  // namespace paxhaven
