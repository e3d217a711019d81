/*
 * Gathers small widgets that answer a press with a single call, or that keep an image, a label or
 * a canvas group in step with the game's state. A button does its work in OnClick; those that also
 * mirror state subscribe in OnStart and leave the press itself to UIManager or a message. They
 * hold no state of their own beyond the fields named in their REFLECT lines, and ask singletons or
 * screen elements for the rest at the moment of need. Subscriptions are tied to the life of the
 * widget, or to its being enabled where it must start afresh each time.
 */
#include "airport/hangar/plane_hangar_scene.h"
#include "app/config/airlines/flight_destination.h"
#include "app/config/airport_data.h"
#include "app/startup/game_initialization_status.h"
#include "app/startup/game_master.h"
#include "engine/art/sprite.h"
#include "engine/input/desktop.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "liveops/hub/planet_hub.h"
#include "services/backend/backend_manager.h"
#include "ui/feedback/messages/micro_message_ui.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/tooltips/tooltip_buttons.h"
#include "ui/framework/navigation/tooltips/tooltip_manager.h"
#include "ui/framework/navigation/ui_utils.h"
#include "ui/shell/ui_manager.h"
#include "ui/shell/ui_screen.h"
#include "ui/widgets/tooltip_type.h"

namespace paxhaven {

// Buttons that each do one thing. Only prefabs use them.

/// Opens the window of a screen element.
class OpenWindowButton final : public BaseButton {
    REFLECTED(OpenWindowButton, BaseButton);

    void OnClick() override { UIManager::Instance()->OpenScreen(_screenElement, _openInNewFlow); }

    Ref<ScreenElement> _screenElement;
    bool _openInNewFlow = true;
};
REFLECT(OpenWindowButton, _screenElement, _openInNewFlow);

// Opens its screen as a new flow on the chosen layer, but does nothing when that screen is
// anywhere in the stack, even out of sight. OpenWindowInFlowButton is less strict: it only holds
// back while the screen is visible.
class OpenTabButton final : public BaseButton {
    REFLECTED(OpenTabButton, BaseButton);

    void OnClick() override {
        if (!_screenElement->IsInStack().Value()) _screenElement->OpenInNewFlow(_screenLayer);
    }

    Ref<ScreenElement> _screenElement;
    ScreenLayer _screenLayer = ScreenLayer::Window;
};
REFLECT(OpenTabButton, _screenElement, _screenLayer);

class OpenFlightsMonitorButton final : public BaseButton {
    REFLECTED(OpenFlightsMonitorButton, BaseButton);

    void OnClick() override { UIManager::Instance()->OpenFlightsMonitorScreen(_openInNewFlow); }

    bool _openInNewFlow = true;
};
REFLECT(OpenFlightsMonitorButton, _openInNewFlow);

class OpenAchievementsButton final : public BaseButton {
    REFLECTED(OpenAchievementsButton, BaseButton);

    // The argument is fixed here, while the flights monitor and partnership buttons pass a
    // reflected field, so a prefab cannot change how this screen opens.
    void OnClick() override { UIManager::Instance()->OpenAchievementsScreen(false); }
};
REFLECT(OpenAchievementsButton);

class OpenAirlinePartnershipButton final : public BaseButton {
    REFLECTED(OpenAirlinePartnershipButton, BaseButton);

    void OnClick() override { UIManager::Instance()->OpenAirlinePartnershipScreen(_openInNewFlow); }

    bool _openInNewFlow = true;
};
REFLECT(OpenAirlinePartnershipButton, _openInNewFlow);

class OpenBuilderButton final : public BaseButton {
    REFLECTED(OpenBuilderButton, BaseButton);

    void OnClick() override { UIManager::Instance()->OpenBuilderScreen(); }
};
REFLECT(OpenBuilderButton);

/// Leaves a visible screen as it is, and else opens it in this flow or a new one.
class OpenWindowInFlowButton : public BaseButton {
    REFLECTED(OpenWindowInFlowButton, BaseButton);

    void OnClick() override {
        // Visibility is tested, not presence in the stack: a screen that is in the stack but out
        // of sight still goes on to be opened.
        if (_screenElement->IsVisible().Value()) return;
        _openInNewFlow ? _screenElement->OpenInNewFlow(ScreenLayer::Window)
                       : _screenElement->ReplaceInFlow(ScreenLayer::Window);
    }

    Ref<ScreenElement> _screenElement;
    // Starts out false, the reverse of OpenWindowButton, so that by default the screen takes a
    // place in the current flow.
    bool _openInNewFlow = false;
};
REFLECT(OpenWindowInFlowButton, _screenElement, _openInNewFlow);

// Adds nothing to its base but a type of its own; the click and both fields are inherited, which
// is why its REFLECT line names none.
class OpenLicenceScreenButton final : public OpenWindowInFlowButton {
    REFLECTED(OpenLicenceScreenButton, OpenWindowInFlowButton);
};
REFLECT(OpenLicenceScreenButton);

/// A tab of the plane hangar: its aircraft or its airlines.
class OpenAircraftAirlinesTabButton final : public OpenWindowInFlowButton {
    REFLECTED(OpenAircraftAirlinesTabButton, OpenWindowInFlowButton);
};
REFLECT(OpenAircraftAirlinesTabButton);

class CloseUiWindow final : public BaseButton {
    REFLECTED(CloseUiWindow, BaseButton);

    // The window is used without a test, so a prefab with this button has to name one.
    void OnClick() override { uiWindow->Hide(); }

    Ref<UIWindow> uiWindow;
};
REFLECT(CloseUiWindow, uiWindow);

class QuitToHomepageButton final : public BaseButton {
    REFLECTED(QuitToHomepageButton, BaseButton);

    void OnClick() override { UIManager::Instance()->QuitScreenToHomepage(); }
};
REFLECT(QuitToHomepageButton);

class ExternalLinkButton final : public BaseButton {
    REFLECTED(ExternalLinkButton, BaseButton);

    void OnClick() override {
        // Waits for the end of the frame, so that the handling of the press is over before the
        // browser takes the screen. Being tied to the button, the wait is dropped if the button is
        // destroyed first. A button without an address does nothing.
        if (!_url.empty()) EndOfFrame().Subscribe([this] { Browser::OpenUrl(_url); }).AddTo(this);
    }

    std::string _url;
};
REFLECT(ExternalLinkButton, _url);

/// Shows only while the game is offline, and says what that means.
class OpenConnectionWarningButton final : public BaseButton {
    REFLECTED(OpenConnectionWarningButton, BaseButton);

    void OnStart() override {
        // The starting value of true hides the button until the game is ready and the backend has
        // told its real state. The subscription must last as long as the button and not end on
        // disable: the handler switches off the button's own object, and would otherwise never
        // hear that the connection was lost.
        GameInitializationStatus::ObserveGameReady()
            .ContinueWith(BackendManager::Connected())
            .StartWith(true)
            .Subscribe([this](bool connected) { GetSceneObject().SetActive(!connected); })
            .AddTo(this);
    }

    void OnClick() override {
        MicroMessageUI::Instance()->DisplayMessage(LocalizedString::FromKey("Error/NoInternetWarning"), _icon, false);
    }

    AssetReference<Sprite> _icon;
};
REFLECT(OpenConnectionWarningButton, _icon);

/// Goes into the terminal or out of it, and shows where it leads.
class SwitchViewButton final : public BaseButton {
    REFLECTED(SwitchViewButton, BaseButton);

    void OnStart() override {
        UIManager::Instance()
            ->IsExteriorView()
            .Subscribe([this](bool outside) {
                // The picture shows the destination, not the present place: with the player
                // outside, the inside image is on, since a press leads in.
                _insideImage->SetActive(outside);
                _outsideImage->SetActive(!outside);
            })
            .AddTo(this);
    }

    void OnClick() override { UIManager::Instance()->SwitchGameView(); }

    Ref<SceneObject> _insideImage, _outsideImage;
};
REFLECT(SwitchViewButton, _insideImage, _outsideImage);

/// Shows the side of the airport that is in view.
class SwitchIconFromView final : public Behaviour {
    REFLECTED(SwitchIconFromView, Behaviour);

    void OnCreate() override {
        UIManager::Instance()
            ->IsExteriorView()
            .Subscribe([this](bool outside) {
                // The reverse of SwitchViewButton: outside lights the outside image, because this
                // one tells where the player is. Only the image components are switched, so their
                // objects stay active.
                _insideImage->SetEnabled(!outside);
                _outsideImage->SetEnabled(outside);
            })
            .AddTo(this);
    }

    Ref<Image> _insideImage, _outsideImage;
};
REFLECT(SwitchIconFromView, _insideImage, _outsideImage);

/// Shows the group of its object in only one of the two views.
class HomepageVisibilityView final : public Behaviour {
    REFLECTED(HomepageVisibilityView, Behaviour);

    // Subscribes at each enable and lets go at each disable, so a disabled object does not react
    // to changes of view. The object must carry a CanvasGroup itself.
    void OnEnable() override {
        UIManager::Instance()
            ->IsExteriorView()
            .Subscribe([this](bool outside) {
                // One comparison serves both settings. With _visibleInExterior false, going
                // outside compares true with false and hides the group, and going inside compares
                // false with false and shows it; with the field true, both turn round.
                Canvases::SetActive(GetComponent<CanvasGroup>(), outside == _visibleInExterior);
            })
            .AddToOnDisable(this);
    }

    bool _visibleInExterior = false;
};
REFLECT(HomepageVisibilityView, _visibleInExterior);

// Ties the generic tooltip asset to TooltipType, which gives reflection a concrete class to name.
class TooltipConfigScriptable final : public ATooltipConfigAsset<TooltipType> {
    REFLECTED(TooltipConfigScriptable, ATooltipConfigAsset);
};
REFLECT(TooltipConfigScriptable);

/// Leaves the airport for the globe.
class OpenPlanetHubButton final : public BaseButton {
    REFLECTED(OpenPlanetHubButton, BaseButton);

    void OnClick() override { GameMaster::Instance()->NavigateToPlanetHub(true, {}); }
};
REFLECT(OpenPlanetHubButton);

/// Leaves the globe for the airport played last.
class BackToLastAirportButton final : public BaseButton {
    REFLECTED(BackToLastAirportButton, BaseButton);

    void OnClick() override { PlanetHubSceneController::Instance()->NavigateToLastAirport(); }
};
REFLECT(BackToLastAirportButton);

/// The code of the airport that BackToLastAirportButton goes to.
class BackToLastAirportButtonText final : public Behaviour {
    REFLECTED(BackToLastAirportButtonText, Behaviour);

    void OnCreate() override {
        // Read once, at creation: the label does not follow a later change of the last played
        // airport. It needs a last played airport with a location, and a Text on the same object.
        GetComponent<Text>()->SetText(GameMaster::Instance()->GetLastPlayedAirport()->Location()->IATA());
    }
};
REFLECT(BackToLastAirportButtonText);

/// The plane hangar's aircraft tab: back to the model's liveries when the player came from them, else to the models.
class OpenAircraftLiveryTabButton final : public BaseButton {
    REFLECTED(OpenAircraftLiveryTabButton, BaseButton);

    void OnClick() override {
        // With either screen in view the tab is already open, and a press must not throw the
        // player from the liveries back to the models.
        if (_hangarScreenElement->IsVisible().Value() || _liveryScreenElement->IsVisible().Value()) return;
        // Neither screen is visible here, but the liveries may still be in the stack beneath
        // another tab; then they are the ones to return to.
        PlaneHangarScene::OpenHangarScreen(_liveryScreenElement->IsInStack().Value() ? _liveryScreenElement
                                                                                     : _hangarScreenElement);
    }

    Ref<ScreenElement> _hangarScreenElement;
    Ref<ScreenElement> _liveryScreenElement;
};
REFLECT(OpenAircraftLiveryTabButton, _hangarScreenElement, _liveryScreenElement);

/// What random liveries do, beside their switch.
class RandomLiveryTooltipButton final : public ShowGenericTooltipButton {
    REFLECTED(RandomLiveryTooltipButton, ShowGenericTooltipButton);

    // All that this button supplies is which tooltip to show; the base does the showing. The value
    // is boxed since the base is not bound to one enum.
    BoxedEnum TooltipElement() const override { return TooltipType::RandomLiveryMode; }
};
REFLECT(RandomLiveryTooltipButton);

}  // namespace paxhaven
