#pragma once

#include "app/config/server_updatable_config.h"
#include "save/tables/ranking.h"

namespace paxhaven {

class Airline;

class RelationshipLevel {
    REFLECTED(RelationshipLevel);

public:
    Ranking Requirement() const { return _requirement; }
    int RelationshipChange() const { return _relationshipChange; }

private:
    Ranking _requirement{};
    int _relationshipChange = 0;
};

/// How each grade changes a relationship that lies within one band.
class RelationshipMatrix {
    REFLECTED(RelationshipMatrix);

public:
    const std::vector<RelationshipLevel>& Levels() const { return _level; }

    int MinRelationship() const { return _relationship.x; }
    int MaxRelationship() const { return _relationship.y; }
    bool IsWithinBounds(float value) const {
        return value >= static_cast<float>(_relationship.x) && value <= static_cast<float>(_relationship.y);
    }
    /// Throws std::out_of_range when the grade has no row.
    int GetRelationshipByRanking(Ranking ranking) const;

private:
    Vector2Int _relationship;
    std::vector<RelationshipLevel> _level;
};

/// How the results of a contract are graded, and what each grade does to the relationship. Everywhere, `k` is the
/// airline's satisfaction factor at the present relationship.
class AirlineRelationshipInfo final : public ServerUpdatableConfig {
    REFLECTED(AirlineRelationshipInfo, ServerUpdatableConfig);

public:
    using Scale = std::vector<RankingByFloats>;

    using Matrices = std::vector<RelationshipMatrix>;

    const std::vector<RelationshipMatrix>& ComfortMatrix() const { return _comfortMatrix; }
    const std::vector<RelationshipMatrix>& ObjectiveMatrix() const { return _mandatoryCompletionMatrix; }
    const std::vector<RelationshipMatrix>& TimelinessMatrix() const { return _timelinessMatrix; }
    const std::vector<RelationshipMatrix>& ServicesMatrix() const { return _mandatoryServicesMatrix; }
    int MinRelationship() const { return _minRelationship; }
    int MaxRelationship() const { return _maxRelationship; }
    float MoneyToExperienceFactor() const { return _moneyToExperienceFactor; }
    float ExperienceMultiplierForPoorOrWorse() const { return _experienceMultiplierForPoorOrWorse; }
    /// An airline's factors reach their final values at a tenth of this relationship.
    float RelationshipInfluence() const { return _relationshipInfluence; }

    /// The scale of a score from 0 to 100: A first, F last.
    static Scale GenerateRankings(float k, const Airline& airline);
    /// The scale of a delay in seconds: F first, A+ last.
    Scale GenerateRankingsForTardiness(float k) const;
    static Ranking GetRankingByValue(float value, const Scale& scale);

    static Ranking GetRankingByWear(float value, float k, const Airline& airline) {
        return GetRankingByValue(value, GenerateRankings(k, airline));
    }
    static constexpr auto GetRankingByCompletion = &GetRankingByWear;
    static constexpr auto GetRankingByService = &GetRankingByWear;
    static constexpr auto GetRankingByPassengerPercentage = &GetRankingByWear;
    Ranking GetRankingByTardiness(float tardiness, bool cancelled, float k) const;
    /// No score earns A+: that gives 0 and a logged error.
    static float GetRankingMinimumValueForRanking(float k, Ranking ranking, const Airline& airline);
    float GetTimelinessByRanking(float k, Ranking ranking) const;

    int GetComfortChange(float relationship, Ranking ranking) const {
        return GetRelationshipChangeByMatrix(relationship, ranking, _comfortMatrix);
    }
    int GetMandatoryCompletionChange(float relationship, Ranking ranking) const {
        return GetRelationshipChangeByMatrix(relationship, ranking, _mandatoryCompletionMatrix);
    }
    int GetServicesChange(float relationship, Ranking ranking) const {
        return GetRelationshipChangeByMatrix(relationship, ranking, _mandatoryServicesMatrix);
    }
    int GetTimelinessChange(float relationship, Ranking ranking) const {
        return GetRelationshipChangeByMatrix(relationship, ranking, _timelinessMatrix);
    }
    int GetRelationshipChangeByMatrix(float relationship, Ranking ranking, const Matrices& matrices) const;

private:
    void CheckContent(ContentCheck& check) const override;

    std::vector<RelationshipMatrix> _comfortMatrix;
    std::vector<RelationshipMatrix> _mandatoryCompletionMatrix;
    std::vector<RelationshipMatrix> _timelinessMatrix;
    std::vector<RelationshipMatrix> _mandatoryServicesMatrix;
    int _minRelationship = 0;
    int _maxRelationship = 0;
    float _moneyToExperienceFactor = 1;
    float _experienceMultiplierForPoorOrWorse = 1;
    float _kRelationshipOffsetTimeliness = 0;
    float _relationshipInfluence = 0;
};

}  // namespace paxhaven
