/*
 * Builds a popup with one row for each haul type of the airport, and in each row one cell for each
 * part of the day. Data flows one way, from the signed contracts variable through the popup to a
 * row, which narrows the list to its haul, and on to the cells, which count their own slot. A cell
 * without contracts also asks auto-planning whether its final preview leaves a matching slot free.
 * The button at the end asks for the popup by setting a shared model.
 */
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/aircraft/haul_type.h"
#include "app/config/airlines/contract_type.h"
#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "engine/locale/format.h"
#include "engine/ui/graphics/text.h"
#include "foundation/constants/colors.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "foundation/reactive/models/model_holder.h"
#include "foundation/reactive/models/view_model.h"
#include "planning/autoplanning/auto_planning_screen.h"
#include "planning/screen/models/planning_models.h"
#include "planning/screen/planning_interfaces.h"
#include "ui/feedback/popups/generic_popup.h"
#include "ui/feedback/popups/generic_popup_models.h"
#include "ui/framework/binding/selector.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

// The popup that counts the contracts which wait to be planned, by haul and by part of the day.

namespace {

// The signed type takes the results of std::ranges::count and std::ssize without a conversion.
std::string GetTextWithIcon(std::ptrdiff_t quantity) {
    return fmt::format("{} {}", quantity, TextIconSheetExtensions::ToSpriteTag(TextIconSheet::SignedContract));
}

}  // namespace

struct SignedContractsQuantityByHaulTypeViewModel final : ViewModel, IText, ILabel, IHaulTypeIcon {
    VIEW_MODEL(SignedContractsQuantityByHaulTypeViewModel);
};

// One cell of a row. Its text stays empty when there is nothing to count.
struct SignedContractQuantityViewModel final : ViewModel, IText, IColor {
    VIEW_MODEL(SignedContractQuantityViewModel);

    bool HasBackground = false;
    /// Nothing of that part of the day is signed, though the final preview of auto-planning leaves a slot free there.
    bool HasNotification = false;
};
SELECTOR(BoolSelector, SignedContractQuantityViewModel, HasBackground);
SELECTOR(BoolSelector, SignedContractQuantityViewModel, HasNotification);

class ContractSlotDetailsModelHolder final : public ModelHolder {
    REFLECTED(ContractSlotDetailsModelHolder, ModelHolder);

public:
    /// Counts those of its own part of the day.
    void Show(const std::vector<ContractModel>& contracts, HaulType haul) {
        // The list must already be narrowed to the haul, as Init does. The match is exact: a
        // contract whose slot is ALL is counted only by a cell that is itself set to ALL.
        const auto quantity = std::ranges::count(contracts, _slotTime, &ContractModel::SlotTime);
        SignedContractQuantityViewModel cell;
        cell.HasBackground = quantity > 0;
        // The two flags exclude each other: 2 contracts give a background and no notification, 0
        // contracts give no background and perhaps a notification. The search through the preview
        // runs only for an empty cell.
        cell.HasNotification = quantity < 1 && FinalPreviewLeavesSlotFree(haul);
        cell.Color = UserInterfaceUtils::GetTimeSlotColor(_slotTime);
        if (quantity > 0) cell.Text = GetTextWithIcon(quantity);
        SetModel(cell);
    }

private:
    bool FinalPreviewLeavesSlotFree(HaulType haul) const {
        const Ref<AutoPlanningBinder>& binder = AutoPlanningBinder::Instance();
        // Without the binder, or before its final model is ready, there is no preview to compare
        // with, so the cell shows no notification.
        if (!binder || !binder->FinalModelHolder().Ready().Value()) return false;
        // A slot names its ramp only by uid, so its haul has to be looked up among the selected
        // ramps. A slot whose ramp is not selected does not count.
        const auto& selected = binder->PreviewModelHolder().RampsSelected();
        return std::ranges::any_of(binder->FinalModelHolder().AvailableSlots(), [&](const AvailableSlotModel& slot) {
            const auto ramp =
                std::ranges::find(selected, slot.RampUid, [](const Ptr<RampModel>& ramp) { return ramp->RampUid; });
            // The test against end() must stay before the dereference, since the lookup may find
            // no ramp.
            return slot.SlotTime == _slotTime && ramp != selected.end() && (*ramp)->Haul == haul;
        });
    }

    // The part of the day that this cell counts. It is a reflected field, so it belongs to the
    // cell object and is not passed to Show.
    SlotTime _slotTime{};
};
REFLECT(ContractSlotDetailsModelHolder, _slotTime);

class SignedContractDetailsItem final : public ModelHolder {
    REFLECTED(SignedContractDetailsItem, ModelHolder);

public:
    // The list is taken by value because it is cut down here; the caller's contracts stay as they
    // are.
    void Init(HaulType haul, std::vector<ContractModel> contracts) {
        std::erase_if(contracts,
                      [=](const ContractModel& contract) { return contract.AircraftModel->GetHaulType() != haul; });
        SignedContractsQuantityByHaulTypeViewModel header;
        header.Label = HaulTypeExtensions::ToLocalizedString(haul);
        header.Text = GetTextWithIcon(std::ssize(contracts));
        header.HaulTypeIcon = HaulTypeExtensions::GetIcon(haul);
        SetModel(header);
        // The cells are found among the children, so a row shows whatever cells its template
        // holds. With 3 contracts of this haul, 2 in AM and 1 in PM, the header says 3 and those
        // cells say 2 and 1.
        for (const auto& cell : GetComponentsInChildren<ContractSlotDetailsModelHolder>()) cell->Show(contracts, haul);
    }
};
REFLECT(SignedContractDetailsItem);

struct TimeSlotsHeaderViewModel final : ViewModel, ISlotTimeColors {
    VIEW_MODEL(TimeSlotsHeaderViewModel);
};

/// It is made anew for each opening, and does not follow later changes.
class SignedContractDetailsPopup final : public GenericPopup {
    REFLECTED(SignedContractDetailsPopup, GenericPopup);

    void OnStart() override {
        const AirportData& airport = *Airport::Current();
        _title->SetText(
            LocalizedString::FromKey("Menus/SignedContractDetails/Title").Replace("#AIRPORT", airport.DisplayedName()));
        // This counts the signed contracts of every haul, also those that get no row below, so it
        // can exceed the sum of the rows' headers.
        _total->SetText(ToText(_signedContracts->Count()));
        TimeSlotsHeaderViewModel colors;
        colors.SetSlotTimeColors(SlotTime::ALL);
        // SetSlotTimeColors leaves this colour transparent, so the header sets it itself.
        colors.ALLColor = Colors::TimeSlotAll;
        _timeSlotsHeader->SetModel(colors);
        // Each row gets the full list and filters it on its own. General aviation gets no row,
        // even where the airport lists it.
        for (const HaulType haul : airport.HaulTypes()) {
            if (haul != HaulType::GeneralAviation)
                Instantiate(_itemTemplate, _rows)->Init(haul, _signedContracts->Property().ToList());
        }
    }

    Ref<Text> _title, _total;
    Ref<ModelHolder> _timeSlotsHeader;
    Ref<SceneObject> _rows;
    Ref<SignedContractDetailsItem> _itemTemplate;
    Ref<SignedContractsAvailableReactiveVariable> _signedContracts;
};
REFLECT(SignedContractDetailsPopup, _title, _total, _timeSlotsHeader, _rows, _itemTemplate, _signedContracts);

class OpenSignedContractDetailsPopupButton final : public BaseButton {
    REFLECTED(OpenSignedContractDetailsPopupButton, BaseButton);

    /// The popup needs nothing but to be opened.
    struct Request final : GenericPopupBaseModel {
        Request() : GenericPopupBaseModel(false) {}
        // A request carries no data, so two of them are equal as soon as their dynamic types
        // match.
        bool Equals(const GenericPopupBaseModel& other) const override { return typeid(other) == typeid(Request); }
    };

    // The button does not open the popup itself; it only puts a new request in the shared
    // variable.
    void OnClick() override { _model->SetValue(Make<Request>()); }

    Ref<GenericPopupModelReactiveVariable> _model;
};
REFLECT(OpenSignedContractDetailsPopupButton, _model);

}  // namespace paxhaven
