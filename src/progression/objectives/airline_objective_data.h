/*
 * Describes, as configuration, the conditions for unlocking an airline. AirlineObjectiveData fixes
 * how progress is measured against the target and holds the pictures and the place to send the
 * player to; the kinds add what they refer to and fill in their own texts. The descriptions hold
 * no progress themselves: CreateRuntimeObject makes the tracker that has it, and
 * GetProgressForAirport reads it from the save without a tracker.
 */
#pragma once

#include "progression/objectives/objective.h"
#include "ui/shell/assets/sprite_resource.h"

namespace paxhaven {

// These appear below only behind Ref, Ptr or a reference, so a declaration is enough; code that
// looks inside one has to include its header.
class Livery;
class AircraftModel;
class Airline;
class AirlineObjective;
class ApplicationLinkData;
class BuildableConfiguration;
class HaulTypeInfo;
class RedirectionAction;

/// A condition to meet before an airline can be bought.
class AirlineObjectiveData : public ObjectiveData {
    REFLECTED(AirlineObjectiveData, ObjectiveData);

public:
    /// It may be empty.
    const Ref<Sprite>& Icon() const { return _icon; }
    const SpriteResource& ImageSprite() const { return _imageSprite; }
    /// Where the player can work on it, if anywhere; then that place's picture, and the key of its name.
    const Ref<RedirectionAction>& Redirection() const { return _redirection; }
    const SpriteResource& RedirectionSprite() const { return _redirectionSprite; }
    const std::string& RedirectionButtonTarget() const { return _redirectionButtonTarget; }

    // Progress and target share a unit here, where the base method takes a fraction and a
    // percentage: 5 of 20 gives 0.25, and 25 of 20 gives 1. It is final, so the trackers of these
    // kinds have to count in the unit of Variable(). With a target of 0, the condition is complete
    // from the start.
    float GetCompletion(float progress) const final { return AtMostOne(progress / Variable()); }
    /// Nothing is filled in.
    std::string LocalizedDescriptionKey(const std::string& variableReplacement) const final;

    /// From 0 to 1, by the save.
    float GetProgressForAirport(int airportId) const;
    /// Its tracker, for the airline that it helps to unlock.
    virtual Ptr<AirlineObjective> CreateRuntimeObject(const Airline& airline) const = 0;

private:
    Ref<Sprite> _icon;
    SpriteResource _imageSprite, _redirectionSprite;
    Ref<RedirectionAction> _redirection;
    std::string _redirectionButtonTarget;
};

/// The base of the conditions that are about a second airline.
class OtherAirlineObjectiveData : public AirlineObjectiveData {
    REFLECTED(OtherAirlineObjectiveData, AirlineObjectiveData);

public:
    // The airline that the condition is about, not the one that it helps to unlock, which is the
    // argument of CreateRuntimeObject.
    const Ref<Airline>& TargetAirline() const { return _otherAirline; }
    // An override that fills in more has to call WithAirline as well, or #AIRLINE stays in the
    // title.
    std::string Title() const override { return WithAirline(LocalizedTitleKey()); }

protected:
    std::string WithAirline(const std::string& text) const;

private:
    Ref<Airline> _otherAirline;
};

// The target is a rank and goes into the title. The description is used as translated, so a marker
// in it would stay visible.
class AirlinePassRankReachedObjectiveData final : public OtherAirlineObjectiveData {
    REFLECTED(AirlinePassRankReachedObjectiveData, OtherAirlineObjectiveData);

public:
    std::string Title() const override;
    Ptr<AirlineObjective> CreateRuntimeObject(const Airline& airline) const override;
};

// The target is a count, filled in as #COUNT in the description; the title gets only what the base
// classes fill in.
class CompleteContractsWithOtherAirlineUnlockData final : public OtherAirlineObjectiveData {
    REFLECTED(CompleteContractsWithOtherAirlineUnlockData, OtherAirlineObjectiveData);

public:
    std::string Description(const std::string& variableReplacement) const override;
    Ptr<AirlineObjective> CreateRuntimeObject(const Airline& airline) const override;
};

class SignContractsWithOtherAirlineUnlockData final : public OtherAirlineObjectiveData {
    REFLECTED(SignContractsWithOtherAirlineUnlockData, OtherAirlineObjectiveData);

public:
    std::string Description(const std::string& variableReplacement) const override;
    Ptr<AirlineObjective> CreateRuntimeObject(const Airline& airline) const override;
};

// The target goes into the description as #VALUE, not as #COUNT like in the two contract kinds
// above.
class RelationshipWithOtherAirlineUnlockData final : public OtherAirlineObjectiveData {
    REFLECTED(RelationshipWithOtherAirlineUnlockData, OtherAirlineObjectiveData);

public:
    std::string Description(const std::string& variableReplacement) const override;
    Ptr<AirlineObjective> CreateRuntimeObject(const Airline& airline) const override;
};

/// The airport holds the licence of a haul.
class AircraftTypeCertifiedUnlockData final : public AirlineObjectiveData {
    REFLECTED(AircraftTypeCertifiedUnlockData, AirlineObjectiveData);

public:
    const Ref<HaulTypeInfo>& AircraftTypeNeeded() const { return _aircraftTypeNeeded; }
    std::string Title() const override;
    std::string Description(const std::string& variableReplacement) const override;
    Ptr<AirlineObjective> CreateRuntimeObject(const Airline& airline) const override;

private:
    // Has to be set, since both texts read the haul type from it.
    Ref<HaulTypeInfo> _aircraftTypeNeeded;
};

// Only the description has a marker of its own, #VALUE. The title can still show the target
// through #VARIABLE, rounded.
class GlobalSatisfactionUnlockData final : public AirlineObjectiveData {
    REFLECTED(GlobalSatisfactionUnlockData, AirlineObjectiveData);

public:
    std::string Description(const std::string& variableReplacement) const override;
    Ptr<AirlineObjective> CreateRuntimeObject(const Airline& airline) const override;
};

// Overrides neither text, and the description fills in nothing, so the texts can show the target
// only through #VARIABLE in the title.
class PlacedBuildableUnlockData final : public AirlineObjectiveData {
    REFLECTED(PlacedBuildableUnlockData, AirlineObjectiveData);

public:
    const std::vector<Ref<BuildableConfiguration>>& Buildables() const { return _buildables; }
    Ptr<AirlineObjective> CreateRuntimeObject(const Airline& airline) const override;

private:
    std::vector<Ref<BuildableConfiguration>> _buildables;
};

class PlayerLevelReachedObjectiveData final : public AirlineObjectiveData {
    REFLECTED(PlayerLevelReachedObjectiveData, AirlineObjectiveData);

public:
    std::string Title() const override;
    Ptr<AirlineObjective> CreateRuntimeObject(const Airline& airline) const override;
};

// Uses #RANK as AirlinePassRankReachedObjectiveData does, but has no second airline, so #AIRLINE
// is not replaced.
class DurevAdUzudiRankReachedObjectiveData final : public AirlineObjectiveData {
    REFLECTED(DurevAdUzudiRankReachedObjectiveData, AirlineObjectiveData);

public:
    std::string Title() const override;
    Ptr<AirlineObjective> CreateRuntimeObject(const Airline& airline) const override;
};

/// Flights of a model, for any airline.
class AircraftModelFlightObjectiveData final : public AirlineObjectiveData {
    REFLECTED(AircraftModelFlightObjectiveData, AirlineObjectiveData);

public:
    const Ref<AircraftModel>& GetAircraftModel() const { return _aircraftModel; }
    std::string Title() const override;
    Ptr<AirlineObjective> CreateRuntimeObject(const Airline& airline) const override;

private:
    // Has to be set, as the title takes the model's name from it.
    Ref<AircraftModel> _aircraftModel;
};

/// Another of the maker's applications is installed.
class ExternalApplicationUnlockData final : public AirlineObjectiveData {
    REFLECTED(ExternalApplicationUnlockData, AirlineObjectiveData);

public:
    const Ref<ApplicationLinkData>& GetApplicationLinkData() const { return _applicationLinkData; }
    float CheckAppInstalledIntervalInSeconds() const { return _checkAppInstalledIntervalInSeconds; }
    Ptr<AirlineObjective> CreateRuntimeObject(const Airline& airline) const override;

private:
    Ref<ApplicationLinkData> _applicationLinkData;
    float _checkAppInstalledIntervalInSeconds = 5;
};

/// Flights in one livery.
class FlightLiveryUnlockData final : public AirlineObjectiveData {
    REFLECTED(FlightLiveryUnlockData, AirlineObjectiveData);

public:
    const Ref<Livery>& GetLivery() const { return _livery; }
    std::string Title() const override;
    Ptr<AirlineObjective> CreateRuntimeObject(const Airline& airline) const override;

private:
    Ref<Livery> _livery;
};

}  // namespace paxhaven
