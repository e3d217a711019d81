#pragma once

#include "airlines/unlock/airline_pass_list.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/reactive/models/view_model.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/rewards/reward_popups.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

class AircraftModel;
class AirportData;
class LayoutGroup;
class ModelHolder;
class PlayerAirline;
class ScreenElement;
class ScreenStack;
class UIAircraftRewardDetail;

// Each popup here follows a model: an opener in a screen that stays loaded opens the popup's element when a model
// comes, a PopupInstantiator makes the popup while the element is in the stack, and listeners inside the popup fill
// one part each from the model when the popup starts.

// The airline just unlocked, given extra pass segments or picked as a first purchase's reward

VIEW_MODEL_INTERFACE(IAirlineUnlockedRewardImage, Ref<Sprite>, Image);
VIEW_MODEL_INTERFACE(IAirlineUnlockedRewardImageUrl, std::string, ImageUrl);
VIEW_MODEL_INTERFACE(IAirlineUnlockedRewardUnlocked, bool, AirlineUnlocked);
VIEW_MODEL_INTERFACE(IAirlineUnlockedRewardSegmentText, std::string, Text);
VIEW_MODEL_INTERFACE(IAirlineUnlockedRewardPreviewImageUrl, std::string, PreviewImageUrl);
VIEW_MODEL_INTERFACE(IAirlineUnlockedRewardHeaderImageUrl, std::string, HeaderImageUrl);
VIEW_MODEL_INTERFACE(IAirlineUnlockedRewardParticlesDisplay, bool, ParticlesDisplay);
VIEW_MODEL_INTERFACE(IAirlineUnlockedRewardShut, bool, Shut);

/// One segment of the airline's pass, with its ranks.
struct AirlineUnlockedRewardAirlinePassSegmentViewModel final : ViewModel,
                                                                IStableId,
                                                                IViewType,
                                                                IAirlineUnlockedRewardSegmentText,
                                                                IAirlineUnlockedRewardPreviewImageUrl,
                                                                IAirlineUnlockedRewardHeaderImageUrl,
                                                                IAirlineUnlockedRewardParticlesDisplay,
                                                                IAirlineUnlockedRewardShut {
    VIEW_MODEL(AirlineUnlockedRewardAirlinePassSegmentViewModel);
    std::string StableId() const override { return HeaderImageUrl + Text; }
    std::uint32_t GetViewType() const override { return 0; }
};

struct AirlineUnlockedRewardViewModel final : ViewModel,
                                              IAirlineUnlockedRewardImage,
                                              IAirlineUnlockedRewardImageUrl,
                                              IAirlineUnlockedRewardUnlocked {
    VIEW_MODEL(AirlineUnlockedRewardViewModel);

    std::vector<AirlineUnlockedRewardAirlinePassSegmentViewModel> ViewTypeList;
};

namespace AirlineUnlockedRewardViewModelFactory {

/// Empty, with the player airline manager's error, for an airline that has no data in this airport.
Ptr<AirlineUnlockedRewardViewModel> GetAirlineUnlockedRewardPopupViewModel(const Ref<Airline>& airline);
std::vector<AirlineUnlockedRewardAirlinePassSegmentViewModel> GetAirlineUnlockedRewardSegmentList(
    const PlayerAirline& airline);
AirlineUnlockedRewardAirlinePassSegmentViewModel GetAirlineUnlockedRewardSegment(const PlayerAirline& airline,
                                                                                 int segmentIndex);

}  // namespace AirlineUnlockedRewardViewModelFactory

/// Opens the popup for each airline of the queue, one at a time, and only while no other popup is open.
class AirlineUnlockedRewardPopupOpener final : public Behaviour {
    REFLECTED(AirlineUnlockedRewardPopupOpener, Behaviour);

public:
    /// At once when no popup is open; else once the stack, at the end of a frame in which it lost an entry, has none.
    static Observable<Unit> WhenNoPopupIsOpen(const ScreenStack& stack);

private:
    void OnStart() override;

    Ref<ScreenElement> _screenElement;
};

/// The popup: destroying it takes its airline off the queue, so that the next one may come.
class AirlineUnlockedRewardPopup final : public UIRewardPopup {
    REFLECTED(AirlineUnlockedRewardPopup, UIRewardPopup);

    void OnStart() override;
    void OnDestroy() override;
    void Clear() override {}
};

/// A part of the popup that shows the airline at the head of the queue, taken once.
class AirlineUnlockedRewardListener : public Behaviour {
    REFLECTED(AirlineUnlockedRewardListener, Behaviour);

public:
    /// The head of the queue, or the next one added when it is empty.
    static Observable<Ref<Airline>> ObserveFirstAirline();

protected:
    void OnStart() override;
    virtual void OnModelReceived(const Ref<Airline>& airline) = 0;
};

class AirlineUnlockedRewardPopupImage final : public AirlineUnlockedRewardListener {
    REFLECTED(AirlineUnlockedRewardPopupImage, AirlineUnlockedRewardListener);

    void OnModelReceived(const Ref<Airline>& airline) override;

    Ref<Image> _image;
};

/// The models that the airline flies, one line each.
class AirlineUnlockedRewardAircraftList final : public AirlineUnlockedRewardListener {
    REFLECTED(AirlineUnlockedRewardAircraftList, AirlineUnlockedRewardListener);

    void OnModelReceived(const Ref<Airline>& airline) override;

    Ref<UIAircraftRewardDetail> _aircraftRewardDetailTemplate;
    Ref<Transform> _layoutGroup;
};

/// Puts the airline's view model into the popup's model holder.
class AirlineUnlockedRewardBinder final : public Behaviour {
    REFLECTED(AirlineUnlockedRewardBinder, Behaviour);

    void OnStart() override;

    Ref<ModelHolder> _modelHolder;
    S3AirlinePassImageUrl _s3AirlinePassImageUrl;
};

/// The segments of the view model in its holder, in place as soon as the model is.
class ViewTypeListAdapter final : public SingleViewTypeAdapter<AirlineUnlockedRewardAirlinePassSegmentViewModel> {
    REFLECTED(ViewTypeListAdapter, SingleViewTypeAdapter);

    void OnCreate() override;

    Ref<ModelHolder> _modelHolder;
};

// One airline in one airport: the ranks that its pass's current segment opens, and the models that they give

/// Built for an airport and a player airline; the ranks are those of the player airline's current segment.
class AirlineUnlockPopupModel {
public:
    AirlineUnlockPopupModel(std::string_view airportId, Ptr<paxhaven::PlayerAirline> playerAirline);

    Ref<AirportData> Airport;
    Ptr<paxhaven::PlayerAirline> PlayerAirline;
    int NewRanksMin = 0, NewRanksMax = 0;
    std::vector<Ref<AircraftModel>> Aircrafts;
};

class AirlineUnlockPopup final : public UIPopup {
    REFLECTED(AirlineUnlockPopup, UIPopup);

public:
    static ReadOnlyReactiveProperty<Ptr<AirlineUnlockPopupModel>> CurrentModel();
    /// Opens the popup.
    static void SetModel(const Ptr<AirlineUnlockPopupModel>& model);

private:
    void OnDestroy() override;
};

class AirlineUnlockPopupListener : public Behaviour {
    REFLECTED(AirlineUnlockPopupListener, Behaviour);

protected:
    void OnStart() override;
    virtual void OnModelReceived(const Ptr<AirlineUnlockPopupModel>& model) = 0;
};

/// Also tells, when an airline is unlocked in a further airport, which ranks of its pass that opens.
class AirlineUnlockPopupOpener final : public AirlineUnlockPopupListener {
    REFLECTED(AirlineUnlockPopupOpener, AirlineUnlockPopupListener);

    void OnStart() override;
    void OnModelReceived(const Ptr<AirlineUnlockPopupModel>& model) override;

    Ref<ScreenElement> _screenElement;
};

class AirlineUnlockPopupAirlineImage final : public AirlineUnlockPopupListener {
    REFLECTED(AirlineUnlockPopupAirlineImage, AirlineUnlockPopupListener);

    void OnModelReceived(const Ptr<AirlineUnlockPopupModel>& model) override;

    Ref<Image> _image;
};

class AirlineUnlockPopupAvailableText final : public AirlineUnlockPopupListener {
    REFLECTED(AirlineUnlockPopupAvailableText, AirlineUnlockPopupListener);

    void OnModelReceived(const Ptr<AirlineUnlockPopupModel>& model) override;

    Ref<Text> _text;
};

class AirlineUnlockPopupRanksText final : public AirlineUnlockPopupListener {
    REFLECTED(AirlineUnlockPopupRanksText, AirlineUnlockPopupListener);

    void OnModelReceived(const Ptr<AirlineUnlockPopupModel>& model) override;

    Ref<Text> _text;
};

VIEW_MODEL_INTERFACE(IAirlineUnlockPopupAircraftName, std::string, AircraftName);
VIEW_MODEL_INTERFACE(IAirlineUnlockPopupAircraftImage, Ref<Sprite>, AircraftImage);
VIEW_MODEL_INTERFACE(IAirlineUnlockPopupHaulTypeName, std::string, HaulTypeName);
VIEW_MODEL_INTERFACE(IAirlineUnlockPopupHaulTypeIcon, Ref<Sprite>, HaulTypeIcon);

struct AirlineUnlockPopupAircraftViewModel final : ViewModel,
                                                   IStableId,
                                                   IAirlineUnlockPopupAircraftName,
                                                   IAirlineUnlockPopupAircraftImage,
                                                   IAirlineUnlockPopupHaulTypeName,
                                                   IAirlineUnlockPopupHaulTypeIcon {
    VIEW_MODEL(AirlineUnlockPopupAircraftViewModel);
    std::string StableId() const override { return AircraftName; }
};

class AirlineUnlockPopupAircraftAdapter final : public SingleViewTypeAdapter<AirlineUnlockPopupAircraftViewModel> {
    REFLECTED(AirlineUnlockPopupAircraftAdapter, SingleViewTypeAdapter);

public:
    static std::vector<AirlineUnlockPopupAircraftViewModel> BuildRows(const AirlineUnlockPopupModel& model);
    void Refresh(const AirlineUnlockPopupModel& model);
};

class AirlineUnlockPopupAircrafts final : public AirlineUnlockPopupListener {
    REFLECTED(AirlineUnlockPopupAircrafts, AirlineUnlockPopupListener);

    void OnModelReceived(const Ptr<AirlineUnlockPopupModel>& model) override;

    Ref<AirlineUnlockPopupAircraftAdapter> _adapter;
};

}  // namespace paxhaven
