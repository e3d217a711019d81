#pragma once

#include "engine/scene/event.h"
#include "engine/tasks/task.h"
#include "progression/tutorial/funnel_config.h"

namespace paxhaven {

class Airline;
class FunnelUISelectableReference;
class GameScreenReference;
class ScreenElement;

// What starts a tutorial. Each only signals: the funnel decides when to listen.

#define PAXHAVEN_PLAIN_TRIGGER(Kind)                    \
    class Kind final : public FTUETrigger {             \
        REFLECTED(Kind, FTUETrigger);                   \
                                                        \
    public:                                             \
        Observable<Unit> CreateTriggerEvent() override; \
    }
/// Whenever the game state is loaded; at once.
PAXHAVEN_PLAIN_TRIGGER(SaveLoadedTrigger);
/// Each end of a catch-up.
PAXHAVEN_PLAIN_TRIGGER(SimulationEndedTrigger);
/// Each switch of the view from the terminal to the outside.
PAXHAVEN_PLAIN_TRIGGER(SwitchToExteriorTrigger);
PAXHAVEN_PLAIN_TRIGGER(SwitchToInteriorTrigger);
/// Each switch of the homepage to the hygiene view.
PAXHAVEN_PLAIN_TRIGGER(HygieneModeEnabledTrigger);
PAXHAVEN_PLAIN_TRIGGER(ContractCompletedWithoutIncidentTrigger);
/// Once, when the next free contract refresh is due.
PAXHAVEN_PLAIN_TRIGGER(RefreshContractAvailableTrigger);
/// Each blueprint that the player holds; at once.
PAXHAVEN_PLAIN_TRIGGER(BlueprintCollectedTrigger);
/// Whenever the planning's side panel holds no contract; at once.
PAXHAVEN_PLAIN_TRIGGER(ContractSlotsAllEmptyTrigger);
/// At once, when the airport has flown a flight already, the catch-up's too: a flight that ended while the game was
/// closed, or while nothing listened for it, is not missed.
PAXHAVEN_PLAIN_TRIGGER(FlightFlownTrigger);
/// A contract signed that takes the planning's last free slot.
PAXHAVEN_PLAIN_TRIGGER(ContractSlotsAllFilledTrigger);
#undef PAXHAVEN_PLAIN_TRIGGER

class FTUEFunnelCompletedTrigger final : public FTUETrigger {
    REFLECTED(FTUEFunnelCompletedTrigger, FTUETrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;

private:
    Ref<FTUEFunnelInfo> _funnelInfo;
};

class GameScreenRelatedTrigger : public FTUETrigger {
    REFLECTED(GameScreenRelatedTrigger, FTUETrigger);

protected:
    Ref<GameScreenReference> _gameScreenReference;
};

/// Whenever the screen is open; at once.
class GameScreenOpenedTrigger : public GameScreenRelatedTrigger {
    REFLECTED(GameScreenOpenedTrigger, GameScreenRelatedTrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;
    Observable<bool> GameScreenOpened() const;
};

/// Each closing of the screen.
class GameScreenClosedTrigger final : public GameScreenRelatedTrigger {
    REFLECTED(GameScreenClosedTrigger, GameScreenRelatedTrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;
};

class ExteriorBuilderOpenedTrigger final : public GameScreenOpenedTrigger {
    REFLECTED(ExteriorBuilderOpenedTrigger, GameScreenOpenedTrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;
};

class InteriorBuilderOpenedTrigger final : public GameScreenOpenedTrigger {
    REFLECTED(InteriorBuilderOpenedTrigger, GameScreenOpenedTrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;
};

class ScreenElementVisibleTrigger final : public FTUETrigger {
    REFLECTED(ScreenElementVisibleTrigger, FTUETrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;
    Observable<bool> ScreenElementVisible() const;

private:
    Ref<ScreenElement> _screenElementReference;
};

class ButtonClickedTrigger final : public FTUETrigger {
    REFLECTED(ButtonClickedTrigger, FTUETrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;

private:
    Ref<FunnelUISelectableReference> funnelComponent;
};

/// A contract of that airline is signed.
class ContractSignedTrigger final : public FTUETrigger {
    REFLECTED(ContractSignedTrigger, FTUETrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;

private:
    void CheckContent(ContentCheck& check) const override;

    Ref<Airline> _airline;
};

/// A contract ends: of that airline, or of any without one.
class ContractCompletedTrigger final : public FTUETrigger {
    REFLECTED(ContractCompletedTrigger, FTUETrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;

private:
    Ref<Airline> _airline;
};

/// A flight is flown; a cancelled one counts only when it is of that airline.
class FlightCompletedTrigger final : public FTUETrigger {
    REFLECTED(FlightCompletedTrigger, FTUETrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;

private:
    Ref<Airline> _flightAirline;
};

/// Something wears down to that much of its life; at once.
class WearValueReachedTrigger final : public FTUETrigger {
    REFLECTED(WearValueReachedTrigger, FTUETrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;

private:
    float _wearToReach = 0;
};

/// A developer's trigger, fired by hand: each right click while its routine runs, which nothing in the game starts.
class TestTrigger final : public FTUETrigger {
    REFLECTED(TestTrigger, FTUETrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;
    void ActionsToPerformBeforeForcingFunnel() override;
    /// Fires the trigger in each frame in which the right mouse button goes down, for as long as it is kept.
    Task<> TestRoutine();

private:
    Event<> _clickEvent;
};

}  // namespace paxhaven
