/*
 * Fills the side panel's card list by turning contract, empty slot and new slot models into view
 * models for an adapter with three row types. Refresh rebuilds the whole list from the contract
 * model holder: directly on enable, then at the end of a frame in which the contracts or the
 * delete flag changed. The adapter owns that flag; a long press on a contract card sets it,
 * Refresh copies it into the cards, and leaving the screen stack clears it. Dragging a card hands
 * its contract to the shared drag handler.
 */
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/aircraft/aircraft_type_info.h"
#include "app/config/airlines/airline.h"
#include "economy/wallet/currency_info.h"
#include "engine/core/function.h"
#include "engine/locale/format.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/reactive_property.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/models/view_model.h"
#include "planning/screen/drag/draggable_model_handler.h"
#include "planning/screen/holders/planning_binder.h"
#include "planning/screen/holders/planning_holders.h"
#include "planning/screen/models/planning_models.h"
#include "planning/screen/planning_interfaces.h"
#include "ui/framework/binding/selector.h"
#include "ui/framework/lists/adapters/typed_adapter.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/framework/lists/holders/view_holder.h"
#include "ui/framework/lists/list_item.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/widgets/placement_views.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

// The side panel's list: the contracts that wait, then the empty slots, then the slot on offer.

ENUM(ContractViewType, UnlockedSlot, UnlockedEmptySlot, LockedSlot);

// Empty slots and the slot on offer use this type as it is, and contracts extend it. PriceLabel is
// filled for the offer alone, and contract cards leave PrimaryAction unset because they respond to
// long presses and drags instead.
struct ContractSlotViewModel : ViewModel, IStableId, IPrimaryAction, IPriceLabel {
    VIEW_MODEL(ContractSlotViewModel);
    std::string StableId() const override { return Id; }

    std::string Id;
};

struct ContractViewModel final : ContractSlotViewModel,
                                 IAirlineLogo,
                                 IAirlineColors,
                                 IColor,
                                 IHaulTypeIcon,
                                 IFlightLabel,
                                 ILabel,
                                 ILongPressAction,
                                 IDragAction {
    VIEW_MODEL(ContractViewModel);

    LocalizedString SlotTimeLabel;
    std::string HaulLabel;
    bool IsDeleteEnabled = false;
    /// Cancels it.
    Action SecondaryAction;
};
// These four fields are declared by the card itself and do not come from an interface, so each
// gets its own selector. Renaming a field means renaming it here too.
SELECTOR(StringSelector, ContractViewModel, SlotTimeLabel);
SELECTOR(StringSelector, ContractViewModel, HaulLabel);
SELECTOR(BoolSelector, ContractViewModel, IsDeleteEnabled);
SELECTOR(EngineActionSelector, ContractViewModel, SecondaryAction);

namespace ContractViewModelFactory {
namespace {

// The suffix is the same for all kinds of card, so the key alone tells them apart. Contracts pass
// their own id and slots their position in the list: position 2 gives "2_UnlockedSlot".
std::string GetId(const auto& key) {
    return fmt::format("{}_{}", key, ToString(ContractViewType::UnlockedSlot));
}

ContractViewModel GetContractViewModel(const ContractModel& contract, Action enableDelete) {
    ContractViewModel card;
    card.Id = GetId(contract.Id);
    card.SetAirline(*contract.Airline);
    card.AirlineLogo = contract.Airline->GetLogoSmall();
    card.Label = contract.GameId;
    const HaulTypeInfo& haul = *contract.AircraftModel->AircraftType()->GetHaulTypeInfo();
    card.HaulTypeIcon = haul.Icon();
    card.HaulLabel = haul.Name();
    // A regular contract shows its duration in days, another one its flights: 3 remaining out of
    // 10 reads "3 / 10" before the sprite.
    card.FlightLabel = contract.IsRegular()
                           ? fmt::format("{} <sprite=35>", contract.RegularContractDurationInDays)
                           : fmt::format("{} / {} <sprite=2>", contract.RemainingFlights, contract.FlightCount);
    // The translation key is built from the value's name, so renaming a slot time also changes the
    // key that is looked up.
    card.SlotTimeLabel = LocalizedString::FromKey("Time/" + ToString(contract.SlotTime));
    card.Color = UserInterfaceUtils::GetTimeSlotColor(contract.SlotTime);
    card.IsDeleteEnabled = contract.DeleteContractEnabled;
    // Assigned whether or not deleting is enabled; IsDeleteEnabled is what tells the card to offer
    // it.
    card.SecondaryAction = contract.CancelContract;
    card.LongPressAction = std::move(enableDelete);
    // Captures the contract by value. Refresh passes in a loop variable that is gone when a drag
    // starts, so a captured reference would dangle.
    card.OnBeginDrag = [contract](PointerEvent& event) {
        Logs::Planning.Write("Start dragging from contract : {}", contract.Id);
        DraggableModelHandler& handler = PlanningBinder::Models().DragHandler();
        // The handler gets its contract before the drag event, so it already knows what is being
        // dragged when the drag begins.
        handler.SetFromContract(contract);
        handler.OnBeginDrag(event);
    };
    return card;
}

ContractSlotViewModel GetEmptySlotViewModel(std::size_t index, const EmptySlotModel& slot) {
    ContractSlotViewModel card;
    card.Id = GetId(index);
    card.PrimaryAction = slot.OpenContractShop;
    return card;
}

ContractSlotViewModel GetNewSlotViewModel(std::size_t index, const NewSlotModel& offer) {
    ContractSlotViewModel card;
    card.Id = GetId(index);
    card.PriceLabel = Numbers::FormatNumberWithSeparator(offer.Cost) +
                      TextIconSheetExtensions::ToSpriteTag(offer.Currency->SpriteAtlasIndex(), false);
    card.PrimaryAction = offer.CreateAction;
    return card;
}

}  // namespace
}  // namespace ContractViewModelFactory

/// Follows the contract model holder. Holding a card shows the buttons that cancel, until the panel closes.
class ContractsAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(ContractsAdapter, MultipleViewTypeAdapter);

    // Unscoped on purpose of use: the values convert implicitly to the integer view types that key
    // the templates and tag the items.
    enum Row : std::uint32_t { kContract, kEmptySlot, kNewSlot };

    bool HasStableIds() const override { return true; }
    TemplateMap GetViewHolderByType() const override {
        return {{kContract, _contract}, {kEmptySlot, _emptySlot}, {kNewSlot, _newSlot}};
    }

    void OnEnable() override {
        // Reset before the first Refresh, so the panel does not open with the cancel buttons
        // showing.
        _deleteEnabled.SetValue(false);
        _sidePanelScreenElement->IsInStack()
            .WhereFalse()
            .Subscribe([this] { _deleteEnabled.SetValue(false); })
            .AddToOnDisable(this);
        // A window opens at the end of a frame, and the end of the next one comes after it is drawn: it is first drawn
        // with the cards it opens with.
        Refresh();
        // The property emits its current value on subscription, and SkipFirst drops it because
        // Refresh has just run. Throttling merges the signals of one frame: three contract updates
        // and a flag change lead to one rebuild.
        Merge(PlanningBinder::Models().Contracts().ContractsUpdated(), _deleteEnabled.AsUnit().SkipFirst())
            .ThrottleToEndOfFrame()
            .Subscribe([this] { Refresh(); })
            .AddToOnDisable(this);
    }

    void OnBindViewHolder(ViewHolder& holder, int position) override {
        MultipleViewTypeAdapter::OnBindViewHolder(holder, position);
        UserInterfaceUtils::InitializeFunnelInfoIfNeeded(holder, position, GetStableId(GetItemAt(position)));
    }

    void Refresh() {
        using namespace ContractViewModelFactory;
        const IContractModelHolder& models = PlanningBinder::Models().Contracts();
        std::vector<ViewTypeItem> cards;
        // Taken by value, so the flag can be set on the copy without altering the holder's model.
        for (ContractModel contract : models.CurrentContractModels()) {
            contract.DeleteContractEnabled = _deleteEnabled.Value();
            // The long press only sets the flag. The rebuild follows at the end of the frame, so
            // the list is not replaced while the pressed card is still handling its event.
            cards.emplace_back(kContract, GetContractViewModel(contract, [this] { _deleteEnabled.SetValue(true); }));
        }
        // Has to stay between the contracts and the slots, since the count is the size of the list
        // so far. Three contracts and two empty slots show 3.
        _waitingCount->SetText(ToText(cards.size()));
        // The size before the append is the new card's position: after three contracts, two empty
        // slots get 3 and 4, and the offer 5.
        for (const EmptySlotModel& slot : models.EmptySlotsList())
            cards.emplace_back(kEmptySlot, GetEmptySlotViewModel(cards.size(), slot));
        // Without an offer the list simply ends after the empty slots.
        if (const auto& offer = models.GetNewSlotModel())
            cards.emplace_back(kNewSlot, GetNewSlotViewModel(cards.size(), *offer));
        ReplaceImmediate(std::move(cards));
    }

    Ref<ViewHolder> _contract, _emptySlot, _newSlot;
    Ref<ScreenElement> _sidePanelScreenElement;
    Ref<Text> _waitingCount;
    // One flag for the whole list: holding any contract card enables deleting on all of them.
    ReactiveProperty<bool> _deleteEnabled;
};
REFLECT(ContractsAdapter, _contract, _emptySlot, _newSlot, _sidePanelScreenElement, _waitingCount);

}  // namespace paxhaven
