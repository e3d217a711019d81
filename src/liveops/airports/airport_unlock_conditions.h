#pragma once

#include "progression/objectives/objective.h"
#include "ui/shell/assets/sprite_resource.h"

namespace paxhaven {

class Airline;
class AirportData;
class Sprite;

/// One thing that must be done before an airport can be bought. Each kind measures its progress from the save, every
/// time it is asked: nothing is cached, so the hub always shows the state of the save.
class AirportUnlockConditionData : public ObjectiveData {
    REFLECTED(AirportUnlockConditionData, ObjectiveData);

public:
    const Ref<Sprite>& Icon() const { return _icon; }
    const SpriteResource& ConditionImageSprite() const { return _conditionImageSprite; }
    const SpriteResource& TooltipSprite() const { return _tooltipSprite; }

    /// Met once it is at least the goal, `Variable()`.
    virtual float GetProgress() const = 0;
    bool IsMet() const { return GetProgress() >= Variable(); }

protected:
    /// The measured value, never above the goal.
    float Capped(float value) const { return value < Variable() ? value : Variable(); }

private:
    Ref<Sprite> _icon;
    SpriteResource _conditionImageSprite, _tooltipSprite;
};

/// The terminal extension of another airport is built: that airport has been entered and its worksite is gone.
class AirportUnlockConditionBuildExtensionInAirportData final : public AirportUnlockConditionData {
    REFLECTED(AirportUnlockConditionBuildExtensionInAirportData, AirportUnlockConditionData);

public:
    std::string Title() const override;
    float GetProgress() const override;

private:
    Ref<AirportData> _airport;
    std::string _extensionWorksiteId;
};

class AirportUnlockConditionCompleteFlightsInAirportData final : public AirportUnlockConditionData {
    REFLECTED(AirportUnlockConditionCompleteFlightsInAirportData, AirportUnlockConditionData);

public:
    std::string Title() const override;
    float GetProgress() const override;

private:
    Ref<AirportData> _airport;
};

class AirportUnlockConditionOwnSpecificLiveriesData final : public AirportUnlockConditionData {
    REFLECTED(AirportUnlockConditionOwnSpecificLiveriesData, AirportUnlockConditionData);

public:
    std::string Title() const override;
    float GetProgress() const override;
};

class AirportUnlockConditionPlayerLevelData final : public AirportUnlockConditionData {
    REFLECTED(AirportUnlockConditionPlayerLevelData, AirportUnlockConditionData);

public:
    std::string Title() const override;
    float GetProgress() const override;
};

/// The global relationship, as the trust track counts it.
class AirportUnlockConditionReachDurevAdUzudiData final : public AirportUnlockConditionData {
    REFLECTED(AirportUnlockConditionReachDurevAdUzudiData, AirportUnlockConditionData);

public:
    std::string Title() const override;
    float GetProgress() const override;
};

class AirportUnlockConditionSignContractsWithAirlineData final : public AirportUnlockConditionData {
    REFLECTED(AirportUnlockConditionSignContractsWithAirlineData, AirportUnlockConditionData);

public:
    std::string Title() const override;
    float GetProgress() const override;

private:
    Ref<Airline> _airline;
};

/// In how many airports the airline is unlocked. It may go past the goal.
class AirportUnlockConditionUnlockAirlineData final : public AirportUnlockConditionData {
    REFLECTED(AirportUnlockConditionUnlockAirlineData, AirportUnlockConditionData);

public:
    std::string Title() const override;
    float GetProgress() const override;

private:
    Ref<Airline> _airline;
};

}  // namespace paxhaven
