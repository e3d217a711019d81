/*
 * Orders the shop's list by the chosen criteria and drives the column headings that choose them. A
 * click on a heading runs the action in its model, which moves that criterion to the end of the
 * list with its next direction; the changed list then gives all the headings new models.
 * SortContracts holds no state: it takes the models by value and returns them in order, reading
 * the criteria from the back, where the newest stands.
 */
#include "planning/shop/contract_shop_sorting.h"

#include "airlines/contracts/contract_info.h"
#include "app/config/airlines/airline.h"
#include "engine/core/strings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/theme.h"
#include "foundation/reactive/models/model_holder.h"
#include "progression/tutorial/game_interactions.h"

namespace paxhaven {

REFLECT(ContractShopSortGroupHolder, _companyHolder, _rewardHolder, _slotTimeHolder, _aircraftHolder, _flightHolder,
        _requirementsHolder);

namespace {

using contract_shop::ContractModel;
using Direction = ContractShopSortDirection;

// Counts the full prerequisite list, not the card's: two services and a belt loader prerequisite
// make 3 here, though the card has only two icons for them.
std::size_t RequirementCount(const ContractInfo& contract) {
    return contract.NecessaryServicesIds().size() + contract_shop::ListedPrerequisites(contract).size();
}

// Gives the ascending order; the caller turns it round for a descending criterion. Equal hands the
// decision to the next criterion, so company names that differ only in ASCII case count as a tie.
std::strong_ordering CompareTo(const ContractModel& a, const ContractModel& b, ContractShopSortType type) {
    switch (type) {
        case ContractShopSortType::Company:
            return ToLowerAscii(a.Info->GetAirline()->BaseName()) <=> ToLowerAscii(b.Info->GetAirline()->BaseName());
        case ContractShopSortType::Reward: return a.TotalProfitRounded <=> b.TotalProfitRounded;
        case ContractShopSortType::SlotTime: return a.Info->GetSlotTime() <=> b.Info->GetSlotTime();
        case ContractShopSortType::Aircraft: return a.Info->GetHaulType() <=> b.Info->GetHaulType();
        case ContractShopSortType::Flight: return a.GetFlightTypeCompareValue() <=> b.GetFlightTypeCompareValue();
        case ContractShopSortType::Requirements: return RequirementCount(*a.Info) <=> RequirementCount(*b.Info);
    }
    return std::strong_ordering::equal;
}

}  // namespace

ContractShopModels SortContracts(ContractShopModels models, const ContractShopSortParams& criteria) {
    const bool sorted = std::ranges::any_of(criteria, [](const auto& each) { return each.second != Direction::None; });
    if (!sorted) {
        // Stable, so both groups keep their inner order: new A, known B, new C becomes A, C, B.
        std::ranges::stable_partition(models, [](const ContractModel& model) { return model.Info->IsNewModel(); });
        return models;
    }
    // A chosen order replaces the grouping of new aircraft: ties keep the registry's order.
    std::ranges::stable_sort(models, [&](const ContractModel& a, const ContractModel& b) {
        // Runs from the newest criterion to the oldest. With Reward ascending followed by Company
        // descending, the company decides, and the reward only orders contracts of the same
        // company.
        for (auto criterion = criteria.rbegin(); criterion != criteria.rend(); ++criterion) {
            if (criterion->second == Direction::None) continue;
            const std::strong_ordering order = CompareTo(a, b, criterion->first);
            // True puts a first. For rewards 100 and 300, the order is less: ascending gives true,
            // descending false, so 300 leads. Ties must not get this far: under a descending
            // criterion they would yield true for both (a, b) and (b, a), which breaks the strict
            // ordering that the sort requires.
            if (order != 0) return (order < 0) == (criterion->second == Direction::Ascending);
        }
        return false;
    });
    return models;
}

void ContractShopSortGroupHolder::OnStart() {
    // Runs on every change of the criteria, since one click can alter the heading it hits and the
    // models must show the directions now in force.
    _sortParams.Subscribe([this] { InitializeButtons(); }).AddTo(this);
    // When sorting is not authorized, the criteria are dropped as well, so no order stays on that
    // the player could not change.
    GameInteractions::ContractSortAuthorizedObservable().WhereFalse().Subscribe([this] { ResetSorts(); }).AddTo(this);
}

void ContractShopSortGroupHolder::InitializeButtons() {
    using enum ContractShopSortType;
    const std::pair<ContractShopSortType, Ref<ModelHolder>> buttons[] = {
        {Company, _companyHolder},   {Reward, _rewardHolder}, {SlotTime, _slotTimeHolder},
        {Aircraft, _aircraftHolder}, {Flight, _flightHolder}, {Requirements, _requirementsHolder}};
    for (const auto& [type, holder] : buttons) {
        ContractShopSortViewModel model;
        model.Direction = DirectionOf(type);
        model.OnClick = [this, type] { SetToNextDirection(type); };
        holder->SetModel(model);
    }
}

Direction ContractShopSortGroupHolder::DirectionOf(ContractShopSortType type) const {
    // A type that is not in the list is off; types are stored only once they have a direction.
    for (const auto& [each, direction] : _sortParams.Value())
        if (each == type) return direction;
    return Direction::None;
}

void ContractShopSortGroupHolder::SetToNextDirection(ContractShopSortType type) {
    ContractShopSortParams criteria = _sortParams.Value();
    // Taking the old entry out first keeps each type in the list at most once, and appending makes
    // it the newest.
    std::erase_if(criteria, [=](const auto& criterion) { return criterion.first == type; });
    // DirectionOf reads the property, which still holds the old list, so the erase above does not
    // hide the present direction. From Reward ascending, Company ascending, a click on Reward
    // gives Company ascending, Reward descending.
    criteria.emplace_back(type,
                          DirectionOf(type) == Direction::Ascending ? Direction::Descending : Direction::Ascending);
    _sortParams.SetValue(std::move(criteria));
}

/// The heading of a column, with an arrow for its direction.
class ContractShopSortButtonView final : public GameReadyBehaviour {
    REFLECTED(ContractShopSortButtonView, GameReadyBehaviour);

    void OnGameReady() override {
        GameInteractions::ContractSortAuthorizedObservable()
            .Subscribe([this](bool allowed) { GetComponent<Button>()->SetEnabled(allowed); })
            .AddTo(this);
    }

    void OnEnable() override {
        const auto models = GetModelObservableNotNull<ContractShopSortViewModel>(this);
        models.Subscribe([this](const auto& model) { Show(model->Direction); }).AddToOnDisable(this);
        // A click is paired with the latest model, so it runs the action that the heading holds at
        // that moment, without a new click subscription for each model.
        GetComponent<Button>()
            ->OnClick()
            .WithLatestFrom(models)
            .Subscribe([](Unit, const Ptr<ContractShopSortViewModel>& model) {
                // A heading without an action takes no click.
                if (model->OnClick) model->OnClick();
            })
            .AddToOnDisable(this);
    }

    void Show(Direction direction) {
        // Indexed by the value of the direction, so the names must stay in the order None,
        // Ascending, Descending.
        constexpr std::array kArrows = {"unfold_more", "arrow_upward", "arrow_downward"};
        _arrow->SetIcon(kArrows.at(static_cast<std::size_t>(direction)));
        _arrow->SetColor(Theme::GetColor(direction == Direction::None ? "outline" : "primary"));
        _highlight->SetEnabled(direction != Direction::None);
    }

    Ref<Image> _arrow, _highlight;
};
REFLECT(ContractShopSortButtonView, _arrow, _highlight);

}  // namespace paxhaven
