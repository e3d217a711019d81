/*
 * Lists an airline's airports in a popup and lets the player unlock the airline at one of them.
 * One shared reactive property holds the model on show; the listeners subscribe to it on start,
 * and the non-null models it delivers open the popup, set the logo and fill the airport list. The
 * list is built from the model together with the saved rows of the airline, and its items carry a
 * tooltip chosen by the airport's state. A click in an unlockable tooltip runs back into the
 * adapter, which performs the unlock, updates the model and builds the list again. Destroying the
 * popup empties the shared property.
 */
#include "ui/rewards/airline_pass_segment_details.h"

#include "airlines/partnerships/airline_objective.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airlines/unlock/airline_pass_list.h"
#include "airlines/unlock/ui_airline_unlock_objective_item.h"
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "app/startup/game_master.h"
#include "economy/wallet/currency_info.h"
#include "engine/art/sprite.h"
#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "engine/ui/graphics/image.h"
#include "foundation/reactive/models/model_holder.h"
#include "save/rows/airline_rows.h"
#include "save/tables/airline_tables.h"
#include "ui/framework/binding/selector.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/tooltips/tooltip_manager.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/shell/ui_containers.h"
#include "ui/shell/ui_manager.h"
#include "ui/widgets/tooltip_type.h"

namespace paxhaven {

REFLECT(AirlinePassSegmentDetails, METHOD(OnClickPlanetHubButton));
REFLECT(AirlinePassSegmentDetailsListener);
REFLECT(AirlinePassSegmentDetailsPopupOpener, _popup);
REFLECT(AirlinePassSegmentDetailsAirlineImage);
REFLECT(AirlinePassSegmentDetailsAirportsAdapter, _spritesAirportStatusAirportLocked, _spritesAirportStatusAllUnlocked,
        OPTIONAL(_airportImageColorUnlocked), OPTIONAL(_airportImageColorLocked));
REFLECT(AirlinePassSegmentDetailsAirports, _adapter);
REFLECT(AirlinePassSegmentTooltipObjectivesView, _first, _second);
REFLECT(AirlinePassSegmentTooltipObjectivesCompletedView);
REFLECT(AirlinePassSegmentTooltipObjectivesUncompletedView);

SELECTOR(StringSelector, IAirlinePassSegmentDetailsAirportName, AirportName);
SELECTOR(SpriteSelector, IAirlinePassSegmentDetailsAirportImage, AirportImage);
SELECTOR(ColorSelector, IAirlinePassSegmentDetailsAirportColor, AirportColor);
SELECTOR(SpriteSelector, IAirlinePassSegmentDetailsAirportIcon, AirportIcon);
SELECTOR(BoolSelector, IAirlinePassSegmentDetailsYouAreHere, YouAreHere);
SELECTOR(BoolSelector, IAirlinePassSegmentDetailsShowNotification, ShowNotification);
SELECTOR(StringSelector, IAirlinePassSegmentDetailsTooltipTitle, TooltipTitle);
SELECTOR(StringSelector, IAirlinePassSegmentDetailsTooltipCost, TooltipCost);
SELECTOR(EngineActionSelector, IAirlinePassSegmentDetailsTooltipAction, UnlockAction);

// The tooltip type is fixed by the class, so code that builds a tooltip picks its layout by
// picking the class. The objectives view below also tells the tooltips apart by class.
AirlinePassSegmentTooltipUncompletedViewModel::AirlinePassSegmentTooltipUncompletedViewModel()
    : TooltipViewModel(TooltipType::AirlinePassSegmentDetailsUnlockUncompleted) {}
AirlinePassSegmentTooltipCompletedViewModel::AirlinePassSegmentTooltipCompletedViewModel()
    : TooltipViewModel(TooltipType::AirlinePassSegmentDetailsUnlockCompleted) {}
AirlinePassSegmentTooltipUnavailableViewModel::AirlinePassSegmentTooltipUnavailableViewModel()
    : TooltipViewModel(TooltipType::AirlinePassSegmentDetailsUnlockUnavailable) {}

// One property for all callers, created on the first call. The popup, its opener and the listeners
// meet here without holding references to each other.
ReactiveProperty<Ptr<AirlinePassSegmentDetailsModel>>& AirlinePassSegmentDetails::CurrentModel() {
    static Static<ReactiveProperty<Ptr<AirlinePassSegmentDetailsModel>>> model;
    return *model;
}

void AirlinePassSegmentDetails::OnClickPlanetHubButton() {
    // Takes its own pointer before closing, because OnDestroy empties the shared property and the
    // airline is still needed for the navigation. With no model, an empty airline reference is
    // passed on.
    const Ptr<AirlinePassSegmentDetailsModel> model = CurrentModel().Value();
    Close();
    GameMaster::Instance()->NavigateToPlanetHub(false, model ? model->Airline : Ref<Airline>{});
}

void AirlinePassSegmentDetails::OnCreate() {
    UIPopup::OnCreate();
    if (const Ref<UIPopupContainer> container = Container()) container->AddOpenedPopup(this);
}

void AirlinePassSegmentDetails::OnDestroy() {
    // Lets go of the model. Listeners filter with NotNull, so this empty value never reaches
    // OnModelReceived.
    CurrentModel().SetValue({});
    UIPopup::OnDestroy();
}

void AirlinePassSegmentDetailsListener::OnStart() {
    // Because of NotNull, the overrides of OnModelReceived may dereference the model without a
    // check. The subscription is tied to this component through AddTo.
    AirlinePassSegmentDetails::CurrentModel()
        .NotNull()
        .Subscribe([this](const Ptr<AirlinePassSegmentDetailsModel>& model) { OnModelReceived(model); })
        .AddTo(this);
}

// The model serves only as the signal to open; the other listeners read its content.
void AirlinePassSegmentDetailsPopupOpener::OnModelReceived(const Ptr<AirlinePassSegmentDetailsModel>&) {
    _popup->Open(ScreenLayer::Popup);
}

void AirlinePassSegmentDetailsAirlineImage::OnCreate() {
    _image = GetComponent<Image>();
}

void AirlinePassSegmentDetailsAirlineImage::OnModelReceived(const Ptr<AirlinePassSegmentDetailsModel>& model) {
    // A model without an airline leaves the present sprite in place.
    if (model->Airline) _image->SetSprite(model->Airline->GetLogo());
}

void AirlinePassSegmentDetailsAirports::OnModelReceived(const Ptr<AirlinePassSegmentDetailsModel>& model) {
    _adapter->Refresh(model);
}

// Turns the model into list items without touching the adapter's fields: sprites, colours and the
// unlock callback all come in as parameters. The model must have an airline, since it is
// dereferenced at once.
std::vector<AirlinePassSegmentDetailsAirportViewModel> AirlinePassSegmentDetailsAirportsAdapter::BuildRows(
    const AirlinePassSegmentDetailsModel& model,
    const Function<void(const Ptr<PlayerAirline>&, const Ptr<AirlinePassSegmentAirportModel>&)>& unlock,
    const Ref<Sprite>& airportLocked, const Ref<Sprite>& allUnlocked, Color unlocked, Color locked) {
    const Airline& airline = *model.Airline;
    const std::vector<PlayerAirlineRow> rows = Saved<AirlineTables>().RequestAirlineForAllAirports(airline.Id());
    const Ref<AirportData> current = Airport::Current();
    // Player data for the current airport, which may be null. Objectives and price in the tooltips
    // are taken from it, whichever airport the item stands for.
    const Ptr<PlayerAirline> here = PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(airline);
    // Generic because the completed and uncompleted tooltips are separate types with the same two
    // condition fields. Without player data or objectives both fields stay as they were; a third
    // objective or later is not shown.
    const auto conditions = [&](auto& tooltip) {
        if (!here || here->Objectives().IsEmpty()) return;
        tooltip.AirlineCondition1 = here->Objectives()[0];
        if (here->Objectives().Count() > 1) tooltip.AirlineCondition2 = here->Objectives()[1];
    };
    const auto title = [&](const std::string& airport) {
        return ReplaceAll(
            ReplaceAll(Translations::Translate("Menus/AirlineProfile/AirlinePass/SegmentUnlockAirportConditions"),
                       "#AIRLINE", airline.BaseName()),
            "#AIRPORT", airport);
    };

    std::vector<AirlinePassSegmentDetailsAirportViewModel> result;
    for (const Ptr<AirlinePassSegmentAirportModel>& airport : model.Airports) {
        // An airport without a saved row counts as one where the airline is not unlocked.
        const auto row = std::ranges::find_if(rows, [&](const auto& each) { return each.AirportId == airport->Id; });
        const bool unlockedThere = row != rows.end() && row->Unlocked;
        AirlinePassSegmentDetailsAirportViewModel view;
        view.Id = std::to_string(airport->Id);
        view.AirportName = airport->IATA + " - " + airport->Name;
        view.AirportImage = airport->AirportImage;
        view.AirportColor = airport->AirportUnlocked ? unlocked : locked;
        // Three cases: the lock sprite for an airport not unlocked, the all-unlocked sprite where
        // the airline is unlocked too, and no sprite where only the airport is. An unlocked
        // airport with a saved unlocked row thus gets the unlocked colour, the all-unlocked sprite
        // and no notification.
        view.AirportIcon = airport->AirportUnlocked ? (unlockedThere ? allUnlocked : Ref<Sprite>{}) : airportLocked;
        view.YouAreHere = current && current->DatabaseId() == airport->Id;
        view.ShowNotification = airport->AirportUnlocked && !unlockedThere &&
                                airport->Status() == AirlinePassSegmentAirportModelStatus::Unlockable;
        // Serves two cases with different titles: the airport itself is not unlocked, or the
        // airline is already unlocked there.
        const auto unavailable = [&] {
            auto tooltip = Make<AirlinePassSegmentTooltipUnavailableViewModel>();
            tooltip->TooltipTitle =
                airport->AirportUnlocked
                    ? ReplaceAll(Translations::Translate(
                                     "Menus/AirlineProfile/AirlinePass/SegmentUnlockAirlineAlreadyUnlocked"),
                                 "#AIRLINE", airline.BaseName())
                    : Translations::Translate("Menus/AirlineProfile/AirlinePass/SegmentUnlockAirportNotOwned");
            return tooltip;
        };
        if (!airport->AirportUnlocked) {
            view.Tooltip = unavailable();
        } else {
            // The tooltip follows the model's status, while the icon above follows the saved row.
            // After an unlock both sources therefore have to change, which
            // OnClickUnlockAirlineInTooltip sees to.
            switch (airport->Status()) {
                case AirlinePassSegmentAirportModelStatus::Locked: {
                    auto tooltip = Make<AirlinePassSegmentTooltipUncompletedViewModel>();
                    tooltip->TooltipTitle = title(airport->Name);
                    conditions(*tooltip);
                    view.Tooltip = tooltip;
                    break;
                }
                case AirlinePassSegmentAirportModelStatus::Unlockable: {
                    auto tooltip = Make<AirlinePassSegmentTooltipCompletedViewModel>();
                    tooltip->TooltipTitle = title(airport->IATA);
                    if (here) {
                        const Ref<CurrencyInfo> currency = here->UnlockCurrencyFinal();
                        // The price follows the currency's sprite tag, with digit grouping and no
                        // decimals: 12500 reads 12,500 where the comma is the group separator. A
                        // missing currency falls back to sprite index 0.
                        tooltip->TooltipCost =
                            TextIconSheetExtensions::ToSpriteTag(currency ? currency->SpriteAtlasIndex() : 0) +
                            Format("{0:n0}", here->UnlockPriceFinal());
                    }
                    conditions(*tooltip);
                    // Captures by value, since the click comes after this function has returned
                    // and its locals are gone.
                    tooltip->UnlockAction = [unlock, here, airport] {
                        if (unlock) unlock(here, airport);
                    };
                    view.Tooltip = tooltip;
                    break;
                }
                // The airport is unlocked in this branch, so the title is the one for an airline
                // already unlocked.
                case AirlinePassSegmentAirportModelStatus::Unlocked: view.Tooltip = unavailable(); break;
            }
        }
        result.push_back(std::move(view));
    }
    return result;
}

void AirlinePassSegmentDetailsAirportsAdapter::Refresh(const Ptr<AirlinePassSegmentDetailsModel>& model) {
    // Kept so that the list can be rebuilt from the same model after an unlock.
    _model = model;
    Replace(BuildRows(
                *model,
                [this](const Ptr<PlayerAirline>& airline, const Ptr<AirlinePassSegmentAirportModel>& airport) {
                    OnClickUnlockAirlineInTooltip(airline, airport);
                },
                _spritesAirportStatusAirportLocked, _spritesAirportStatusAllUnlocked, _airportImageColorUnlocked,
                _airportImageColorLocked),
            ReplacingMode::Override);
}

void AirlinePassSegmentDetailsAirportsAdapter::OnClickUnlockAirlineInTooltip(
    const Ptr<PlayerAirline>& airline, const Ptr<AirlinePassSegmentAirportModel>& airport) {
    // Without player data, or when TryUnlock refuses, nothing else happens: the tooltip stays open
    // and the list is unchanged.
    if (!airline || !PlayerAirlineManager::Instance()->TryUnlock(airline, airport->Id)) return;
    TooltipManager::Instance().CloseActive();
    for (const auto& each : _model->Airports)
        if (each->Id == airport->Id) each->Unlock();
    // Builds the items anew, which also requests the saved rows again, so icon, notification and
    // tooltip reflect the unlock.
    Refresh(_model);
}

// Fills up to two objective slots from the tooltip model found on this object or its parents. The
// subscription lasts until the component is disabled and is made again on the next enable.
void AirlinePassSegmentTooltipObjectivesView::OnEnable() {
    GetModelObservableNotNull<TooltipViewModel>(this, {.LookUntilTypeFoundInParents = true})
        .Subscribe([this](const auto& model) {
            Ptr<AirlineObjective> first, second;
            // The condition fields are not part of the TooltipViewModel base, so each concrete
            // type is tried in turn. For any other tooltip both pointers stay null and both slots
            // are hidden.
            if (const auto* completed = dynamic_cast<const AirlinePassSegmentTooltipCompletedViewModel*>(&*model)) {
                first = completed->AirlineCondition1;
                second = completed->AirlineCondition2;
            } else if (const auto* uncompleted =
                           dynamic_cast<const AirlinePassSegmentTooltipUncompletedViewModel*>(&*model)) {
                first = uncompleted->AirlineCondition1;
                second = uncompleted->AirlineCondition2;
            }
            // A slot without an objective is switched off and its Init skipped; with one
            // objective, the first slot shows and the second hides.
            _first->GetSceneObject().SetActive(static_cast<bool>(first));
            if (first) _first->Init(first);
            _second->GetSceneObject().SetActive(static_cast<bool>(second));
            if (second) _second->Init(second);
        })
        .AddToOnDisable(this);
}

}  // namespace paxhaven
