#pragma once

#include "airlines/hangar/hangar_selection.h"
#include "airlines/hangar/screens/hangar_view_models.h"
#include "app/config/airlines/airline.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/reactive/models/view_model.h"
#include "foundation/reactive/variables/selected_item.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/framework/lists/list_item.h"
#include "ui/widgets/view_model_interfaces.h"
#include "ui/widgets/views.h"

namespace paxhaven {

class AircraftModel;
class Image;
class Livery;
class ModelHolder;
class PaxOverviewWindowConfig;
class PaxServiceConfig;
class ScreenElement;
class Service;
class ShopOffer;
class Sprite;
class Text;
class TimeSlotIcon;
class FavouriteBuildable;
class UIAircraftServiceItem;
class UIPaxNeedItem;

// What the profile's tabs read of an airline, gathered when a tab shows it.

class AircraftAirlineProfileModelData {
public:
    AircraftAirlineProfileModelData(const Ref<Airline>& airline, const Ref<AircraftModel>& model,
                                    const Ref<Livery>& livery);

    std::string Id() const;
    std::string AircraftName() const;
    Ref<Sprite> HaulTypeIcon() const;
    std::string Passengers() const;
    std::string LiveryName() const;
    std::string LiveryButtonUrl() const;
    Ref<Sprite> LiverySprite3D() const;
    bool AircraftUnlocked() const;
    double GetPAXCharges() const;
    double GetAircraftCharges() const;

    int UnlockRank = 0;

private:
    Ref<Airline> _airline;
    Ref<AircraftModel> _model;
    Ref<Livery> _livery;
};

/// The three most likely slot times, the most likely first; ties keep their order.
std::vector<SlotTime> ProfileSlotTimes(const Airline& airline);
/// The services of its unlock values that the current airport offers.
std::vector<Ref<Service>> ProfileContractServices(const Airline& airline);
std::vector<Ref<PaxServiceConfig>> ProfilePaxNeeds(const Airline& airline);

class AirlineLockedProfileModelData {
public:
    static constexpr int SlotTimeDisplayAmount = 3;

    explicit AirlineLockedProfileModelData(const Ref<Airline>& airline);

    std::string Id;
    HaulTypeFlags HaulType{};
    std::vector<SlotTime> SlotTimeProbabilities;
    std::vector<Ref<Service>> ContractServices;
    std::vector<Ref<PaxServiceConfig>> PAXNeeds;
    Ptr<ShopOffer> Offer;
    std::string AirlineProfileUrl, AirlineDescription;
};

class AirlineUnlockedProfileModelData {
public:
    explicit AirlineUnlockedProfileModelData(const Ref<Airline>& airline);

    std::string Id;
    HaulTypeFlags HaulType{};
    Ref<AirlinePaxSatisfaction> PAXSatisfaction;
    std::vector<SlotTime> SlotTimeProbabilities;
    std::string MinimumRequiredRanking;
    int OnGoingContracts = 0;
    std::vector<Ref<Sprite>> FavoriteBuildableSpriteList;
    std::vector<Ref<Service>> ContractServices;
    std::vector<Ref<PaxServiceConfig>> PAXNeeds;
    AirlineContractTypeProbability ContractType;
    float PAXBoardingRate = 0, PAXRanking = -1, PAXSpend = 0;

private:
    void SetPAXData(const Airline& airline);
};

// The records that the views read.

VIEW_MODEL_INTERFACE(ILiveryName, std::string, LiveryName);
VIEW_MODEL_INTERFACE(ILiveryBanner, std::string, LiveryBannerUrl);
struct IAirlineCharges {
    double AircraftCharges = 0, PAXCharges = 0;
    bool operator==(const IAirlineCharges&) const = default;
};
VIEW_MODEL_INTERFACE(ILiveryClickButton, Function<bool()>, ClickAction);
VIEW_MODEL_INTERFACE(IAirlinePassRewardLevel, int, AirlinePassRewardLevel);
VIEW_MODEL_INTERFACE(IAirlineDescription, std::string, AirlineDescription);
VIEW_MODEL_INTERFACE(IServices, std::vector<Ref<Service>>, Services);
VIEW_MODEL_INTERFACE(ISlotTime, std::vector<SlotTime>, SlotTime);
VIEW_MODEL_INTERFACE(IPAXNeed, std::vector<Ref<PaxServiceConfig>>, PAXNeeds);
VIEW_MODEL_INTERFACE(IAirlineImageUrl, std::string, ImageUrl);
VIEW_MODEL_INTERFACE(IFavouriteBuildable, std::vector<Ref<Sprite>>, FavouriteBuildableList);
/// The most likely kind of contract, and how likely it is.
struct IContractType {
    paxhaven::ContractType ContractType{};
    float Probability = 0;
    bool operator==(const IContractType&) const = default;
};
struct IPAXPoints {
    int ServicePoints = 0, TerminalPoints = 0;
    bool operator==(const IPAXPoints&) const = default;
};
VIEW_MODEL_INTERFACE(IPAXRanking, float, PAXRanking);
VIEW_MODEL_INTERFACE(IPAXBoardingRate, float, PAXBoardingRate);
VIEW_MODEL_INTERFACE(IPAXSpend, int, PAXSpend);
VIEW_MODEL_INTERFACE(IAirlineRequiredRanking, std::string, MinimumRequiredRanking);
VIEW_MODEL_INTERFACE(IContractOnGoing, int, ContractOnGoing);

struct AirlineAircraftViewModel final : ViewModel,
                                        IStableId,
                                        IViewType,
                                        IAircraftName,
                                        IHaulTypeIcon,
                                        IAircraftIcon,
                                        IAircraftPAX,
                                        ILiveryName,
                                        ILiveryBanner,
                                        IAirlineCharges,
                                        IAircraftUnlocked,
                                        ILiveryClickButton,
                                        IAirlinePassRewardLevel {
    VIEW_MODEL(AirlineAircraftViewModel);
    std::string StableId() const override { return Id; }
    std::uint32_t GetViewType() const override { return 0; }

    std::string Id;
};

struct AirlineOverviewLockedViewModel final : ViewModel,
                                              IStableId,
                                              IViewType,
                                              IAirlineHaulType,
                                              IAirlineDescription,
                                              IServices,
                                              ISlotTime,
                                              IPAXNeed,
                                              IAirlineImageUrl,
                                              IShopOffer {
    VIEW_MODEL(AirlineOverviewLockedViewModel);
    std::string StableId() const override { return Id; }
    std::uint32_t GetViewType() const override { return 1; }

    std::string Id;
};

struct AirlineOverviewUnlockedViewModel final : ViewModel,
                                                IStableId,
                                                IViewType,
                                                IAirlineHaulType,
                                                IServices,
                                                ISlotTime,
                                                IPAXNeed,
                                                IFavouriteBuildable,
                                                IContractType,
                                                IPAXPoints,
                                                IPAXRanking,
                                                IPAXBoardingRate,
                                                IPAXSpend,
                                                IAirlineRequiredRanking,
                                                IContractOnGoing {
    VIEW_MODEL(AirlineOverviewUnlockedViewModel);
    std::string StableId() const override { return Id; }
    std::uint32_t GetViewType() const override { return 2; }

    std::string Id;
};

namespace AirlineViewModelFactory {

AirlineAircraftViewModel GetAircraftAirlineProfile(const AircraftAirlineProfileModelData& data,
                                                   const Ref<ScreenElement>& liveryAircraftScreen);
AirlineOverviewLockedViewModel GetOverviewLockedAirline(const AirlineLockedProfileModelData& data);
AirlineOverviewUnlockedViewModel GetOverviewUnlockedAirline(const AirlineUnlockedProfileModelData& data);

}  // namespace AirlineViewModelFactory

// The binders, which rebuild their record whenever the selection changes, while they are enabled.

class OverviewLockedTabBinder final : public Behaviour {
    REFLECTED(OverviewLockedTabBinder, Behaviour);

    void OnCreate() override;
    void OnEnable() override;

    Ref<SelectedItem<Ref<Airline>>> _selectedAirline;
    Ref<ModelHolder> _modelHolder;
};

class OverviewUnlockedTabBinder final : public Behaviour {
    REFLECTED(OverviewUnlockedTabBinder, Behaviour);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<SelectedItem<Ref<Airline>>> _selectedAirline;
    Ref<class AircraftListAdapter> _aircraftListAdapter;
    Ref<ModelHolder> _modelHolder;
};

class AircraftTabBinder final : public Behaviour {
    REFLECTED(AircraftTabBinder, Behaviour);

    void OnCreate() override;
    void OnEnable() override;

    Ref<ScreenElement> _liveryAircraftScreenElement;
    Ref<SelectedItem<Ref<Airline>>> _selectedAirline;
    Ref<SelectedAircraft> _selectedAircraft;
    Ref<ModelHolder> _modelHolder;
};

/// What each service asks of the selected aircraft at the airline's relationship.
class AircraftServiceBinder final : public Behaviour {
    REFLECTED(AircraftServiceBinder, Behaviour);

    void OnEnable() override;
    void ListServices();
    void Show(const Ref<Airline>& airline, const Ref<AircraftModel>& model);

    Ref<SelectedItem<Ref<Airline>>> _selectedAirline;
    Ref<SelectedAircraft> _selectedAircraft;
    Ref<UIAircraftServiceItem> _aircraftServiceTemplate;
    std::vector<Ref<UIAircraftServiceItem>> _aircraftServiceList;
    std::vector<Ref<Service>> _serviceList;
};

/// The airline's aircraft on its overview, those that it flies for the player first.
class AircraftListAdapter final : public SingleViewTypeAdapter<AircraftViewModel> {
    REFLECTED(AircraftListAdapter, SingleViewTypeAdapter);

public:
    bool HasStableIds() const override { return true; }
    /// The rows of an airline: its models in the order of their probabilities, the unlocked ones first.
    static std::vector<AircraftViewModel> Rows(const Airline& airline);

private:
    void OnEnable() override;

    Ref<SelectedItem<Ref<Airline>>> _selectedAirline;
};

/// The buttons that choose the aircraft of the tab: one for each model that the airline flies.
class AircraftProfileFilter final : public Behaviour {
    REFLECTED(AircraftProfileFilter, Behaviour);

    void OnEnable() override;
    void Rebuild(const Ref<Airline>& airline);
    void Select(const Ref<AircraftModel>& model);

    Ref<SelectedItem<Ref<Airline>>> _selectedAirline;
    Ref<SelectedAircraft> _selectedAircraft;
    Ref<SceneObject> _buttonTemplate;
    std::vector<Ref<SceneObject>> _buttons;
};

// The views of the records.

/// The text shown for a contract type and its probability.
std::string ContractTypeText(ContractType type, float probability);
/// Whether the i-th score object of a row of points shows: one per hundred points.
inline bool IsPointShown(int index, int points) {
    return index < points / 100;
}
/// Points of a passenger's satisfaction on the score rows' scale, where the whole of it is a thousand: a row shows a
/// score object for each tenth. The airline's profile gives them out of its terminal and services points together.
int PointsOnScoreScale(int points, const AirlinePaxSatisfaction& satisfaction);
int PointsOnScoreScale(int points, int wholePoints);
/// The share of a passenger's satisfaction that points on the score rows' scale are, in percent.
std::string ScoreScaleShareText(int points);

class PAXRanking final : public InterfaceView<IPAXRanking> {
    REFLECTED(PAXRanking, Behaviour);

    void Show(const IPAXRanking& model) override;

    Ref<PaxOverviewWindowConfig> _paxOverviewWindow;
    Ref<Image> _rankingImage;
    Ref<Text> _rankingText;
    Ref<Sprite> _satisfactionGoodHeader, _satisfactionNeutralHeader, _satisfactionBadHeader;
};

class PAXServicePointsView final : public InterfaceView<IPAXPoints> {
    REFLECTED(PAXServicePointsView, Behaviour);
    void Show(const IPAXPoints& model) override;
    std::vector<Ref<SceneObject>> _scoreImage;
};

class PAXTerminalPointsView final : public InterfaceView<IPAXPoints> {
    REFLECTED(PAXTerminalPointsView, Behaviour);
    void Show(const IPAXPoints& model) override;
    std::vector<Ref<SceneObject>> _scoreImage;
};

class SlotTimeView final : public InterfaceView<ISlotTime> {
    REFLECTED(SlotTimeView, Behaviour);
    void Show(const ISlotTime& model) override;
    Ref<TimeSlotIcon> _timeSlotTemplate;
    std::vector<Ref<TimeSlotIcon>> _timeSlotItemList;
};

class BuildableFavouriteListView final : public InterfaceView<IFavouriteBuildable> {
    REFLECTED(BuildableFavouriteListView, Behaviour);
    void Show(const IFavouriteBuildable& model) override;
    Ref<FavouriteBuildable> _favouriteBuildable;
    std::vector<Ref<FavouriteBuildable>> _favouriteBuildableItemList;
};

class ServiceView final : public InterfaceView<IServices> {
    REFLECTED(ServiceView, Behaviour);
    void Show(const IServices& model) override;
    Ref<UIAircraftServiceItem> _contractServiceTemplate;
    std::vector<Ref<UIAircraftServiceItem>> _serviceItemList;
};

class PAXNeedView final : public InterfaceView<IPAXNeed> {
    REFLECTED(PAXNeedView, Behaviour);
    void Show(const IPAXNeed& model) override;
    Ref<UIPaxNeedItem> _paxNeedTemplate;
    std::vector<Ref<UIPaxNeedItem>> _paxNeedItemList;
};

/// The airline's picture from its address, faded in; the profile's default picture when it has none.
class AirlineImageUrlView final : public InterfaceView<IAirlineImageUrl> {
    REFLECTED(AirlineImageUrlView, Behaviour);

    void OnCreate() override;
    void OnDisable() override { _load.Dispose(); }
    void Show(const IAirlineImageUrl& model) override;

    Ref<Image> _image;
    Subscription _load;
};

/// Shows the instant-unlock button only when the shop offers the airline.
class PurchasableBundleButtonVisibilityView final : public InterfaceView<IShopOffer> {
    REFLECTED(PurchasableBundleButtonVisibilityView, Behaviour);

    void Show(const IShopOffer& model) override;

    Ref<SceneObject> _instantUnlockButton;
};

/// How long the shop's offer of the airline still lasts; hidden when it has no end.
class PurchasableBundleDurationView final : public InterfaceView<IShopOffer> {
    REFLECTED(PurchasableBundleDurationView, Behaviour);

public:
    static std::string DurationText(std::int64_t seconds);

private:
    void OnCreate() override;
    void Show(const IShopOffer& model) override;

    Ref<Text> _text;
};

/// The livery's name, or the rank of the pass at which the aircraft comes.
class AircraftPassRewardUnlockLevelView final : public Behaviour {
    REFLECTED(AircraftPassRewardUnlockLevelView, Behaviour);

    void OnCreate() override;
    void OnEnable() override;

    Ref<Text> _text;
    Color _lockedColor{1, 1, 1, 0.5F}, _unlockedColor{1, 1, 1, 1};
};

}  // namespace paxhaven
