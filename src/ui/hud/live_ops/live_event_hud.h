#pragma once

#include "app/startup/game_ready_behaviour.h"
#include "engine/ui/events/pointer_event.h"
#include "ui/shell/assets/sprite_resource.h"
#include "ui/widgets/header_button.h"

namespace paxhaven {

class Canvas;
class Image;
class LiveEvent;
class SharedTexture2D;
class Text;
class UICurrency;

// While a main live event runs, the homepage and the event's missions show it. Each part follows the main event.

/// The missions header's tab of the event's missions: shown only while the event runs with missions.
class EventMissionHeaderButton final : public HeaderButton {
    REFLECTED(EventMissionHeaderButton, HeaderButton);

public:
    void SetShown(bool shown) override;

private:
    void OnCreate() override;
};

/// The event's time left, with its clock in front; hidden for an event without an end.
class LiveEventTimer final : public Behaviour {
    REFLECTED(LiveEventTimer, Behaviour);

    void OnEnable() override;
    void Tick();

    Ref<Text> _text;
};

/// The homepage's banner, shown while the event runs. While it shows, the bucket's pictures that the pass of the
/// event's airline opens with are read and kept, so that a tap on the banner finds them at once.
class LiveEventHomepageBanner final : public Behaviour {
    REFLECTED(LiveEventHomepageBanner, Behaviour);

public:
    void SetVisible(bool visible);
    /// The addresses read ahead for this event, in the order they were asked for.
    static std::vector<std::string> PicturesToReadAhead(const LiveEvent& event);

private:
    void OnStart() override;
    void ReadAhead(const Ptr<LiveEvent>& event);

    Ref<Canvas> _canvas;
    Subscription _readingAhead;
    std::vector<Ptr<SharedTexture2D>> _readAhead;
};

/// The event's name on its banner, so that the banner says what it is before it is tapped.
class LiveEventHomepageBannerName final : public Behaviour {
    REFLECTED(LiveEventHomepageBannerName, Behaviour);

    void OnStart() override;

    Ref<Text> _text;
};

/// The banner's artwork, loaded once from the first event.
class LiveEventHomepageBannerBackground final : public ServerCachedImage {
    REFLECTED(LiveEventHomepageBannerBackground, ServerCachedImage);

    void OnStart() override;
};

/// A tap on the banner opens the pass of the event's airline, or the airlines to unlock when none flies here.
class LiveEventHomepageBannerRedirection final : public Behaviour, public IPointerClickHandler {
    REFLECTED(LiveEventHomepageBannerRedirection, Behaviour);

public:
    static void Redirect();
    void OnPointerClick(PointerEvent& event) override;
};

/// The event's currency on the banner, while the event has tokens.
class LiveEventHomepageBannerCurrency final : public Behaviour {
    REFLECTED(LiveEventHomepageBannerCurrency, Behaviour);

public:
    void SetVisible(bool visible);

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<UICurrency> _eventCurrency;
};

/// The homepage's button to the event's missions: shown while the event runs with missions, hidden until the game is
/// ready.
class LiveEventHomepageEventMissionButton final : public GameReadyBehaviour {
    REFLECTED(LiveEventHomepageEventMissionButton, GameReadyBehaviour);

public:
    void SetVisible(bool visible);

private:
    void OnCreate() override;
    void OnGameReady() override;

    Ref<SceneObject> _sceneObject;
};

/// The event's own icon on the homepage's event missions button.
class LiveEventHomepageEventMissionButtonIcon final : public GameReadyBehaviour {
    REFLECTED(LiveEventHomepageEventMissionButtonIcon, GameReadyBehaviour);

    void OnCreate() override;
    void OnGameReady() override;

    Ref<Image> _iconImage;
};

/// Marks the banner of the event's missions.
class LiveEventMissionBanner final : public Behaviour {
    REFLECTED(LiveEventMissionBanner, Behaviour);
};

/// The artwork of the event's airline over its missions, loaded once from the first event.
class LiveEventMissionBannerBackground final : public ServerCachedImage {
    REFLECTED(LiveEventMissionBannerBackground, ServerCachedImage);

    void OnStart() override;
};

namespace LiveEventHud {
/// There is a main event, and time is left of it.
bool IsRunning(const Ptr<LiveEvent>& event);
}  // namespace LiveEventHud

}  // namespace paxhaven
