#pragma once

#include "datastores/badges/path_holders.h"
#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"
#include "ui/framework/navigation/base_button.h"

namespace paxhaven {

class AircraftModel;
class Airline;
class Image;
class LayoutElement;
class PaxServiceConfig;
class PlayerAirline;
class Sprite;
class Text;

/// One aircraft model of an airline in the airline's livery; a tap chooses it.
class AircraftLiveryProfile final : public BaseButton {
    REFLECTED(AircraftLiveryProfile, BaseButton);

public:
    using ClickAction = Function<void(const Ref<paxhaven::AircraftModel>&)>;

    void Init(const Ref<paxhaven::AircraftModel>& model, const paxhaven::Airline& airline, ClickAction onClick);
    /// Larger and opaque when chosen; the lock shows while the airline is no partner.
    void SetVisualState(bool selected, bool unlocked);
    const Ref<paxhaven::AircraftModel>& AircraftModel() const { return _aircraftModel; }

private:
    void OnClick() override;

    Ref<Image> _livery, _lockImage;
    Ref<Text> _aircraftModelText;
    Ref<LayoutElement> _layoutElement;
    Ref<paxhaven::AircraftModel> _aircraftModel;
    ClickAction _onClick;
};

/// One criterion of an airline's relationship: what it asks of the player now.
class UIAirlineProfileRelationshipItem final : public Behaviour {
    REFLECTED(UIAirlineProfileRelationshipItem, Behaviour);

public:
    NESTED_ENUM(ItemType, Fuel, Catering, Inspection, Luggage, CabinCleaning, Objective, Delay, PAX, Condition);

    void Init(const PlayerAirline& airline, ItemType type);
    /// The text of a tolerated delay: hours and minutes from an hour on, else minutes.
    static std::string DelayText(int seconds);

private:
    Ref<Image> _icon;
    Ref<Text> _title, _description;
};

/// An estimate of what an average contract of the airline earns of one kind, now and at the best relationship.
class UIAirlineProfileRevenueItem final : public Behaviour {
    REFLECTED(UIAirlineProfileRevenueItem, Behaviour);

public:
    NESTED_ENUM(RevenueType, TakeOffReward, PaxTickets, CateringRevenues, FuelRevenues, SigningBonus, LuggageRevenues,
                GiftRevenues);

    struct Estimate {
        std::int64_t Min = 0, Max = 0;
        bool Shown = true;
    };

    void Init(const PlayerAirline& airline, RevenueType type);
    static Estimate Compute(const PlayerAirline& airline, RevenueType type);
    int MinRevenue() const { return _minRevenue; }
    int MaxRevenue() const { return _maxRevenue; }

private:
    Ref<Image> _icon;
    Ref<Text> _title, _minRevenueText, _maxRevenueText;
    int _minRevenue = 0, _maxRevenue = 0;
};

/// Tells the badges of the profile's header which airline it shows.
class UIAirlineProfileHeaderPathHolder final : public Behaviour, public INotificationBadgePathHolder {
    REFLECTED(UIAirlineProfileHeaderPathHolder, Behaviour);

public:
    ReadOnlyReactiveProperty<std::optional<std::string>> BadgePath() const override { return _path; }

private:
    void OnCreate() override;

    ReactiveProperty<std::optional<std::string>> _path;
};

class UIAirlineProfileAircraftDetailsItem final : public Behaviour {
    REFLECTED(UIAirlineProfileAircraftDetailsItem, Behaviour);

public:
    void Init(const std::string& iconAddress, const std::string& title, const std::string& description);

private:
    Ref<Image> _icon;
    Ref<Text> _title, _description;
};

/// How much of one service the airline's passengers expect.
class UIAirlineProfilePaxService final : public Behaviour {
    REFLECTED(UIAirlineProfilePaxService, Behaviour);

public:
    void Init(float fill, const PaxServiceConfig& service);

private:
    Ref<Text> _serviceName;
    Ref<Image> _serviceIcon, _gauge;
};

class FavouriteBuildable final : public Behaviour {
    REFLECTED(FavouriteBuildable, Behaviour);

public:
    void Init(const Ref<Sprite>& sprite);

private:
    Ref<Image> _buildableImage;
};

class UIAircraftServiceItem final : public Behaviour {
    REFLECTED(UIAircraftServiceItem, Behaviour);

public:
    const std::string& ServiceId() const { return _serviceId; }
    /// An empty text keeps the one there is.
    void SetService(const std::string& id, const Ref<Sprite>& sprite, const std::string& text);
    void SetText(const std::string& text);

private:
    Ref<Image> _serviceSprite;
    Ref<Text> _text;
    std::string _serviceId;
};

class UIPaxNeedItem final : public Behaviour {
    REFLECTED(UIPaxNeedItem, Behaviour);

public:
    const std::string& PaxNeedId() const { return _paxNeedId; }
    void SetPaxNeed(const std::string& id, const Ref<Sprite>& sprite);

private:
    Ref<Image> _paxNeedSprite;
    std::string _paxNeedId;
};

}  // namespace paxhaven
