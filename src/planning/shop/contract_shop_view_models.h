#pragma once

#include "foundation/reactive/models/any_model.h"
#include "planning/shop/contract_shop_model.h"
#include "ui/framework/lists/list_item.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

VIEW_MODEL_INTERFACE(ICompanyLogoSprite, Ref<Sprite>, CompanySprite);
VIEW_MODEL_INTERFACE(IContractDetailsButtonAction, paxhaven::Action, Action);
VIEW_MODEL_INTERFACE(IItemButtonAction, paxhaven::Action, Action);

struct RequirementViewModel {
    Ref<Sprite> Icon;
    Color BackgroundColor;
};

/// What every row of the shop shows. Its title is the airline's name, and its image the aircraft.
struct ContractRowViewModel : ViewModel,
                              IStableId,
                              ICompanyLogoSprite,
                              IItemButtonAction,
                              IRawTitle,
                              IImage,
                              IAircraftModelName {
    /// A contract that changes state becomes another row.
    std::string StableId() const override { return fmt::format("{}/{}", ContractId, ToString(State)); }

    std::string ContractId, GameId;
    ContractState State{};
};

struct SignableContractViewModel final : ContractRowViewModel {
    bool IsNewAircraft = false;
    Color TimeSlotColor;
    std::vector<RequirementViewModel> Requirements;
    Ref<Sprite> AircraftTypeSprite;
    std::string FlightTypeLabel, FlightCountLabel, RewardLabel, TimeSlotLabel, TimeSlotHours;
};

template <ContractState>
struct SignedContractViewModel final : ContractRowViewModel, IContractDetailsButtonAction {};

/// Says how many of its flights are in the planning while some are still to be placed.
template <>
struct SignedContractViewModel<ContractState::Planned> final : ContractRowViewModel,
                                                               IContractDetailsButtonAction,
                                                               ILocalizedLabel {};

using ReadyToPlanContractViewModel = SignedContractViewModel<ContractState::ReadyToPlan>;
using PlannedContractViewModel = SignedContractViewModel<ContractState::Planned>;
using CancelledContractViewModel = SignedContractViewModel<ContractState::Cancelled>;
using CompletedContractViewModel = SignedContractViewModel<ContractState::Completed>;

class ContractShopViewModelFactory final : public Behaviour {
    REFLECTED(ContractShopViewModelFactory, Behaviour);

public:
    static constexpr char MoreServicesIcon[] = "SP_Icon_MoreServices";

    AnyModel GetViewModel(const contract_shop::ContractModel& model) const;

    int MaxRequirementsDisplayed() const { return _maxRequirementsDisplayed; }
    /// What the airport lacks comes first. When they do not all fit, the last icon stands for the rest.
    std::vector<RequirementViewModel> GetRequiredServiceViewModelList(const ContractInfo& contract) const;

private:
    struct Requirement {
        Ref<Sprite> icon;
        bool isAvailable;
    };

    AnyModel GetSignableContractViewModel(const contract_shop::ContractModel& model) const;
    std::vector<Requirement> GetAllRequirementList(const ContractInfo& contract) const;
    bool IsLicensed(const std::string& serviceId) const;

    int _maxRequirementsDisplayed = 4;
    Color _availableRequirementBackgroundColor;
    Color _unavailableRequirementBackgroundColor{1, 0, 0, 1};
    std::vector<std::string> _deprecatedServicesToIgnore{"christmas_service_santa"};
};

/// In the current flow, with the panel of signed contracts open.
void OpenPlanningWithContracts();
/// "Planned" once every flight of the contract is in the planning, else "2 of 4 flights planned".
LocalizedString PlannedStateOf(const ContractInfo& contract);
/// "5 flights".
std::string FlightCountOf(const ContractInfo& contract);
/// The contract's aircraft in the livery that it would wear. It may be empty.
Ref<Sprite> AircraftPictureOf(const ContractInfo& contract);

}  // namespace paxhaven
