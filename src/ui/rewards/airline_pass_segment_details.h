/*
 * Declares the popup that shows, for one airline's pass, the airports where its next segment can
 * be opened. A model handed to SetModel lands in one static property, and the listener classes
 * turn it into the opened popup, the airline's picture and the list of airports. The list adapter
 * builds a row per airport, and a row can carry one of three tooltips, depending on how far the
 * airport is from being unlocked. Because the property is shared, whatever is published last is
 * what the popup and its parts work from.
 */
#pragma once

#include "engine/reactive/reactive_property.h"
#include "foundation/reactive/models/view_model.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/framework/lists/list_item.h"
#include "ui/framework/navigation/tooltips/tooltip_view_model.h"
#include "ui/shell/ui_screen.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

// These types appear below only behind references, Ref or Ptr, so their names are enough here;
// code that reaches into one needs its own header.
class AirlineObjective;
class AirlinePassSegmentAirportModel;
class AirlinePassSegmentDetailsModel;
class Image;
class PlayerAirline;
class SelectedAirlineHolder;
class Sprite;
class UIAirlineUnlockObjectiveItem;

/// Where the next segment of an airline's pass can be opened: every airport that offers the airline, and its state.
class AirlinePassSegmentDetails final : public UIPopup {
    REFLECTED(AirlinePassSegmentDetails, UIPopup);

public:
    /// The model to show; each one that is published opens the popup.
    static ReactiveProperty<Ptr<AirlinePassSegmentDetailsModel>>& CurrentModel();
    // Writes the property that the listeners share. There is no queue: a second model takes the
    // place of the first.
    static void SetModel(const Ptr<AirlinePassSegmentDetailsModel>& model) { CurrentModel().SetValue(model); }

    void OnClickPlanetHubButton();

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// A part of the popup that follows the published model.
class AirlinePassSegmentDetailsListener : public Behaviour {
    REFLECTED(AirlinePassSegmentDetailsListener, Behaviour);

protected:
    void OnStart() override;
    // Pure virtual, so each part has to decide what it does with a model.
    virtual void OnModelReceived(const Ptr<AirlinePassSegmentDetailsModel>& model) = 0;
};

// Its answer to a model is to open the popup, so it has to be alive before the popup is; the other
// listeners fill what has been opened.
class AirlinePassSegmentDetailsPopupOpener final : public AirlinePassSegmentDetailsListener {
    REFLECTED(AirlinePassSegmentDetailsPopupOpener, AirlinePassSegmentDetailsListener);

    void OnModelReceived(const Ptr<AirlinePassSegmentDetailsModel>& model) override;

    // The element through which the popup is opened, not the popup itself.
    Ref<ScreenElement> _popup;
};

class AirlinePassSegmentDetailsAirlineImage final : public AirlinePassSegmentDetailsListener {
    REFLECTED(AirlinePassSegmentDetailsAirlineImage, AirlinePassSegmentDetailsListener);

    void OnCreate() override;
    void OnModelReceived(const Ptr<AirlinePassSegmentDetailsModel>& model) override;

    Ref<Image> _image;
};

// Each macro pairs one value with its own interface, and the last argument is the name of the
// member that the row gets, here AirportName. Widgets can then bind to a single value without
// knowing the row type.
VIEW_MODEL_INTERFACE(IAirlinePassSegmentDetailsAirportName, std::string, AirportName);
VIEW_MODEL_INTERFACE(IAirlinePassSegmentDetailsAirportImage, Ref<Sprite>, AirportImage);
VIEW_MODEL_INTERFACE(IAirlinePassSegmentDetailsAirportColor, Color, AirportColor);
VIEW_MODEL_INTERFACE(IAirlinePassSegmentDetailsAirportIcon, Ref<Sprite>, AirportIcon);
VIEW_MODEL_INTERFACE(IAirlinePassSegmentDetailsYouAreHere, bool, YouAreHere);
VIEW_MODEL_INTERFACE(IAirlinePassSegmentDetailsShowNotification, bool, ShowNotification);

// One airport in the list. It joins the single-value interfaces above with a stable id and a
// tooltip, so the row holds all that its widgets bind to.
struct AirlinePassSegmentDetailsAirportViewModel final : ViewModel,
                                                         IStableId,
                                                         IAirlinePassSegmentDetailsAirportName,
                                                         IAirlinePassSegmentDetailsAirportImage,
                                                         IAirlinePassSegmentDetailsAirportColor,
                                                         IAirlinePassSegmentDetailsAirportIcon,
                                                         IAirlinePassSegmentDetailsYouAreHere,
                                                         IAirlinePassSegmentDetailsShowNotification,
                                                         ITooltipContainer {
    VIEW_MODEL(AirlinePassSegmentDetailsAirportViewModel);
    std::string StableId() const override { return Id; }

    // Set it before the row reaches the adapter, and keep it distinct per airport: it is the sole
    // source of StableId.
    std::string Id;
};

VIEW_MODEL_INTERFACE(IAirlinePassSegmentDetailsTooltipTitle, std::string, TooltipTitle);
VIEW_MODEL_INTERFACE(IAirlinePassSegmentDetailsTooltipCost, std::string, TooltipCost);
// The action's type names neither airline nor airport, while the unlock function given to
// BuildRows takes both, so they have to be bound in when the action is made.
VIEW_MODEL_INTERFACE(IAirlinePassSegmentDetailsTooltipAction, Action, UnlockAction);

/// The conditions of an airport that the player owns, while some are unmet.
struct AirlinePassSegmentTooltipUncompletedViewModel final : TooltipViewModel, IAirlinePassSegmentDetailsTooltipTitle {
    TOOLTIP_MODEL(AirlinePassSegmentTooltipUncompletedViewModel);
    AirlinePassSegmentTooltipUncompletedViewModel();

    // The second condition may be null, for an airport that has only one.
    Ptr<AirlineObjective> AirlineCondition1, AirlineCondition2;
};

/// All conditions met: the price, and the button that unlocks the airline there.
struct AirlinePassSegmentTooltipCompletedViewModel final : TooltipViewModel,
                                                           IAirlinePassSegmentDetailsTooltipTitle,
                                                           IAirlinePassSegmentDetailsTooltipCost,
                                                           IAirlinePassSegmentDetailsTooltipAction {
    TOOLTIP_MODEL(AirlinePassSegmentTooltipCompletedViewModel);
    AirlinePassSegmentTooltipCompletedViewModel();

    // Kept even though they are met, so that the tooltip can still list them above the price.
    Ptr<AirlineObjective> AirlineCondition1, AirlineCondition2;
};

// Carries a title alone: with no conditions, cost or action, nothing can be unlocked from it.
struct AirlinePassSegmentTooltipUnavailableViewModel final : TooltipViewModel, IAirlinePassSegmentDetailsTooltipTitle {
    TOOLTIP_MODEL(AirlinePassSegmentTooltipUnavailableViewModel);
    AirlinePassSegmentTooltipUnavailableViewModel();
};

class AirlinePassSegmentDetailsAirportsAdapter final
    : public SingleViewTypeAdapter<AirlinePassSegmentDetailsAirportViewModel> {
    REFLECTED(AirlinePassSegmentDetailsAirportsAdapter, SingleViewTypeAdapter);

public:
    // Lets the list match old and new rows by StableId instead of by position.
    bool HasStableIds() const override { return true; }
    void Refresh(const Ptr<AirlinePassSegmentDetailsModel>& model);
    // Takes the same arguments as the unlock function of BuildRows, so it can be handed over as
    // that callback. BuildRows is static and has no adapter of its own to call.
    void OnClickUnlockAirlineInTooltip(const Ptr<PlayerAirline>& airline,
                                       const Ptr<AirlinePassSegmentAirportModel>& airport);

    /// The rows of a model, as they would show now.
    static std::vector<AirlinePassSegmentDetailsAirportViewModel> BuildRows(
        const AirlinePassSegmentDetailsModel& model,
        const Function<void(const Ptr<PlayerAirline>&, const Ptr<AirlinePassSegmentAirportModel>&)>& unlock,
        const Ref<Sprite>& airportLocked, const Ref<Sprite>& allUnlocked, Color unlocked, Color locked);

private:
    Ref<Sprite> _spritesAirportStatusAirportLocked, _spritesAirportStatusAllUnlocked;
    // Both are white and differ in alpha alone: 1 for an unlocked airport, 0.4 for a locked one,
    // which dims the picture without changing its hue.
    Color _airportImageColorUnlocked{1, 1, 1, 1}, _airportImageColorLocked{1, 1, 1, 0.4F};
    Ptr<AirlinePassSegmentDetailsModel> _model;
};

// Links the published model to the list: the adapter is no listener itself and gets its model
// through Refresh.
class AirlinePassSegmentDetailsAirports final : public AirlinePassSegmentDetailsListener {
    REFLECTED(AirlinePassSegmentDetailsAirports, AirlinePassSegmentDetailsListener);

    void OnModelReceived(const Ptr<AirlinePassSegmentDetailsModel>& model) override;

    Ref<AirlinePassSegmentDetailsAirportsAdapter> _adapter;
};

/// The conditions of a tooltip: the second shows only when there is one.
class AirlinePassSegmentTooltipObjectivesView : public Behaviour {
    REFLECTED(AirlinePassSegmentTooltipObjectivesView, Behaviour);

    // Tied to enabling, not to starting, so a view that is switched off and on again fills itself
    // anew.
    void OnEnable() override;

    Ref<UIAirlineUnlockObjectiveItem> _first, _second;
};

/// Those of an airport whose conditions are all met.
class AirlinePassSegmentTooltipObjectivesCompletedView final : public AirlinePassSegmentTooltipObjectivesView {
    REFLECTED(AirlinePassSegmentTooltipObjectivesCompletedView, AirlinePassSegmentTooltipObjectivesView);
};

/// Those of an airport that still misses some.
class AirlinePassSegmentTooltipObjectivesUncompletedView final : public AirlinePassSegmentTooltipObjectivesView {
    REFLECTED(AirlinePassSegmentTooltipObjectivesUncompletedView, AirlinePassSegmentTooltipObjectivesView);
};

}  // namespace paxhaven
