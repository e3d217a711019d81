#pragma once

#include "app/config/server_updatable_config.h"
#include "foundation/reactive/variables/listener_variable.h"
#include "foundation/reactive/variables/scriptable_action.h"

namespace paxhaven {

class Buildable;
class BuildableConfiguration;
class EventCurrencyInfo;
class LiveEvent;
class Sprite;

/// Something that an event does to the game when it starts or ends.
using LiveEventAction = ScriptableActionOf<LiveEvent>;

/// What an event does. When it runs is up to the remote configuration.
class LiveEventData final : public ServerUpdatableConfig {
    REFLECTED(LiveEventData, ServerUpdatableConfig);

public:
    using Actions = std::vector<Ref<LiveEventAction>>;

    const std::string& EventName() const { return _eventName; }
    const Actions& StartActions() const { return _startActions; }
    const Actions& EndActions() const { return _endActions; }
    const Ref<EventCurrencyInfo>& GetEventCurrencyInfo() const { return _eventCurrencyInfo; }
    const Ref<Sprite>& HomepageEventMissionsButtonIcon() const { return _homepageEventMissionsButtonIcon; }
    const std::string& EventMissionsBackgroundURL() const { return _eventMissionsBackgroundURL; }
    /// What its event table draws from while it is the main event.
    const std::string& ShopCategoryBackgroundURL() const { return _shopCategoryBackgroundURL; }
    const Ref<Sprite>& ShopCategoryBackgroundIcon() const { return _shopCategoryBackgroundIcon; }

    /// Whether it is the main event right now.
    bool IsInProgress() const;
    /// The end actions that act on the airport in play, not on the wallet or the missions: an end runs once, so an
    /// airport that was not in play then takes these when it is next entered.
    Actions AirportEndActions() const;

private:
    std::string _eventName;
    Actions _startActions, _endActions;
    Ref<EventCurrencyInfo> _eventCurrencyInfo;
    Ref<Sprite> _homepageEventMissionsButtonIcon;
    std::string _eventMissionsBackgroundURL, _shopCategoryBackgroundURL;
    Ref<Sprite> _shopCategoryBackgroundIcon;
};

using LiveEventDataList = tools::ListVariable<Ref<LiveEventData>>;

/// Turns the event tokens that are left into money.
class ConvertEventTokenLiveEventAction final : public LiveEventAction {
    REFLECTED(ConvertEventTokenLiveEventAction, LiveEventAction);

public:
    void Execute(const LiveEvent& event) override;
};

class SetEventTokenAmountLiveEventAction final : public LiveEventAction {
    REFLECTED(SetEventTokenAmountLiveEventAction, LiveEventAction);

public:
    NESTED_ENUM(Mode, FromJson, CustomAmount);

    bool IsModeCustom() const { return _mode == Mode::CustomAmount; }
    void Execute(const LiveEvent& event) override;

private:
    Mode _mode = Mode::FromJson;
    std::int64_t _amount = 0;
};

/// An action on the skins of the airport's buildables: of all of them, or of the chosen kinds.
class BuildableEventSkinAction : public LiveEventAction {
    REFLECTED(BuildableEventSkinAction, LiveEventAction);

public:
    NESTED_ENUM(Mode, AllBuildables, SelectedBuildables);

    bool IsModeSelectedBuildables() const { return _mode == Mode::SelectedBuildables; }

protected:
    std::vector<Ref<Buildable>> Targets() const;

private:
    Mode _mode = Mode::AllBuildables;
    std::vector<Ref<BuildableConfiguration>> _buildables;
};

/// Puts the event's free skin on buildables that have one.
class SetBuildableEventSkinAction final : public BuildableEventSkinAction {
    REFLECTED(SetBuildableEventSkinAction, BuildableEventSkinAction);

public:
    void Execute(const LiveEvent& event) override;
};

/// Gives back the airport's default look to buildables that wear the event's free skin.
class RemoveBuildableEventSkinAction final : public BuildableEventSkinAction {
    REFLECTED(RemoveBuildableEventSkinAction, BuildableEventSkinAction);

public:
    void Execute(const LiveEvent& event) override;
};

/// Sells the Christmas carts, then closes and sells the Christmas factories.
class RemoveChristmasEquipmentsAction final : public LiveEventAction {
    REFLECTED(RemoveChristmasEquipmentsAction, LiveEventAction);

public:
    void Execute(const LiveEvent& event) override;
};

}  // namespace paxhaven
