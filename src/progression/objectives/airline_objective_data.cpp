/*
 * Builds the texts of the conditions that unlock an airline and reads their progress from the
 * save. A title or description starts as a translated text, in which a kind replaces its own
 * markers, such as #COUNT or #AIRLINE, with its target or the name of what it refers to. Progress
 * is looked up by objective and airport, and GetCompletion turns it into a fraction.
 */
#include "progression/objectives/airline_objective_data.h"

#include "airlines/liveries/livery.h"
#include "app/config/airlines/airline.h"
#include "app/config/buildables/buildable_configuration.h"
#include "engine/art/sprite.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "save/tables/objective_tables.h"
#include "services/links/application_link_manager.h"
#include "ui/feedback/redirections/redirection_action.h"

namespace paxhaven {

// Each kind's CreateRuntimeObject is beside its tracker, in airlines/partnerships/airline_objective_kinds.cpp.

REFLECT(AirlineObjectiveData, OPTIONAL(_icon), _imageSprite, OPTIONAL(_redirection), _redirectionSprite,
        _redirectionButtonTarget);
// Each list names only the fields that its own class adds, so a kind that adds none has an empty
// one.
REFLECT(OtherAirlineObjectiveData, _otherAirline);
REFLECT(AirlinePassRankReachedObjectiveData);
REFLECT(CompleteContractsWithOtherAirlineUnlockData);
REFLECT(SignContractsWithOtherAirlineUnlockData);
REFLECT(RelationshipWithOtherAirlineUnlockData);
REFLECT(AircraftTypeCertifiedUnlockData, _aircraftTypeNeeded);
REFLECT(GlobalSatisfactionUnlockData);
REFLECT(PlacedBuildableUnlockData, _buildables);
REFLECT(PlayerLevelReachedObjectiveData);
REFLECT(DurevAdUzudiRankReachedObjectiveData);
REFLECT(AircraftModelFlightObjectiveData, _aircraftModel);
REFLECT(FlightLiveryUnlockData, _livery);
REFLECT(ExternalApplicationUnlockData, _applicationLinkData, _checkAppInstalledIntervalInSeconds);

// Leaves #VARIABLE in place, unlike the base method, so a description shows its target only where
// a kind's Description replaces a marker.
std::string AirlineObjectiveData::LocalizedDescriptionKey(const std::string&) const {
    return Translations::Find(_descriptionKey).value_or("");
}

// A missing row counts as no progress. With a target of 20, a saved 5 gives 0.25 and a saved 30
// gives 1, by the cap in GetCompletion.
float AirlineObjectiveData::GetProgressForAirport(int airportId) const {
    const auto row = Saved<ObjectiveTables>().RequestAirlineUnlockObjectiveFromSaveForAirport(Id(), airportId);
    return row ? GetCompletion(row->Progress) : 0;
}

// Needs _otherAirline to be set. A text without the marker comes back as it was.
std::string OtherAirlineObjectiveData::WithAirline(const std::string& text) const {
    return ReplaceAll(text, "#AIRLINE", _otherAirline->BaseName());
}

// Replaces the title of the base class, which fills in the airline, so it has to call WithAirline
// itself.
std::string AirlinePassRankReachedObjectiveData::Title() const {
    return WithAirline(ReplaceAll(LocalizedTitleKey(), "#RANK", ToInvariantText(Variable())));
}

// The base class puts the airline in the title only, so the description has to do it here. The
// argument goes unused, as in the other descriptions of this family.
std::string CompleteContractsWithOtherAirlineUnlockData::Description(const std::string&) const {
    return WithAirline(ReplaceAll(LocalizedDescriptionKey({}), "#COUNT", ToText(Variable())));
}

std::string SignContractsWithOtherAirlineUnlockData::Description(const std::string&) const {
    return ReplaceAll(WithAirline(LocalizedDescriptionKey({})), "#COUNT", ToText(Variable()));
}

std::string RelationshipWithOtherAirlineUnlockData::Description(const std::string&) const {
    return ReplaceAll(WithAirline(LocalizedDescriptionKey({})), "#VALUE", ToText(Variable()));
}

std::string AircraftTypeCertifiedUnlockData::Title() const {
    return ReplaceAll(LocalizedTitleKey(), "#TYPE",
                      HaulTypeExtensions::ToLocalizedString(_aircraftTypeNeeded->GetHaulType()));
}

// #COUNT is filled in here and not in the title; #TYPE is in both, from the same haul.
std::string AircraftTypeCertifiedUnlockData::Description(const std::string&) const {
    return ReplaceAll(ReplaceAll(LocalizedDescriptionKey({}), "#COUNT", ToInvariantText(Variable())), "#TYPE",
                      HaulTypeExtensions::ToLocalizedString(_aircraftTypeNeeded->GetHaulType()));
}

std::string GlobalSatisfactionUnlockData::Description(const std::string&) const {
    return ReplaceAll(LocalizedDescriptionKey({}), "#VALUE", ToText(Variable()));
}

std::string PlayerLevelReachedObjectiveData::Title() const {
    return ReplaceAll(LocalizedTitleKey(), "#LEVEL", ToInvariantText(Variable()));
}

std::string DurevAdUzudiRankReachedObjectiveData::Title() const {
    return ReplaceAll(LocalizedTitleKey(), "#RANK", ToInvariantText(Variable()));
}

std::string AircraftModelFlightObjectiveData::Title() const {
    return ReplaceAll(LocalizedTitleKey(), "#AIRCRAFT", _aircraftModel->Name());
}

// The livery decides which markers are replaced, so a new one belongs in its FillIn.
std::string FlightLiveryUnlockData::Title() const {
    return _livery->FillIn(LocalizedTitleKey());
}

}  // namespace paxhaven
