#include "app/config/airport_data.h"
#include "engine/art/sprite.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "liveops/hub/planet_hub.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

// The popup that celebrates an airport just bought on the hub, with the way there. Each piece follows the airport of
// HubAirportRewardManager::CurrentModel.

/// Receives each airport that the popup is to show.
class HubAirportRewardListener : public Behaviour {
    REFLECTED(HubAirportRewardListener, Behaviour);

protected:
    virtual void OnModelReceived(const Ref<AirportData>& airport) = 0;

private:
    void OnEnable() override {
        HubAirportRewardManager::CurrentModel()
            .Subscribe([this](const Ref<AirportData>& airport) {
                if (airport) OnModelReceived(airport);
            })
            .AddToOnDisable(this);
    }
};
REFLECT(HubAirportRewardListener);

/// Outside the popup: opens it for each airport, and clears the airport when it is closed.
class HubAirportRewardPopupOpener final : public HubAirportRewardListener {
    REFLECTED(HubAirportRewardPopupOpener, HubAirportRewardListener);

    void OnCreate() override {
        _screenElement->IsInStack()
            .SkipFirst()
            .WhereFalse()
            .Subscribe([] { HubAirportRewardManager::SetModel({}); })
            .AddTo(this);
    }
    void OnDestroy() override { HubAirportRewardManager::SetModel({}); }
    void OnModelReceived(const Ref<AirportData>&) override { _screenElement->Open(ScreenLayer::Popup, {}, true); }

    Ref<ScreenElement> _screenElement;
};
REFLECT(HubAirportRewardPopupOpener, _screenElement);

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
