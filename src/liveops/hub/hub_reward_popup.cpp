#include "app/config/airport_data.h"
#include "engine/art/sprite.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "liveops/hub/planet_hub.h"
#include "shop/screens/shop_popups.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/rewards/airport_popups.h"
#include "ui/shell/screen_components.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

// The popup that celebrates an airport just bought on the hub, with the way there. Each piece follows the airport of
// HubAirportRewardManager::CurrentModel, which is the root of the popup's copy: closing the popup destroys the copy,
// and with it the airport.

/// Receives each airport that the popup is to show.
class HubAirportRewardListener : public Behaviour {
    REFLECTED(HubAirportRewardListener, Behaviour);

protected:
    virtual void OnModelReceived(const Ref<AirportData>& airport) = 0;

    void OnStart() override {
        HubAirportRewardManager::CurrentModel()
            .Subscribe([this](const Ref<AirportData>& airport) {
                if (airport) OnModelReceived(airport);
            })
            .AddTo(this);
    }
};
REFLECT(HubAirportRewardListener);

/// Holds the popup's copy while its screen is in the stack.
class HubAirportRewardPopupInstantiator final : public PopupInstantiator {
    REFLECTED(HubAirportRewardPopupInstantiator, PopupInstantiator);

public:
    Ref<HubAirportRewardManager> Instance() const {
        return Popup() ? Popup()->GetComponent<HubAirportRewardManager>() : nullptr;
    }
};
REFLECT(HubAirportRewardPopupInstantiator);

/// Outside the popup: opens it for each airport. The popup takes its airport with it when it closes, and this one
/// when the hub goes.
class HubAirportRewardPopupOpener final : public HubAirportRewardListener {
    REFLECTED(HubAirportRewardPopupOpener, HubAirportRewardListener);

    void OnDestroy() override { HubAirportRewardManager::SetModel({}); }
    void OnModelReceived(const Ref<AirportData>&) override { _screenElement->Open(ScreenLayer::Popup); }

    Ref<ScreenElement> _screenElement;
};
REFLECT(HubAirportRewardPopupOpener, _screenElement);

/// The airport's picture from the bucket, once the image store knows of it.
class HubAirportRewardAirportBackgroundImage final : public HubAirportRewardListener {
    REFLECTED(HubAirportRewardAirportBackgroundImage, HubAirportRewardListener);

    void OnModelReceived(const Ref<AirportData>& airport) override {
        _load.Dispose();
        _load = LoadAirportBackground(*airport, GetComponent<Image>());
    }

    Subscription _load;
};
REFLECT(HubAirportRewardAirportBackgroundImage);

/// The entrance of a purchase's popup, with no rewards to count in.
class HubAirportRewardAnimation final : public HubAirportRewardListener {
    REFLECTED(HubAirportRewardAnimation, HubAirportRewardListener);

    void OnModelReceived(const Ref<AirportData>&) override {
        PlayPurchasePopupEntrance({_rewardImage,
                                   _topLineImage,
                                   _bottomLineImage,
                                   _fadeBackgroundImage,
                                   {},
                                   _bigTitleText,
                                   _subTitleText,
                                   _validateButton,
                                   _transparent,
                                   _fadeBackgroundColor,
                                   _bigTitleColor,
                                   _subTitleColor});
    }

    Ref<Image> _rewardImage, _topLineImage, _bottomLineImage, _fadeBackgroundImage;
    Ref<paxhaven::Text> _bigTitleText, _subTitleText;
    Ref<Button> _validateButton;
    Color _transparent{1, 1, 1, 0}, _fadeBackgroundColor, _bigTitleColor, _subTitleColor;
};
REFLECT(HubAirportRewardAnimation, OPTIONAL(_rewardImage), OPTIONAL(_topLineImage), OPTIONAL(_bottomLineImage),
        OPTIONAL(_fadeBackgroundImage), OPTIONAL(_bigTitleText), OPTIONAL(_subTitleText), OPTIONAL(_validateButton),
        _transparent, _fadeBackgroundColor, _bigTitleColor, _subTitleColor);

class HubAirportRewardAirportImage final : public HubAirportRewardListener {
    REFLECTED(HubAirportRewardAirportImage, HubAirportRewardListener);

    void OnModelReceived(const Ref<AirportData>& airport) override {
        GetComponent<Image>()->SetSprite(airport->Miniature());
    }
};
REFLECT(HubAirportRewardAirportImage);

/// Its text, with "#AIRPORT" filled in.
class HubAirportRewardDescription final : public HubAirportRewardListener {
    REFLECTED(HubAirportRewardDescription, HubAirportRewardListener);

    void OnModelReceived(const Ref<AirportData>& airport) override {
        GetComponent<Text>()->SetText(LocalizedString::FromKey(_textKey).Replace("#AIRPORT", airport->DisplayedName()));
    }

    std::string _textKey;
};
REFLECT(HubAirportRewardDescription, _textKey);

/// Flies to the airport that the popup was opened for, whatever its caption says.
class HubAirportRewardGoToAirportButton final : public HubAirportRewardListener {
    REFLECTED(HubAirportRewardGoToAirportButton, HubAirportRewardListener);

    void OnCreate() override {
        _caption = GetSceneObject().GetComponentInChildren<Text>();
        GetComponent<Button>()->OnClick().Subscribe([this] { OnClick(); }).AddTo(this);
    }
    void OnModelReceived(const Ref<AirportData>& airport) override {
        _databaseId = airport->DatabaseId();
        if (_caption) {
            _caption->SetText(LocalizedString::FromKey(_textKey).Replace("#AIRPORT", airport->DisplayedName()));
        }
    }
    void OnClick() const {
        if (_databaseId) PlanetHubSceneController::Instance()->NavigateTo(*_databaseId);
    }

    std::string _textKey;
    Ref<Text> _caption;
    std::optional<int> _databaseId;
};
REFLECT(HubAirportRewardGoToAirportButton, _textKey);

}  // namespace paxhaven
