#pragma once

#include "engine/reactive/reactive_property.h"
#include "foundation/reactive/models/view_model.h"
#include "ui/feedback/popups/generic_popup.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/framework/lists/list_item.h"
#include "ui/shell/screen_components.h"
#include "ui/shell/ui_screen.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

class AircraftModel;
class Airline;
class AirportData;
class Button;
class Image;
class RankedRewardConfigDataContainer;
class RewardUIConfig;
class ScreenElement;
class Text;

/// Loads the airport's background from the bucket into the image, once the image store has its record. The load ends
/// with the subscription, and the texture with the image.
Subscription LoadAirportBackground(const AirportData& airport, const Ref<Image>& image);

// A locked airport's airlines, each with the aircraft model that its pass would give next. It follows the popup
// pattern of the airline unlock popups: a model set opens it, and its listeners fill it when it starts.

/// The airport, and for each airline that can be unlocked there the model that its pass rewards next.
struct AirportLockedAirlinePreviewPopupModel {
    AirportLockedAirlinePreviewPopupModel(int airportId,
                                          std::vector<std::pair<Ref<paxhaven::Airline>, Ref<AircraftModel>>> pairs);

    Ref<AirportData> Airport;
    std::vector<std::pair<Ref<paxhaven::Airline>, Ref<AircraftModel>>> AirlinesWithAircraftModel;
};

VIEW_MODEL_INTERFACE(IAirportLockedAirlinePreviewPopupAirlineLogo, Ref<Sprite>, AirlineLogo);
VIEW_MODEL_INTERFACE(IAirportLockedAirlinePreviewPopupAircraftModelImage, Ref<Sprite>, AircraftModelImage);

struct AirportLockedAirlinePreviewPopupAirlineAndAircraftViewModel final
    : ViewModel,
      IStableId,
      IAirportLockedAirlinePreviewPopupAirlineLogo,
      IAirportLockedAirlinePreviewPopupAircraftModelImage {
    VIEW_MODEL(AirportLockedAirlinePreviewPopupAirlineAndAircraftViewModel);
    std::string StableId() const override { return Id; }

    std::string Id;
};

class AirportLockedAirlinePreviewPopup final : public UIPopup {
    REFLECTED(AirportLockedAirlinePreviewPopup, UIPopup);

public:
    static ReadOnlyReactiveProperty<Ptr<AirportLockedAirlinePreviewPopupModel>> CurrentModel();
    /// Opens the popup.
    static void SetModel(const Ptr<AirportLockedAirlinePreviewPopupModel>& model);
    /// Works out, for each airline that the airport can unlock, the first aircraft model of its pass past the ranks
    /// that the player's unlocks of it have opened, or its last one; then opens the popup.
    static void SetModelAirportId(int airportId);
    /// Whether the reward is an aircraft model of one of the airport's hauls.
    static bool ContainsHaulType(const RankedRewardConfigDataContainer& reward, const AirportData& airport);

private:
    void OnDestroy() override;
};

class AirportLockedAirlinePreviewPopupListener : public Behaviour {
    REFLECTED(AirportLockedAirlinePreviewPopupListener, Behaviour);

protected:
    void OnStart() override;
    virtual void OnModelReceived(const Ptr<AirportLockedAirlinePreviewPopupModel>& model) = 0;
};

class AirportLockedAirlinePreviewPopupOpener final : public AirportLockedAirlinePreviewPopupListener {
    REFLECTED(AirportLockedAirlinePreviewPopupOpener, AirportLockedAirlinePreviewPopupListener);

    void OnModelReceived(const Ptr<AirportLockedAirlinePreviewPopupModel>& model) override;

    Ref<ScreenElement> _screenElement;
};

class AirportLockedAirlinePreviewPopupInstantiator final : public PopupInstantiator {
    REFLECTED(AirportLockedAirlinePreviewPopupInstantiator, PopupInstantiator);

public:
    Ref<AirportLockedAirlinePreviewPopup> Instance() const;
};

class AirportLockedAirlinePreviewPopupAirportBackground final : public AirportLockedAirlinePreviewPopupListener {
    REFLECTED(AirportLockedAirlinePreviewPopupAirportBackground, AirportLockedAirlinePreviewPopupListener);

    void OnModelReceived(const Ptr<AirportLockedAirlinePreviewPopupModel>& model) override;

    Subscription _load;
};

class AirportLockedAirlinePreviewPopupAirportIcon final : public AirportLockedAirlinePreviewPopupListener {
    REFLECTED(AirportLockedAirlinePreviewPopupAirportIcon, AirportLockedAirlinePreviewPopupListener);

    void OnModelReceived(const Ptr<AirportLockedAirlinePreviewPopupModel>& model) override;
};

/// "BVA - Beauvais".
class AirportLockedAirlinePreviewPopupAirportName final : public AirportLockedAirlinePreviewPopupListener {
    REFLECTED(AirportLockedAirlinePreviewPopupAirportName, AirportLockedAirlinePreviewPopupListener);

    void OnModelReceived(const Ptr<AirportLockedAirlinePreviewPopupModel>& model) override;
};

class AirportLockedAirlinePreviewPopupAirlineAndAircraftAdapter final
    : public SingleViewTypeAdapter<AirportLockedAirlinePreviewPopupAirlineAndAircraftViewModel> {
    REFLECTED(AirportLockedAirlinePreviewPopupAirlineAndAircraftAdapter, SingleViewTypeAdapter);

public:
    static std::vector<AirportLockedAirlinePreviewPopupAirlineAndAircraftViewModel> BuildRows(
        const AirportLockedAirlinePreviewPopupModel& model);
    void Refresh(const AirportLockedAirlinePreviewPopupModel& model);
};

class AirportLockedAirlinePreviewPopupAircrafts final : public AirportLockedAirlinePreviewPopupListener {
    REFLECTED(AirportLockedAirlinePreviewPopupAircrafts, AirportLockedAirlinePreviewPopupListener);

    void OnModelReceived(const Ptr<AirportLockedAirlinePreviewPopupModel>& model) override;

    Ref<AirportLockedAirlinePreviewPopupAirlineAndAircraftAdapter> _adapter;
    /// Shows instead of the list when no airline has a model to give.
    Ref<SceneObject> _emptyState;
};

// The kinds of reward that belong to one airport only, behind the airport's tag on a reward.

/// One kind of reward: its name, its category's icon and its background.
struct AirportTagDetailsItemViewModel final : ViewModel, IText, IAdaptableSpriteDefault, IBackgroundImageUrl {
    VIEW_MODEL(AirportTagDetailsItemViewModel);

    const std::string& Label() const { return Text; }
    const paxhaven::AdaptableSprite& IconAdaptableSprite() const { return AdaptableSprite; }
    const std::string& BackgroundImageURL() const { return BackgroundImageUrl; }
};

namespace AirportTagDetailsItemViewModelFactory {
AirportTagDetailsItemViewModel Create(const RewardUIConfig& config);
}

/// Opens the popup through the model variable that it shares with the popup's opener.
class OpenAirportTagDetailsPopupButton final : public Behaviour {
    REFLECTED(OpenAirportTagDetailsPopupButton, Behaviour);

    void OnStart() override;
    void OnClick() const;

    Ref<GenericPopupModelReactiveVariable> _model;
    Subscription _click;
};

class UIAirportTagDetailPopup final : public GenericPopup {
    REFLECTED(UIAirportTagDetailPopup, GenericPopup);
};

class UIAirportTagDetailPopupInstantiator final : public PopupInstantiator {
    REFLECTED(UIAirportTagDetailPopupInstantiator, PopupInstantiator);

public:
    Ref<UIAirportTagDetailPopup> Instance() const;
};

class AirportTagDetailsItemBinder final : public Behaviour {
    REFLECTED(AirportTagDetailsItemBinder, Behaviour);

public:
    void SetModel(const AirportTagDetailsItemViewModel& model);
};

/// Fills its container with one item for each kind, in the order of the configurations.
class UIAirportTagDetailsContentInstantiator final : public Behaviour {
    REFLECTED(UIAirportTagDetailsContentInstantiator, Behaviour);

    void OnStart() override;

    Ref<Transform> _container;
    Ref<AirportTagDetailsItemBinder> _itemTemplate;
};

}  // namespace paxhaven
