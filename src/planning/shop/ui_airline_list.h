#pragma once

#include "ui/shell/ui_screen.h"
#include "ui/widgets/badge_notification.h"

namespace paxhaven {

class Airline;
class OpenAirlineProfileButton;
class AirlinePartnershipOnOffSwitchToggle;
class Image;
class PlayerAirline;
class ServiceIcon;
class Text;
class TimeSlotIcon;

/// One airline of the partnership list: its relationship and what that asks and allows, with arrows where the
/// relationship or the ranking it requires moved since the list was last closed.
class UIAirlineItem final : public Behaviour {
    REFLECTED(UIAirlineItem, Behaviour);

public:
    const Ref<paxhaven::Airline>& Airline() const { return _airline; }
    void Init(const Ptr<PlayerAirline>& airline);
    /// Only ever switches arrows on: a row starts as its template has it.
    void CheckForNotifications(int lastRelationshipSeen);

private:
    Ref<Text> _relationship, _signedContractsCount, _timelinessDelayMax, _requiredRanking;
    Ref<Image> _airlineImage;
    /// Beside the logo, which alone does not say which airline it is.
    Ref<Text> _airlineName;
    Ref<SceneObject> _serviceParent;
    Ref<ServiceIcon> _serviceIcon;
    Ref<SceneObject> _relationshipNotifier, _satisfactionNotifier;
    Ref<Image> _relationshipArrow, _satisfactionArrow;
    Ref<SceneObject> _preferredTimeSlotLayout;
    Ref<TimeSlotIcon> _timeSlotIconItem;
    Ref<AirlinePartnershipOnOffSwitchToggle> _switchToggle;
    Ref<OpenAirlineProfileButton> _openAirlineProfileButton;

    Ptr<PlayerAirline> _savedAirline;
    Ref<paxhaven::Airline> _airline;
};

/// The airlines that the player has unlocked at this airport. Closing it records every relationship as seen.
class UIAirlineList final : public UIWindow {
    REFLECTED(UIAirlineList, UIWindow);

public:
    const std::vector<Ref<UIAirlineItem>>& Items() const { return _airlineItems; }

private:
    void OpenActions() override;
    void CloseActions() override;

    Ref<UIAirlineItem> _airlineTemplate;
    Ref<SceneObject> _airlinesHolder;
    Ref<SceneObject> _emptyHint;
    std::vector<Ref<UIAirlineItem>> _airlineItems;
};

/// On the list's tab while some airline, at any airport, has a relationship that the player has not seen yet.
class UIAirlineRelationshipHeaderNotification final : public UIWindowHeaderNotification {
    REFLECTED(UIAirlineRelationshipHeaderNotification, UIWindowHeaderNotification);

public:
    void Refresh() override;
};

}  // namespace paxhaven
