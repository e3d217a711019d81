#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/config/passengers/pax_satisfaction_config.h"
#include "app/startup/game_ready_behaviour.h"
#include "engine/reactive/reactive_collection.h"
#include "engine/reactive/reactive_property.h"
#include "simulation/passengers/pax_satisfaction.h"
#include "ui/framework/lists/adapters/typed_adapter.h"
#include "ui/framework/navigation/base_button.h"

namespace paxhaven {

class EnginePassenger;
class FocusableSceneObject;
class Image;
class Passenger;
class PXHReactiveViewHolder;
class Text;

/// The debug panel's lists of the airport's passengers: the departing ones, and what each one thought. Their rows
/// select their passenger in the scene, and the selected passenger's row stands out.
namespace passenger_views {

/// The passenger that the selected object shows, if it shows one.
Ref<Passenger> SelectedPassenger(const Ref<FocusableSceneObject>& selected);
/// "Passenger index={0}".
std::string PassengerText(int uniqueId);
/// Null when the passenger is gone or waits in its pool.
const Ptr<EnginePassenger>* TwinOf(const Ref<Passenger>& passenger);
/// The first passenger of the scene with that id.
Ref<Passenger> FindScenePassenger(int uniqueId);
/// The holder above a row's component, which gives the row its item.
Ref<PXHReactiveViewHolder> RowHolder(const Behaviour& row);
/// The row's image is yellow exactly while the selected passenger has the row's id, and black otherwise.
void FollowHighlight(const Behaviour& row, const ReactiveProperty<int>& uniqueId, const Ref<Image>& image);

/// What orders two departing passengers: their flights' take-off, then who came first.
struct SortKey {
    std::string FlightId;
    std::int64_t TakeOff = 0;
    int UniqueId = 0;
};
/// Earlier flights first, flights taking off together by their ids; on one flight, the smaller unique id first.
bool ComparePassengers(const SortKey& a, const SortKey& b);

}  // namespace passenger_views

/// A change of the scene's passengers, as the departing list reads it.
struct PassengerListChange {
    NESTED_ENUM(Operation, Add, Remove, Clear, Update);
    Operation Kind = Operation::Update;
    Ref<Passenger> Passenger;
};

/// The departing passengers of the airport, by their flights' take-off.
class PaxListListenerDebug final : public GameReadyBehaviour {
    REFLECTED(PaxListListenerDebug, GameReadyBehaviour);

public:
    static const ReactiveCollection<Ref<Passenger>>& Passengers();

    /// Keeps Clear, and a change of a passenger who is there, has a twin, and leaves by air.
    static bool WhereOnBoardingPax(const PassengerListChange& change);
    /// Whether the list changed: the removal of one who is not on it changes nothing.
    bool RefreshSortedList(const PassengerListChange& change);
    /// Drops the passengers that are gone or have no twin any more, and sorts the rest.
    void PrepareList();
    /// The list shown becomes the sorted one.
    void RefreshReactiveCollection() const;

private:
    void OnGameReady() override;
    void Update() override;
    void Apply(const PassengerListChange& change);

    std::vector<Ref<Passenger>> _sortedPassengerList;
    bool _dirty = false;
};

/// What one passenger thought, and when it came to mind.
struct PaxSatisfactionEventInfo {
    Ref<paxhaven::Passenger> Passenger;
    PAXSatisfactionEvent Event;
    PaxThoughtState ThoughtState{};
    std::optional<PaxThoughtTarget> ThoughtTarget;
};

class PaxSatisfactionEventDebugInfo {
public:
    explicit PaxSatisfactionEventDebugInfo(PaxSatisfactionEventInfo info);

    const PaxSatisfactionEventInfo& Info() const { return _info; }
    int PassengerUniqueId() const { return _passengerUniqueId; }
    std::string PassengerText() const { return passenger_views::PassengerText(_passengerUniqueId); }
    /// The name of the event's kind, such as SpeedResult.
    std::string EventTypeText() const;
    /// "Value={0}".
    std::string EventValueText() const;

private:
    PaxSatisfactionEventInfo _info;
    int _passengerUniqueId = -1;
};

/// Every thought of the passengers, or of the selected one, in the order they came.
class PaxSatisfactionEventListenerDebug final : public GameReadyBehaviour {
    REFLECTED(PaxSatisfactionEventListenerDebug, GameReadyBehaviour);

public:
    static const ReactiveCollection<Ptr<PaxSatisfactionEventDebugInfo>>& EventInfos();
    static void Clear();

    /// Listens to every passenger of the scene.
    void SetAll();
    /// Listens to that one only; null listens to nobody and empties the log.
    void SetObservePassengerThought(const Ref<Passenger>& passenger);
    static Observable<PaxSatisfactionEventInfo> ObservePassengerThoughts();
    static Observable<PaxSatisfactionEventInfo> SelectPassengerThought(const Ref<Passenger>& passenger);
    /// Only for a passenger that is there and has a twin.
    static void AddDebugInfo(const PaxSatisfactionEventInfo& info);

private:
    void OnGameReady() override;

    Subscription _disposable;
};

/// Shows a static list of the panel with one row template.
template <class T>
class StaticListDebugAdapter : public Adapter {
public:
    int Count() const override { return Collection().Count(); }
    std::uint32_t GetItemViewType(int) const override { return _viewHolder->GetViewType(); }
    std::vector<std::uint32_t> GetItemViewTypes() const override { return {_viewHolder->GetViewType()}; }
    Ref<ViewHolder> GetTemplateForType(std::uint32_t) const override { return _viewHolder; }
    Ref<ViewHolder> OnCreateViewHolder(SceneNode parent, std::uint32_t viewType) override {
        const Ref<ViewHolder> holder = Adapter::OnCreateViewHolder(parent, viewType);
        holder->SetViewType(viewType);
        return holder;
    }
    AnyModel GetItemAt(int position) const override { return ToAnyModel(Collection()[position]); }
    void OnBindViewHolder(ViewHolder& holder, int position) override { holder.Bind(GetItemAt(position)); }

protected:
    virtual const ReactiveCollection<T>& Collection() const = 0;
    void OnStart() override {
        Adapter::OnStart();
        AttachToAdapter(Collection(), this).AddTo(this);
    }

    Ref<ViewHolder> _viewHolder;
};

class PaxListDebugAdapter final : public StaticListDebugAdapter<Ref<Passenger>> {
    REFLECTED(PaxListDebugAdapter, Adapter);

    const ReactiveCollection<Ref<Passenger>>& Collection() const override { return PaxListListenerDebug::Passengers(); }
    /// Scrolls to the passenger that is selected.
    void OnStart() override;
};

class PaxSatisfactionEventDebugAdapter final : public StaticListDebugAdapter<Ptr<PaxSatisfactionEventDebugInfo>> {
    REFLECTED(PaxSatisfactionEventDebugAdapter, Adapter);

    const ReactiveCollection<Ptr<PaxSatisfactionEventDebugInfo>>& Collection() const override {
        return PaxSatisfactionEventListenerDebug::EventInfos();
    }
};

/// A departing passenger: its unique id, its flight and its airline. Yellow-edged while it is selected.
class PaxListItemDebugView final : public Behaviour {
    REFLECTED(PaxListItemDebugView, Behaviour);

public:
    static constexpr Color Highlighted{1, 0.92156863F, 0.015686275F, 1};
    static constexpr Color Plain{0, 0, 0, 1};

private:
    void OnCreate() override;
    void Refresh(const Ref<Passenger>& passenger);

    Ref<Text> _passengerUniqueIdText, _passengerFlight, _passengerCompanyFlight;
    Ref<Image> _outline;
    ReactiveProperty<int> _passengerUniqueId{-1};
};

/// One thought: who, what, its value, and the icons of its bubble.
class PaxSatisfactionEventDebugView final : public Behaviour {
    REFLECTED(PaxSatisfactionEventDebugView, Behaviour);

    void OnCreate() override;
    void Refresh(const PaxSatisfactionEventDebugInfo& info);

    Ref<Text> _passengerNameText, _eventTypeText, _valueText;
    Ref<Image> _backgroundImage, _iconStateImage, _iconActionImage;
    Ref<PaxSatisfactionConfig> _config;
};

class SelectPaxItemDebugButton final : public BaseButton {
    REFLECTED(SelectPaxItemDebugButton, BaseButton);

    void OnCreate() override;
    void OnClick() override;

    Ref<Passenger> _passenger;
};

class PaxSatisfactionClearEventButtonDebug final : public BaseButton {
    REFLECTED(PaxSatisfactionClearEventButtonDebug, BaseButton);
    void OnClick() override { PaxSatisfactionEventListenerDebug::Clear(); }
};

/// "All " and its text with nothing selected; with a passenger, its airline and its flight.
class PaxSatisfactionDebugFlightIdTitle final : public Behaviour {
    REFLECTED(PaxSatisfactionDebugFlightIdTitle, Behaviour);

public:
    static std::string TitleFor(const std::string& text, const Ref<Passenger>& passenger);

private:
    void OnCreate() override;

    Ref<Text> _title;
    std::string _text;
};

/// The selected passenger's index; it keeps its text while no passenger is selected.
class PaxSatisfactionDebugPassengerIdTitle final : public Behaviour {
    REFLECTED(PaxSatisfactionDebugPassengerIdTitle, Behaviour);

public:
    static std::string TitleFor(const std::string& text, int passengerIndex);

private:
    void OnCreate() override;

    Ref<Text> _title;
    std::string _text;
};

/// Shows its footer exactly while a passenger is selected.
class ShowDebugPaxFooter final : public Behaviour {
    REFLECTED(ShowDebugPaxFooter, Behaviour);

    void OnCreate() override;

    Ref<SceneObject> _debugFooter;
};

}  // namespace paxhaven
