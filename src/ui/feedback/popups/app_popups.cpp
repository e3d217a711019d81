/*
 * Two popups that each drive their own ScreenElement, without a shared popup model. The first
 * opens from the back key's stream and either closes again or quits the application. The second
 * sends its answer to analytics, opens the tracking settings after a yes, and closes.
 */
#include "app/config/config_images.h"
#include "app/startup/android_back_manager.h"
#include "app/startup/game_ready_behaviour.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "services/analytics/events/account_events.h"
#include "services/analytics/events/ad_events.h"
#include "services/analytics/events/economy_events.h"
#include "services/analytics/events/screen_events.h"
#include "services/analytics/velkor_analytics.h"
#include "services/attribution/tracking_bridge.h"
#include "services/remote/application_utils.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/assets/sprite_resource.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

/// Asks whether to quit when the back key is pressed on the homepage.
class UIAppQuitPopup final : public GameReadyBehaviour {
    REFLECTED(UIAppQuitPopup, GameReadyBehaviour);

    void OnGameReady() override {
        // The popup starts closed and waits for the back key's stream to open it.
        _screenElement->Close();
        AndroidBackManager::OnCloseLast().Subscribe([this] { _screenElement->OpenInNewFlow(_layer); }).AddTo(this);
        _back->OnClick().Subscribe([this] { _screenElement->Close(); }).AddTo(this);
        _confirm->OnClick().Subscribe([] { ApplicationUtils::Quit(); }).AddTo(this);
    }

    Ref<ScreenElement> _screenElement;
    ScreenLayer _layer = ScreenLayer::Popup;
    Ref<Button> _back, _confirm;
};
REFLECT(UIAppQuitPopup, _screenElement, _layer, _back, _confirm);

/// Asks the player to allow tracking for ads. It exists while its element is in the stack.
class UIOptin final : public Behaviour {
    REFLECTED(UIOptin, Behaviour);

    void OnCreate() override {
        // With an empty path nothing is loaded, and the image keeps what it was set up with.
        if (!_imageUrl.empty()) ShowRemoteImage(_image, BucketImageUrl(_imageUrl));
        // Each button is heard once, so a double tap on it logs one choice and closes the screen
        // once.
        _confirmButton->OnClick().TakeFirst().Subscribe([this] { Answer(true); }).AddTo(this);
        _cancelButton->OnClick().TakeFirst().Subscribe([this] { Answer(false); }).AddTo(this);
    }

    // Both answers are logged and close the popup. A yes is not itself the permission: it only
    // leads to the settings.
    void Answer(bool accepted) {
        VelkorAnalytics::LogEvent(OptinPopupChoiceEvent(accepted));
        if (accepted) TrackingBridgeRequest::OpenSettings();
        _screenElement->Close();
    }

    /// Under the bucket's "images/".
    std::string _imageUrl;
    Ref<Image> _image;
    Ref<Button> _confirmButton, _cancelButton;
    Ref<ScreenElement> _screenElement;
};
REFLECT(UIOptin, _imageUrl, _image, _confirmButton, _cancelButton, _screenElement);

}  // namespace paxhaven
