/*
 * Declares two matching popups that preview an airport's airlines and aircraft models, one for a
 * locked airport and one for an airport in play, along with the card buttons that lead to them.
 * The airport travels in a model given to the popup's static SetModel; listeners take it from
 * CurrentModel, and the outer adapter turns it into rows. One of those rows holds the airlines,
 * which a small behaviour passes on to an inner list adapter. Rows and templates meet through
 * plain numbers: what GetViewType returns has to agree with the ViewType enum of the list that
 * shows the row.
 */
#pragma once

#include "engine/core/math.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/reactive/models/view_model.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/shell/ui_screen.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

class Airline;
class AirportData;
class RemoteConfigAirportPreviewData;
class ScreenElement;
class SelectedAirport;
class Sprite;
class Text;
// A forward declaration is enough here because vectors of these structs appear only as const
// references in function declarations. A file that builds such a vector or looks into its elements
// has to include the full definition.
struct AirlineObjectiveRow;
struct AircraftItemSave;

// What a hub card's airline button shows of its airport: a locked airport's airline and aircraft-model pairs, its
// screenshots and its airlines; or, for an airport in play, how many of those pairs the player has and where each
// airline stands. Each popup follows one process-wide model: an opener outside it opens its element when a model
// comes, a PopupInstantiator makes the popup while the element is in the stack, and clearing the model closes it.

/// The airport of the locked popup.
class PlanetHubAirlinesPreviewLockedPopupModel {
public:
    explicit PlanetHubAirlinesPreviewLockedPopupModel(Ref<AirportData> airport) : Airport(std::move(airport)) {}

    // Const, so a model keeps its airport for life; to show another airport, pass a new model to
    // SetModel.
    const Ref<AirportData> Airport;
};

/// The airport of the unlocked popup.
class PlanetHubAirlinesPreviewUnlockedPopupModel {
public:
    explicit PlanetHubAirlinesPreviewUnlockedPopupModel(Ref<AirportData> airport) : Airport(std::move(airport)) {}

    const Ref<AirportData> Airport;
};

// The view models. Counts are decimal text; the aircraft models' event flags are always false.

VIEW_MODEL_INTERFACE(ILockedPopupAircraftModelsCount, std::string, AircraftModelsCount);
VIEW_MODEL_INTERFACE(ILockedPopupAircraftModelsSHAmount, std::string, SHAmount);
VIEW_MODEL_INTERFACE(ILockedPopupAircraftModelsMHAmount, std::string, MHAmount);
VIEW_MODEL_INTERFACE(ILockedPopupAircraftModelsLHAmount, std::string, LHAmount);
VIEW_MODEL_INTERFACE(ILockedPopupAircraftModelsSHEventSprite, bool, SHEventSprite);
VIEW_MODEL_INTERFACE(ILockedPopupAircraftModelsMHEventSprite, bool, MHEventSprite);
VIEW_MODEL_INTERFACE(ILockedPopupAircraftModelsLHEventSprite, bool, LHEventSprite);
VIEW_MODEL_INTERFACE(ILockedPopupImageUrl, std::string, ImageUrl);
VIEW_MODEL_INTERFACE(ILockedPopupAirlinesCount, std::string, AirlinesCount);
VIEW_MODEL_INTERFACE(ILockedPopupAirlinesAirlineSprite, Ref<Sprite>, AirlineSprite);
VIEW_MODEL_INTERFACE(ILockedPopupAirlinesAirlineHasEvent, bool, AirlineHasEvent);

// The members repeat the names of the locked set, but these are separate types: a view written
// against a locked interface does not accept an unlocked view model.
VIEW_MODEL_INTERFACE(IUnlockedPopupAircraftModelsCount, std::string, AircraftModelsCount);
VIEW_MODEL_INTERFACE(IUnlockedPopupAircraftModelsSHAmount, std::string, SHAmount);
VIEW_MODEL_INTERFACE(IUnlockedPopupAircraftModelsMHAmount, std::string, MHAmount);
VIEW_MODEL_INTERFACE(IUnlockedPopupAircraftModelsLHAmount, std::string, LHAmount);
VIEW_MODEL_INTERFACE(IUnlockedPopupAircraftModelsSHEventSprite, bool, SHEventSprite);
VIEW_MODEL_INTERFACE(IUnlockedPopupAircraftModelsMHEventSprite, bool, MHEventSprite);
VIEW_MODEL_INTERFACE(IUnlockedPopupAircraftModelsLHEventSprite, bool, LHEventSprite);
VIEW_MODEL_INTERFACE(IUnlockedPopupAirlinesCount, std::string, AirlinesCount);
VIEW_MODEL_INTERFACE(IUnlockedPopupAirlinesAirlineSprite, Ref<Sprite>, AirlineSprite);
VIEW_MODEL_INTERFACE(IUnlockedPopupAirlinesAirlineHasEvent, bool, AirlineHasEvent);
VIEW_MODEL_INTERFACE(IUnlockedPopupAirlinesAirlineColor, Color, AirlineColor);
// Among the airline view models, only the one for an unlocked airline implements this, so a view
// that reads the relationship belongs on the template for view type 3.
VIEW_MODEL_INTERFACE(IUnlockedPopupAirlinesAirlineRelationship, std::string, AirlineRelationship);

struct LockedPopupAircraftModelsViewModel final : ViewModel,
                                                  IViewType,
                                                  ILockedPopupAircraftModelsCount,
                                                  ILockedPopupAircraftModelsSHAmount,
                                                  ILockedPopupAircraftModelsMHAmount,
                                                  ILockedPopupAircraftModelsLHAmount,
                                                  ILockedPopupAircraftModelsSHEventSprite,
                                                  ILockedPopupAircraftModelsMHEventSprite,
                                                  ILockedPopupAircraftModelsLHEventSprite {
    VIEW_MODEL(LockedPopupAircraftModelsViewModel);
    // Equals AircraftModels in the locked adapter's ViewType, which is declared further down. The
    // compiler does not check the match, so change both together.
    std::uint32_t GetViewType() const override { return 0; }
};

struct LockedPopupImageViewModel final : ViewModel, IViewType, ILockedPopupImageUrl {
    VIEW_MODEL(LockedPopupImageViewModel);
    std::uint32_t GetViewType() const override { return 1; }
};

// Has no IViewType, unlike the rows of the outer list: the inner locked list is a
// SingleViewTypeAdapter, where all items share one view.
struct LockedPopupAirlinesAirlineViewModel final : ViewModel,
                                                   ILockedPopupAirlinesAirlineSprite,
                                                   ILockedPopupAirlinesAirlineHasEvent {
    VIEW_MODEL(LockedPopupAirlinesAirlineViewModel);
};

// Held by value, which works because the locked popup has a single, final airline class; the
// unlocked list below has to use pointers.
VIEW_MODEL_INTERFACE(ILockedPopupAirlines, std::vector<LockedPopupAirlinesAirlineViewModel>, Airlines);

struct LockedPopupAirlinesViewModel final : ViewModel, IViewType, ILockedPopupAirlinesCount, ILockedPopupAirlines {
    VIEW_MODEL(LockedPopupAirlinesViewModel);
    // Equals Airlines in the locked adapter's ViewType. The unlocked popup has no image row, so
    // its airlines row returns 1 instead.
    std::uint32_t GetViewType() const override { return 2; }
};

struct UnlockedPopupAircraftModelsViewModel final : ViewModel,
                                                    IViewType,
                                                    IUnlockedPopupAircraftModelsCount,
                                                    IUnlockedPopupAircraftModelsSHAmount,
                                                    IUnlockedPopupAircraftModelsMHAmount,
                                                    IUnlockedPopupAircraftModelsLHAmount,
                                                    IUnlockedPopupAircraftModelsSHEventSprite,
                                                    IUnlockedPopupAircraftModelsMHEventSprite,
                                                    IUnlockedPopupAircraftModelsLHEventSprite {
    VIEW_MODEL(UnlockedPopupAircraftModelsViewModel);
    // The same number as the locked aircraft models row, but read against the unlocked adapter's
    // own ViewType.
    std::uint32_t GetViewType() const override { return 0; }
};

/// One airline of the unlocked popup; its class says where the airline stands.
struct UnlockedPopupAirlinesAirlineViewModel : ViewModel,
                                               IViewType,
                                               IUnlockedPopupAirlinesAirlineSprite,
                                               IUnlockedPopupAirlinesAirlineHasEvent,
                                               IUnlockedPopupAirlinesAirlineColor {
    VIEW_MODEL(UnlockedPopupAirlinesAirlineViewModel);
    // The default is 0, Locked in the airlines adapter's ViewType. A new subclass that forgets to
    // override this would be shown as a plain locked airline.
    std::uint32_t GetViewType() const override { return 0; }
};

// Takes view type 0 from the base class, so changing the default there changes this class too.
struct UnlockedPopupAirlinesAirlineLockedViewModel final : UnlockedPopupAirlinesAirlineViewModel {
    VIEW_MODEL(UnlockedPopupAirlinesAirlineLockedViewModel);
};

// Differs from the plain locked class in nothing but its view type, 1, which selects the
// LockedEvent template.
struct UnlockedPopupAirlinesAirlineLockedEventViewModel final : UnlockedPopupAirlinesAirlineViewModel {
    VIEW_MODEL(UnlockedPopupAirlinesAirlineLockedEventViewModel);
    std::uint32_t GetViewType() const override { return 1; }
};

struct UnlockedPopupAirlinesAirlineReadyViewModel final : UnlockedPopupAirlinesAirlineViewModel {
    VIEW_MODEL(UnlockedPopupAirlinesAirlineReadyViewModel);
    std::uint32_t GetViewType() const override { return 2; }
};

// The one airline class with a member beyond the shared sprite, event flag and color.
struct UnlockedPopupAirlinesAirlineUnlockedViewModel final : UnlockedPopupAirlinesAirlineViewModel,
                                                             IUnlockedPopupAirlinesAirlineRelationship {
    VIEW_MODEL(UnlockedPopupAirlinesAirlineUnlockedViewModel);
    std::uint32_t GetViewType() const override { return 3; }
};

// Pointers, because the entries are of different subclasses: stored by value they would be sliced
// to the base class, losing their GetViewType override and the relationship text.
VIEW_MODEL_INTERFACE(IUnlockedPopupAirlines, std::vector<Ptr<UnlockedPopupAirlinesAirlineViewModel>>, Airlines);

struct UnlockedPopupAirlinesViewModel final : ViewModel,
                                              IViewType,
                                              IUnlockedPopupAirlinesCount,
                                              IUnlockedPopupAirlines {
    VIEW_MODEL(UnlockedPopupAirlinesViewModel);
    std::uint32_t GetViewType() const override { return 1; }
};

namespace AirlinesPreview {

/// How many (airline, aircraft model) pairs of the airlines fly hauls that the airport serves, by haul type and in
/// all; and of those, how many the inventory holds with that very airline.
struct PairCounts {
    // For example, if airline A flies a short-haul and a long-haul model, airline B flies the same
    // short-haul model, and the airport serves short haul alone, then shortHaul and total are 2
    // and longHaul stays 0. An inventory holding that model with A but not with B makes
    // ownedShortHaul and owned 1.
    int shortHaul = 0, mediumHaul = 0, longHaul = 0, total = 0;
    int ownedShortHaul = 0, ownedMediumHaul = 0, ownedLongHaul = 0, owned = 0;
};
PairCounts CountPairs(const std::vector<Ref<Airline>>& airlines, const std::vector<HaulType>& airportHaulTypes,
                      const std::vector<AircraftItemSave>& inventory);

/// Where a player's airline that is not unlocked stands in the airport: ready once it has objectives there and has
/// completed all of them, else locked during its event or locked.
std::uint32_t LockedAirlineViewType(const std::string& airlineId, const std::vector<AirlineObjectiveRow>& objectives,
                                    bool hasEvent);

/// The bucket's address of a screenshot of the airport, numbered from 1.
std::string ScreenshotUrl(const AirportData& airport, int index);

}  // namespace AirlinesPreview

// The locked popup

class PlanetHubAirlinesPreviewLockedPopupAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(PlanetHubAirlinesPreviewLockedPopupAdapter, MultipleViewTypeAdapter);

public:
    // The values are given explicitly because the row view models return them as literals.
    // Reordering or inserting entries means editing those GetViewType methods as well.
    enum ViewType : std::uint32_t { AircraftModels = 0, AirportImage = 1, Airlines = 2 };

    void Refresh(const Ptr<PlanetHubAirlinesPreviewLockedPopupModel>& model);
    void Initialize();
    // Static, like the airlines builder below: the airport comes in as an argument, so a row can
    // be built without an adapter instance.
    static LockedPopupAircraftModelsViewModel GetAircraftModelsViewModel(const AirportData& airport);
    static LockedPopupAirlinesViewModel GetAirlinesViewModel(const AirportData& airport);
    // Takes an index but no airport, so unlike the two builders above it does not let the caller
    // choose whose screenshot is shown.
    LockedPopupImageViewModel GetAirportImageViewModel(int index) const;

private:
    // Ties the ViewType numbers to the templates held below. A new kind of row needs an enum
    // value, a view model that returns it, a template field and an entry here.
    TemplateMap GetViewHolderByType() const override;

    Ref<RemoteConfigAirportPreviewData> _config;
    Ref<SelectedAirport> _selectedAirport;
    Ref<ViewHolder> _aircraftModelsTemplate, _airportImageTemplate, _airlinesTemplate;
    // Kept in a member so that the subscription outlives the call that sets it up.
    Subscription _configured;
};

class PlanetHubAirlinesPreviewLockedPopup final : public UIPopup {
    REFLECTED(PlanetHubAirlinesPreviewLockedPopup, UIPopup);

public:
    // Static, because the opener must hear of a model while no popup instance exists yet. The
    // returned property is read-only, which leaves SetModel as the way for other classes to change
    // it.
    static ReadOnlyReactiveProperty<Ptr<PlanetHubAirlinesPreviewLockedPopupModel>> CurrentModel();
    /// Null closes the popup.
    static void SetModel(const Ptr<PlanetHubAirlinesPreviewLockedPopupModel>& model);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<PlanetHubAirlinesPreviewLockedPopupAdapter> _adapter;
};

class PlanetHubAirlinesPreviewLockedPopupAirlinesAdapter final
    : public SingleViewTypeAdapter<LockedPopupAirlinesAirlineViewModel> {
    REFLECTED(PlanetHubAirlinesPreviewLockedPopupAirlinesAdapter, SingleViewTypeAdapter);

public:
    /// True from the delayed start on, when changes of the items reach the list.
    ReadOnlyReactiveProperty<bool> Ready() const { return _ready; }
    // Wait for Ready() to be true before relying on this, since earlier changes of the items do
    // not reach the list.
    void Refresh(const std::vector<LockedPopupAirlinesAirlineViewModel>& airlines);

private:
    void DelayedStart() override;

    Ref<SelectedAirport> _selectedAirport;
    // Starts false and is handed out read-only through Ready(), so other classes can wait for it
    // but cannot set it.
    ReactiveProperty<bool> _ready{false};
};

/// On the airlines row: gives the row's airlines to the inner list.
class PlanetHubAirlinesPreviewLockedPopupAirlines final : public Behaviour {
    REFLECTED(PlanetHubAirlinesPreviewLockedPopupAirlines, Behaviour);

    // Tied to enabling rather than creation, so a row that is switched off and on again hands its
    // airlines over again.
    void OnEnable() override;

    Ref<PlanetHubAirlinesPreviewLockedPopupAirlinesAdapter> _adapter;
};

// Not a listener, as closing needs no airport: a null model is what closes the popup.
class PlanetHubAirlinesPreviewLockedPopupCloseButton final : public Behaviour {
    REFLECTED(PlanetHubAirlinesPreviewLockedPopupCloseButton, Behaviour);

    void OnCreate() override;
};

/// Receives every model that is not null.
class PlanetHubAirlinesPreviewLockedPopupListener : public Behaviour {
    REFLECTED(PlanetHubAirlinesPreviewLockedPopupListener, Behaviour);

protected:
    // The listener's link to the model is made at start. A subclass that overrides this has to
    // call it, or its OnModelReceived is not reached.
    void OnStart() override;
    // Implementers can use the model without a null check, but in return they are not told when
    // the popup closes.
    virtual void OnModelReceived(const Ptr<PlanetHubAirlinesPreviewLockedPopupModel>& model) = 0;
};

// Must sit on an object outside the popup. The popup is made only while its element is in the
// stack, so an opener inside it would not yet exist when it is needed.
class PlanetHubAirlinesPreviewLockedPopupOpener final : public PlanetHubAirlinesPreviewLockedPopupListener {
    REFLECTED(PlanetHubAirlinesPreviewLockedPopupOpener, PlanetHubAirlinesPreviewLockedPopupListener);

    void OnModelReceived(const Ptr<PlanetHubAirlinesPreviewLockedPopupModel>& model) override;

    Ref<ScreenElement> _screenElement;
};

/// "BVA - Beauvais".
class PlanetHubAirlinesPreviewLockedPopupTitle final : public PlanetHubAirlinesPreviewLockedPopupListener {
    REFLECTED(PlanetHubAirlinesPreviewLockedPopupTitle, PlanetHubAirlinesPreviewLockedPopupListener);

    // Setup goes here rather than in OnStart, which would hide the listener's own start.
    void OnCreate() override;
    void OnModelReceived(const Ptr<PlanetHubAirlinesPreviewLockedPopupModel>& model) override;

    Ref<Text> _text;
};

// The unlocked popup

class PlanetHubAirlinesPreviewUnlockedPopupAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(PlanetHubAirlinesPreviewUnlockedPopupAdapter, MultipleViewTypeAdapter);

public:
    // Airlines is 1 here but 2 in the locked adapter, so numbers from one enum must not be used
    // with the other.
    enum ViewType : std::uint32_t { AircraftModels = 0, Airlines = 1 };

    void Refresh(const Ptr<PlanetHubAirlinesPreviewUnlockedPopupModel>& model);
    void Initialize();
    static UnlockedPopupAircraftModelsViewModel GetAircraftModelsViewModel(const AirportData& airport);
    // The airlines in the result are objects of different subclasses, chosen by where the airline
    // stands; that choice later decides which template the inner list uses.
    static UnlockedPopupAirlinesViewModel GetAirlinesViewModel(const AirportData& airport);

private:
    // Needs an entry for both ViewType values, with the two templates below.
    TemplateMap GetViewHolderByType() const override;

    Ref<RemoteConfigAirportPreviewData> _config;
    Ref<SelectedAirport> _selectedAirport;
    Ref<ViewHolder> _aircraftModelsTemplate, _airlinesTemplate;
    Subscription _configured;
};

class PlanetHubAirlinesPreviewUnlockedPopup final : public UIPopup {
    REFLECTED(PlanetHubAirlinesPreviewUnlockedPopup, UIPopup);

public:
    // Separate from the locked popup's property and of another model type, so passing a locked
    // model to this popup does not compile.
    static ReadOnlyReactiveProperty<Ptr<PlanetHubAirlinesPreviewUnlockedPopupModel>> CurrentModel();
    /// Null closes the popup.
    static void SetModel(const Ptr<PlanetHubAirlinesPreviewUnlockedPopupModel>& model);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<PlanetHubAirlinesPreviewUnlockedPopupAdapter> _adapter;
};

// Needs several view types where the locked counterpart has one, because an airline here can be
// locked, locked with an event, ready or unlocked, each with its own template.
class PlanetHubAirlinesPreviewUnlockedPopupAirlinesAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(PlanetHubAirlinesPreviewUnlockedPopupAirlinesAdapter, MultipleViewTypeAdapter);

public:
    // Two places depend on these numbers without naming the enum: the GetViewType methods of the
    // airline view models and the result of AirlinesPreview::LockedAirlineViewType.
    enum ViewType : std::uint32_t { Locked = 0, LockedEvent = 1, ReadyToUnlock = 2, Unlocked = 3 };

    ReadOnlyReactiveProperty<bool> Ready() const { return _ready; }
    // The same timing rule as in the locked list applies: the items count from the moment Ready()
    // turns true.
    void Refresh(const std::vector<Ptr<UnlockedPopupAirlinesAirlineViewModel>>& airlines);

private:
    void DelayedStart() override;
    TemplateMap GetViewHolderByType() const override;

    Ref<SelectedAirport> _selectedAirport;
    Ref<ViewHolder> _lockedTemplate, _lockedEventTemplate, _readyTemplate, _unlockedTemplate;
    ReactiveProperty<bool> _ready{false};
};

class PlanetHubAirlinesPreviewUnlockedPopupAirlines final : public Behaviour {
    REFLECTED(PlanetHubAirlinesPreviewUnlockedPopupAirlines, Behaviour);

    // Passes the pointers on as they are, so the subclass of an airline, and with it the view
    // type, survives the step from row to inner list.
    void OnEnable() override;

    Ref<PlanetHubAirlinesPreviewUnlockedPopupAirlinesAdapter> _adapter;
};

class PlanetHubAirlinesPreviewUnlockedPopupCloseButton final : public Behaviour {
    REFLECTED(PlanetHubAirlinesPreviewUnlockedPopupCloseButton, Behaviour);

    void OnCreate() override;
};

// Mirrors the locked listener for the other model type, with the same two rules: keep the base
// OnStart running, and expect no call for null.
class PlanetHubAirlinesPreviewUnlockedPopupListener : public Behaviour {
    REFLECTED(PlanetHubAirlinesPreviewUnlockedPopupListener, Behaviour);

protected:
    void OnStart() override;
    virtual void OnModelReceived(const Ptr<PlanetHubAirlinesPreviewUnlockedPopupModel>& model) = 0;
};

// Like the locked opener, it has to live outside the popup it opens.
class PlanetHubAirlinesPreviewUnlockedPopupOpener final : public PlanetHubAirlinesPreviewUnlockedPopupListener {
    REFLECTED(PlanetHubAirlinesPreviewUnlockedPopupOpener, PlanetHubAirlinesPreviewUnlockedPopupListener);

    void OnModelReceived(const Ptr<PlanetHubAirlinesPreviewUnlockedPopupModel>& model) override;

    Ref<ScreenElement> _screenElement;
};

class PlanetHubAirlinesPreviewUnlockedPopupTitle final : public PlanetHubAirlinesPreviewUnlockedPopupListener {
    REFLECTED(PlanetHubAirlinesPreviewUnlockedPopupTitle, PlanetHubAirlinesPreviewUnlockedPopupListener);

    void OnCreate() override;
    void OnModelReceived(const Ptr<PlanetHubAirlinesPreviewUnlockedPopupModel>& model) override;

    Ref<Text> _text;
};

// The cards' buttons, which show the hub's selected airport

class AirportUnlockedAirlinesPreviewView final : public BaseButton {
    REFLECTED(AirportUnlockedAirlinesPreviewView, BaseButton);

    // The click arrives through BaseButton, so this view needs no wiring beyond being the button
    // itself.
    void OnClick() override;

    Ref<SelectedAirport> _selectedAirport;
};

class AirportLockedAirlinesPreviewView final : public Behaviour {
    REFLECTED(AirportLockedAirlinesPreviewView, Behaviour);

public:
    // Public because this class is a plain Behaviour and gets no click of its own: a button
    // elsewhere has to be wired to call it.
    void OnClickAirlinesPreview();

private:
    Ref<SelectedAirport> _selectedAirport;
};

}  // namespace paxhaven
