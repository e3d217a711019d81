/*
 * Fills the popup of a baggage carousel with the flight it serves and with the flights whose carts
 * wait for a carousel. Opening a tab registers watches that pair a value read from the simulation
 * with a callback that redraws the widgets. Both tabs hand their carousel to a binder of the same
 * type, so the served flight looks alike on each. Flights reach the views as small models built
 * afresh from the live flight, and an empty model stands for no flight.
 */
#include "airlines/contracts/contract_info.h"
#include "airlines/flights/commercial_flight.h"
#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/buildable.h"
#include "airport/buildables/terminal/baggage_carousel.h"
#include "airport/builder/maintenance/equipment_displays.h"
#include "airport/vehicles/vehicle_kinds.h"
#include "app/config/aircraft/haul_type.h"
#include "app/config/airlines/airline.h"
#include "engine/art/sprite.h"
#include "engine/locale/format.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/reactive/models/any_model.h"
#include "foundation/reactive/models/model_holder.h"
#include "foundation/reactive/models/view_model.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_baggage_carousel.h"
#include "simulation/utils/flight_extensions.h"
#include "simulation/utils/vehicle_helpers.h"
#include "simulation/vehicles/engine_luggage_cart.h"
#include "ui/equipmentpopups/framework/buildable_popup_info.h"
#include "ui/equipmentpopups/framework/detail_popup_info.h"
#include "ui/equipmentpopups/framework/popup_bindings.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/framework/lists/holders/view_holders.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

namespace {

using namespace PopupTexts;

/// A flight whose bags are on a carousel, or wait for one: its airline, contract and ramp, as the views of its line
/// read them.
struct OngoingPAXFlightModel final : ViewModel, IAirlineLogo, IHaulTypeIcon, IRampID, IContractID {
    VIEW_MODEL(OngoingPAXFlightModel);

    // The ramp may be missing, so each figure taken from it has a fallback: the icon then follows
    // the flight's own haul, and the ramp name is "-". The airline and the contract info have no
    // fallback, so the flight must have both.
    explicit OngoingPAXFlightModel(const CommercialFlight& flight) {
        const Ref<Ramp> ramp = Ramp::Find(flight.RampUID());
        AirlineLogo = flight.GetAirline()->GetLogoSmall();
        HaulTypeIcon = HaulTypeExtensions::GetRampIcon(ramp ? ramp->RampHaul() : flight.GetHaulType());
        RampID = ramp ? ramp->RampName() : "-";
        ContractID = flight.GetContractInfo()->GameId;
    }
};

/// A row of the list of flights that wait for a carousel. The flight that a carousel serves shows the same line
/// alone, outside any list.
class OngoingPAXFlightView final : public ReactiveViewHolder {
    REFLECTED(OngoingPAXFlightView, ReactiveViewHolder);
};

// Fixes the list to one model type, which lets the service tab hand over its vector of models as
// it is.
class BaggageCarouselFlightListAdaptor final : public SingleViewTypeAdapter<OngoingPAXFlightModel> {
    REFLECTED(BaggageCarouselFlightListAdaptor, SingleViewTypeAdapter);
};

/// The flight that a carousel serves, and how many of its bags have come out.
class BaggageCarouselOngoingFlightBinder final : public Component {
    REFLECTED(BaggageCarouselOngoingFlightBinder, Component);

public:
    // The watched pair changes when the flight changes or when its bag count does, and either one
    // redraws the whole line. The lambdas copy the Ref, because the parameter is only a reference
    // and they outlive this call.
    void Bind(PopupBindings& bindings, const Ref<BaggageCarousel>& carousel) {
        bindings.Watch([carousel] { return std::pair(carousel->Twin().Flight().Value(), BagsDone(carousel->Twin())); },
                       [this, carousel] { Show(carousel->Twin()); });
    }

private:
    // Adds the bags already taken to those still on the belt: 30 taken and 12 on the belt give 42.
    // With the belt alone, the figure would fall as passengers collect their bags.
    static int BagsDone(const EngineBaggageCarousel& carousel) {
        return carousel.BagsTakenByPassengers().Value() + carousel.AvailableBagsOnBelt().Value();
    }

    void Show(const EngineBaggageCarousel& carousel) const {
        const Ptr<CommercialFlight> flight = carousel.Flight().Value();
        // The warning and the flight line exclude each other, so exactly one of them is active
        // after each redraw.
        _warning->SetActive(!flight);
        _flightLine->SetActive(static_cast<bool>(flight));
        // Without a flight the count is 0, which also keeps the division for the bar from being
        // reached.
        const int done = BagsDone(carousel), count = flight ? FlightExtensions::LuggageCount(*flight) : 0;
        _progressText->SetText((flight ? fmt::format("{}/{}", done, count) : "-/-") + IconTag(TextIconSheet::Luggage));
        // The casts keep the fraction: 42 of 120 bags fill 0.35 of the bar, where an integer
        // division would give 0 until the last bag. A flight without luggage shows an empty bar.
        _progress->SetFillAmount(count > 0 ? static_cast<float>(done) / static_cast<float>(count) : 0);
        // The empty model replaces the previous one, so that the line does not hold on to a flight
        // that has left the carousel.
        GetComponent<ModelHolder>()->SetModel(flight ? AnyModel(OngoingPAXFlightModel(*flight)) : AnyModel());
    }

    Ref<SceneObject> _flightLine;
    Ref<SceneObject> _warning;
    Ref<Text> _progressText;
    Ref<Image> _progress;
};

class BaggageCarouselPopupGeneralTab final : public EquipmentPopupInfoTab {
    REFLECTED(BaggageCarouselPopupGeneralTab, EquipmentPopupInfoTab);

    void Open(const Ref<Buildable>& buildable) override {
        const auto carousel = buildable.As<BaggageCarousel>();
        _bindings.ShowDailyCost(_dailyCost, carousel);
        _ongoingFlight->Bind(_bindings, carousel);
        _speed->SetText(
            Format("{0:n1}{1}/min", carousel->Twin().BeltSpeed()->GetSpeed(), IconTag(TextIconSheet::Luggage)));
    }

    Ref<EquipmentCostDisplay> _dailyCost;
    Ref<Text> _speed;
    Ref<BaggageCarouselOngoingFlightBinder> _ongoingFlight;
};

/// Lists the flights of the whole airport whose carts wait for a carousel.
class BaggageCarouselPopupServiceTab final : public EquipmentPopupInfoTab {
    REFLECTED(BaggageCarouselPopupServiceTab, EquipmentPopupInfoTab);

    void Open(const Ref<Buildable>& buildable) override {
        _ongoingFlight->Bind(_bindings, buildable.As<BaggageCarousel>());
        // The same function is the watched value and the source of the rows, so what triggers a
        // redraw and what is drawn follow one rule.
        _bindings.Watch(WaitingFlights, [this] {
            const auto flights = WaitingFlights();
            _flightList->ReplaceImmediate(flights);
            _emptyHint->SetActive(flights.empty());
        });
    }

    // Goes through the carts, not the flights, so the rows keep the order of the carts and two
    // waiting carts of one aircraft give two rows.
    static std::vector<OngoingPAXFlightModel> WaitingFlights() {
        std::vector<OngoingPAXFlightModel> flights;
        for (const Ref<LuggageCart>& cart : VehicleHelpers::GetVehiclesOfType<LuggageCart>()) {
            const Ptr<CommercialEngineAircraft> aircraft = cart->Cart().CommercialAircraft();
            // The aircraft is tested first because a cart may have none, and its flight is read
            // from it. An aircraft that passes the test must have a flight, since the model is
            // built from the dereferenced one.
            if (aircraft && cart->Cart().WaitingForCarousel().Value()) flights.emplace_back(*aircraft->Flight());
        }
        return flights;
    }

    Ref<BaggageCarouselOngoingFlightBinder> _ongoingFlight;
    Ref<BaggageCarouselFlightListAdaptor> _flightList;
    Ref<SceneObject> _emptyHint;
};

class BaggageCarouselPopupInfo final : public DetailPopupInfo<BaggageCarousel> {
    REFLECTED(BaggageCarouselPopupInfo, DetailPopupInfoBase);

    void Initialize() override {
        // The belt speed is the one upgrade offered here.
        CreateUpgrade(*Shown()->Twin().BeltSpeed());
        Header().BuildableCount().Initialize(_buildableIcon,
                                             GameEngine::BuildableManager().All<BaggageCarousel>().Count());
    }

    Ref<Sprite> _buildableIcon;
};

// None of the listed fields is assigned in the classes above; they are declared here for
// reflection. A widget field added to a class needs an entry in its list as well.
REFLECT(OngoingPAXFlightView);
REFLECT(BaggageCarouselFlightListAdaptor);
REFLECT(BaggageCarouselOngoingFlightBinder, _flightLine, _warning, _progressText, _progress);
REFLECT(BaggageCarouselPopupGeneralTab, _dailyCost, _speed, _ongoingFlight);
REFLECT(BaggageCarouselPopupServiceTab, _ongoingFlight, _flightList, _emptyHint);
REFLECT(BaggageCarouselPopupInfo, _buildableIcon);

}  // namespace

}  // namespace paxhaven
