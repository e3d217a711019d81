#pragma once

#include "ui/shell/ui_screen.h"

namespace paxhaven {

class Button;
class Canvas;
class ContractInfo;
class HoverLabel;
class Image;
class RedirectionAction;
class Text;
class Toggle;
class UIContractServiceItem;
class UIContractSignButton;

/// One line of the popup's table of profits.
struct ContractChargeLine {
    REFLECTED(ContractChargeLine);

    void Show(int flight, int contract) const;
    /// As Show, but a line that brings nothing is left out of the table: a row of zeros reads as a figure still to
    /// come.
    void ShowUnlessNothing(int flight, int contract) const;

    Ref<Text> title, perFlight, byContract;
};

/// Everything about one contract, as it stands when the popup opens, and the button for the next step.
class UIContractPopup final : public UIPopup {
    REFLECTED(UIContractPopup, UIPopup);

public:
    static constexpr char AirlinesContractOpenedEvent[] = "airlines_contract_opened";

    void Show(const Ptr<ContractInfo>& contract);

private:
    using Slots = std::vector<Ref<UIContractServiceItem>>;

    void OnCreate() override;
    void CloseActions() override;

    void SetContent(const Ptr<ContractInfo>& contract);
    void SetAirlineCard(const ContractInfo& contract, int relationship);
    void SetGeneralPage(const ContractInfo& contract);
    void SetProfitsDetailsPage(const ContractInfo& contract, int relationship);
    void SetServices(const ContractInfo& contract, int relationship);
    void SetObjectives(const ContractInfo& contract, int relationship);
    void SetPrerequisites(const ContractInfo& contract);
    void SetFooterButtons(const Ptr<ContractInfo>& contract);
    void DisplaySubcanvas(std::size_t page);
    void GoToAdminBuilding();

    // The airline's card.
    Ref<Image> _airlineImage, _airlineColor, _aircraftSideviewImage;
    Ref<Text> _airlineName, _contractGameId, _aircraftModel, _route, _relationship, _totalProfit;
    Ref<SceneObject> _randomLiveryModeSceneObject;

    Ref<Toggle> _generalButton, _profitsButton, _servicesButton, _conditionsButton;
    /// Say, while the mouse rests on the tab of an empty page, why it is greyed: there are no services or conditions.
    Ref<HoverLabel> _servicesHint, _conditionsHint;
    /// The pages of those four.
    std::vector<Ref<Canvas>> popupSubCanvases;

    // The general page.
    Ref<Text> _contractType, _regularSubtext, _timeSlot, _timeSlotTitle, _ramp, _duration, _totalFlights, _PAXPerFlight;
    Ref<Text> _PAXChargePerContract, _aircraftChargePerContract, _objectivesCount, _averageWear;
    /// Says, while the mouse rests on the flights, what the days under them are, or why a charter has none.
    Ref<Text> _durationHint;
    Ref<Image> _timeSlotBackgroundSprite, _rampIconSprite;
    Ref<SceneObject> _servicesLayout, _noServices;
    /// Says so where a contract has no objectives, rather than leave their box empty.
    Ref<SceneObject> _noObjectives;
    Slots _serviceItems;
    /// Beside the services, under their own heading, what else the flights need, as the offer's card shows it: a
    /// stair truck is no service, and a row that said only that none is needed would hide it. A single one is named.
    Ref<SceneObject> _needsLayout;
    Slots _needItems;
    Ref<Text> _needText;
    /// Each label's parent is the objective's line.
    std::vector<Ref<Text>> _bigObjectiveTitles, _bigObjectiveLabels;

    // The profits.
    Ref<Text> _byContractTitle, _breakdownPenalty;
    ContractChargeLine _aircraftCharge, _bonusAircraftCharge, _PAXCharge, _bonusPAXCharge, _serviceCharge, _profit;

    // The services and the conditions.
    Ref<Text> _serviceRanking, _serviceCompletion;
    Slots _bigServiceItems, _prerequisites;
    Ref<Image> _warningServicesImage, _warningPrerequisitesImage;

    // The footer.
    Ref<Text> _acceptButtonText;
    Ref<UIContractSignButton> _uiContractSignButton;
    Ref<Button> _uiContractPlanButton, _uiTrackRecordButton;
    Ref<SceneObject> _goToAdminBuildingButtonObject;
    Ref<RedirectionAction> _redirectToBuilderAdminBuilding;
};

}  // namespace paxhaven
