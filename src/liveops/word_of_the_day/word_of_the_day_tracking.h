/*
 * Declares how a page's deep link is followed and how the use of the pages is reported. The
 * resolver turns the link's text into a target and opens it, while the trackers build the events
 * and send them. For a pressed button, the page id is found by taking the controller's current tab
 * index into the page list; for a shown page, the caller passes the page itself.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "liveops/word_of_the_day/word_of_the_day_screens.h"
#include "services/analytics/analytics_event.h"

namespace paxhaven {

class Button;
class RedirectionAction;
class ScreenStack;

/// Where a page's deep link can send the player.
ENUM(DeepLinkTarget, None = 0, AirlineUnlock = 1, Settings = 2, Hangar = 3, ShopV2EventPacks = 4,
     ShopV2FirstPurchase = 5, ShopV2SpecialPacks = 6, ShopV2PermanentPacks = 7, ShopV2Airlines = 8, ShopV2Services = 9,
     ShopV2Liveries = 10, ShopV2Licenses = 11, ShopV2TerminalFacilities = 12, ShopV2Dollars = 13, ShopV2Tokens = 14,
     ShopV2RazOriri = 15);

/// Takes the player where a page's button links to, from the homepage.
class DeepLinkingTargetResolver final : public Behaviour, public IDeepLinkingTargetResolver {
    REFLECTED(DeepLinkingTargetResolver, Behaviour);

public:
    void Redirect(const std::string& deeplink) override;
    /// The exact name of a target, or any number.
    static std::optional<DeepLinkTarget> ParseTarget(std::string_view root);

private:
    // Throws std::out_of_range for a number that is no enumerator; Redirect catches it.
    void Resolve(DeepLinkTarget target, const struct ApplicationDeepLinkData& link);

    Ref<ScreenStack> _screenStack;
    /// Opens the profile scene on its settings.
    Ref<RedirectionAction> _settings;
};

enum class WordOfTheDayFromAction { First = 0, NextButton = 1, EndTime = 2 };

struct WordOfTheDayOpenButtonTrackingEvent final : ListedEvent {
    WordOfTheDayOpenButtonTrackingEvent();
};

struct WordOfTheDayRedirectionEvent final : ListedEvent {
    // The button id is the text GetButtonId makes, such as "deeplink:Hangar".
    WordOfTheDayRedirectionEvent(const std::string& wordOfTheDayId, const std::string& buttonId);
};

struct WordOfTheDayShownEvent final : ListedEvent {
    // Both the action and the context arrive as text, made by GetFromAction and GetContext.
    WordOfTheDayShownEvent(const std::string& wordOfTheDayId, const std::string& fromAction,
                           const std::string& context);
};

class WordOfTheDayOpenButtonTracking final : public Behaviour {
    REFLECTED(WordOfTheDayOpenButtonTracking, Behaviour);

    void OnCreate() override;
    void OnEnable() override;

    Ref<Button> _button;
};

/// Tells which button of which page the player pressed.
class WordOfTheDayRedirectionButtonTracking final : public Behaviour {
    REFLECTED(WordOfTheDayRedirectionButtonTracking, Behaviour);

public:
    // Gives the id again at each change of tab, and skips indexes outside the page list.
    Observable<std::string> ObserveCurrentPageId() const;
    void OnTracking(const std::string& pageId, const lumeo::IAction& action);
    static std::string GetButtonId(const lumeo::IAction& action);

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<WordOfTheDayPages> _data;
    Ref<Button> _button;
    // Null when no parent has a controller; OnEnable then subscribes to nothing.
    Ref<WordOfTheDayController> _controller;
};

class WordOfTheDayShownTracking final : public Behaviour {
    REFLECTED(WordOfTheDayShownTracking, Behaviour);

public:
    using Context = WordOfTheDayShownContext;
    using FromAction = WordOfTheDayFromAction;

    void TrackPageShown(const WordOfTheDayParsingData& page, FromAction fromAction) const;
    // Call it before the first TrackPageShown: the context is kept and goes with each later event
    // until it is set again.
    void SetSource(Context context) { _context = context; }
    static std::string GetFromAction(FromAction fromAction);
    static std::string GetContext(Context context);

private:
    // Stands for the source of pages tracked before SetSource is called.
    Context _context = Context::Loading;
};

}  // namespace paxhaven
