/*
 * Holds what one airline's passengers expect as read-only data: points, services, terminal demands
 * per area and preferred shops. The small classes are the rows of the main class's lists, which it
 * hands out by const reference, so a caller must not keep them longer than the object. Each of the
 * three terminal lists has a matching estimate that blends its rows with the completion, and the
 * shop ids are derived from the preferences on request.
 */
#pragma once

#include "app/config/server_updatable_config.h"
#include "simulation/passengers/area.h"

namespace paxhaven {

class EngineBuildableInfo;
class PaxServiceConfig;

class AirlinePaxSatisfactionServiceExpectation {
    REFLECTED(AirlinePaxSatisfactionServiceExpectation);

public:
    const Ref<PaxServiceConfig>& PaxService() const { return _paxService; }
    float Ratio() const { return _ratio; }
    int MaximumRolls() const { return _maximumRolls; }

    // Twice the ratio, plus one more ratio divided by the rolls when at least two are allowed. A
    // ratio of 0.3 gives 0.6 + 0.1 = 0.7 with three rolls, but 0.6 with one or none. The test also
    // keeps a maximum of zero out of the division.
    float GetDisplayIndicatorPercentage() const {
        return 2 * _ratio + (_maximumRolls < 2 ? 0 : _ratio / static_cast<float>(_maximumRolls));
    }

private:
    Ref<PaxServiceConfig> _paxService;
    float _ratio = 0;
    int _maximumRolls = 0;
};

/// The values that give full satisfaction and none in one area.
class AirlinePaxSatisfactionTerminalExpectation {
    REFLECTED(AirlinePaxSatisfactionTerminalExpectation);

public:
    Area GetArea() const { return _area; }
    // Best may be the smaller number: the estimates move in a straight line between the two in
    // either direction, so a wait can have a best of 5 and a worst of 15.
    int Best() const { return _best; }
    int Worst() const { return _worst; }

private:
    Area _area{};
    int _best = 0;
    int _worst = 0;
};

class AirlinePaxSatisfactionPreferredService {
    REFLECTED(AirlinePaxSatisfactionPreferredService);

public:
    // PreferredShopIds() reads the id through this reference, so a preference has to name a shop.
    const Ref<EngineBuildableInfo>& Shop() const { return _shop; }
    /// A visit's gain is multiplied by 1 plus this.
    float BonusPercentage() const { return _bonusPercentage; }

private:
    Ref<EngineBuildableInfo> _shop;
    float _bonusPercentage = 0;
};

/// What one airline's passengers expect of the terminal.
class AirlinePaxSatisfaction final : public ServerUpdatableConfig {
    REFLECTED(AirlinePaxSatisfaction, ServerUpdatableConfig);

public:
    using TerminalExpectations = std::vector<AirlinePaxSatisfactionTerminalExpectation>;

    int TotalPoints() const { return _pointsTotal; }
    int PointsTerminal() const { return _pointsTerminal; }
    int PointsServices() const { return _pointsServices; }
    // A fraction, not a number out of 100: the estimates weight the worst value by 1 minus this,
    // so 0.8 puts them a fifth of the way from best to worst.
    float PointsCompletionPercentage() const { return _pointsCompletionPercentage; }
    /// At 1, each expectation varies by a third either way.
    float ExpectationsVariance() const { return _expectationsVariance; }
    const std::vector<AirlinePaxSatisfactionServiceExpectation>& Expectations() const { return _expectations; }
    int MaximumSameRollsInARow() const { return _maximumSameRollsInARow; }
    // This and the next two are shares of one whole. CheckContent() requires them to sum to 1, so
    // raising one means lowering another.
    float TerminalPathfindingRatio() const { return _terminalPathfindingRatio; }
    float TerminalSpeedRatio() const { return _terminalSpeedRatio; }
    float TerminalDensityRatio() const { return _terminalDensityRatio; }
    const std::vector<AirlinePaxSatisfactionTerminalExpectation>& TerminalRequestedPathfindingPerArea() const {
        return _terminalRequestedPathfindingPerArea;
    }
    const std::vector<AirlinePaxSatisfactionTerminalExpectation>& TerminalRequestedSpeedPerArea() const {
        return _terminalRequestedSpeedPerArea;
    }
    const std::vector<AirlinePaxSatisfactionTerminalExpectation>& TerminalRequestedDensityPerArea() const {
        return _terminalRequestedDensityPerArea;
    }
    const std::vector<AirlinePaxSatisfactionPreferredService>& ServicePreferences() const {
        return _servicePreferences;
    }
    int SecondsToLookForSuitableBuildable() const { return _secondsToLookForSuitableBuildable; }
    int SecondsBetweenActions() const { return _secondsBetweenActions; }

    const std::vector<std::string>& PreferredShopIds() const;
    // Whole minutes, rounded down, or 0 when the list has no areas.
    int GetLooselyExpectedTimeForPathfindingInMinutes() const {
        return LooselyExpected(_terminalRequestedPathfindingPerArea);
    }
    // Built from the speed list, whose best and worst are therefore taken as minutes of delay.
    int GetLooselyExpectedTimeForDelayInMinutes() const { return LooselyExpected(_terminalRequestedSpeedPerArea); }
    int GetLooselyExpectedDensity() const { return LooselyExpected(_terminalRequestedDensityPerArea); }

private:
    // Areas count equally in the averages, so one that is listed twice weighs double.
    int LooselyExpected(const TerminalExpectations& expectations) const;
    void CheckContent(ContentCheck& check) const override;

    // Unset until PreferredShopIds() first runs, and mutable because that method is const. The
    // optional tells a list that is not yet built from one that was built but has no shops.
    mutable std::optional<std::vector<std::string>> _preferredShopIds;

    int _pointsTotal = 0;
    int _pointsTerminal = 0;
    int _pointsServices = 0;
    float _pointsCompletionPercentage = 0;
    float _expectationsVariance = 0;
    std::vector<AirlinePaxSatisfactionServiceExpectation> _expectations;
    int _maximumSameRollsInARow = 0;
    float _terminalPathfindingRatio = 0;
    float _terminalSpeedRatio = 0;
    float _terminalDensityRatio = 0;
    std::vector<AirlinePaxSatisfactionTerminalExpectation> _terminalRequestedPathfindingPerArea;
    std::vector<AirlinePaxSatisfactionTerminalExpectation> _terminalRequestedSpeedPerArea;
    std::vector<AirlinePaxSatisfactionTerminalExpectation> _terminalRequestedDensityPerArea;
    std::vector<AirlinePaxSatisfactionPreferredService> _servicePreferences;
    int _secondsToLookForSuitableBuildable = 0;
    int _secondsBetweenActions = 0;
};

}  // namespace paxhaven
