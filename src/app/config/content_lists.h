/*
 * Wraps each kind of game content in a config class of its own, with one private field and one
 * const getter. Callers get a reference to the stored vector in its stored order, without lookup,
 * filtering or removal of duplicates. The entries are Refs, except for the feature ids, which are
 * strings, and GameDurevAdUzudi holds one Ref instead of a list.
 */
#pragma once

#include "app/config/server_updatable_config.h"

namespace paxhaven {

class AircraftModel;
class Airline;
class AirlinePassConfig;
class DurevAdUzudiConfig;
class MissionData;
class PaxServiceConfig;
class Service;

// The authored lists from which GameData is filled.

class GameAircraftModels final : public ServerUpdatableConfig {
    REFLECTED(GameAircraftModels, ServerUpdatableConfig);

public:
    // The reference is valid only while this object lives, so copy the vector to keep it longer.
    const std::vector<Ref<AircraftModel>>& AircraftModels() const { return _aircraftModels; }

private:
    std::vector<Ref<AircraftModel>> _aircraftModels;
};

/// Every mission that a save may name, whichever pool holds it.
class GameMissions final : public ServerUpdatableConfig {
    REFLECTED(GameMissions, ServerUpdatableConfig);

public:
    const std::vector<Ref<MissionData>>& Missions() const { return _missions; }

private:
    std::vector<Ref<MissionData>> _missions;
};

class GameAirlines final : public ServerUpdatableConfig {
    REFLECTED(GameAirlines, ServerUpdatableConfig);

public:
    const std::vector<Ref<Airline>>& Airlines() const { return _airlines; }

private:
    std::vector<Ref<Airline>> _airlines;
};

class GameAirlinePasses final : public ServerUpdatableConfig {
    REFLECTED(GameAirlinePasses, ServerUpdatableConfig);

public:
    const std::vector<Ref<AirlinePassConfig>>& AirlinePasses() const { return _airlinePasses; }

private:
    std::vector<Ref<AirlinePassConfig>> _airlinePasses;
};

// The entries are plain strings, so there is no object behind an id to follow from here.
class GameFeatureIds final : public ServerUpdatableConfig {
    REFLECTED(GameFeatureIds, ServerUpdatableConfig);

public:
    const std::vector<std::string>& FeatureIds() const { return _featureIds; }

private:
    std::vector<std::string> _featureIds;
};

// Kept apart from GameServices, whose entries are of type Service rather than PaxServiceConfig.
class GamePaxServices final : public ServerUpdatableConfig {
    REFLECTED(GamePaxServices, ServerUpdatableConfig);

public:
    const std::vector<Ref<PaxServiceConfig>>& PaxServices() const { return _paxServices; }

private:
    std::vector<Ref<PaxServiceConfig>> _paxServices;
};

class GameServices final : public ServerUpdatableConfig {
    REFLECTED(GameServices, ServerUpdatableConfig);

public:
    const std::vector<Ref<Service>>& Services() const { return _services; }

private:
    std::vector<Ref<Service>> _services;
};

class GameDurevAdUzudi final : public ServerUpdatableConfig {
    REFLECTED(GameDurevAdUzudi, ServerUpdatableConfig);

public:
    // Without Get, the method would hide the class name DurevAdUzudiConfig inside this class.
    const Ref<DurevAdUzudiConfig>& GetDurevAdUzudiConfig() const { return _durevAdUzudiConfig; }

private:
    Ref<DurevAdUzudiConfig> _durevAdUzudiConfig;
};

}  // namespace paxhaven
