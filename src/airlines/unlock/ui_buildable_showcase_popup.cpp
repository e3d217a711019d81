/*
 * Builds the summary of an airline's pass from two separate walks over its rewards: one lists
 * buildables, aircraft and liveries, the other adds up money by currency. The popup then lays both
 * lists side by side, line by line, although entries and totals on the same line have nothing to
 * do with each other. Line cards are made when first needed and reused for the next airline, so
 * each showing hides them all before filling the ones it needs.
 */
#include "airlines/unlock/ui_buildable_showcase_popup.h"

#include <set>

#include "airlines/liveries/livery.h"
#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline.h"
#include "airport/buildables/buildable_extensions.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/buildables/buildable_view_info.h"
#include "app/content/game_data.h"
#include "economy/rewards/rewards.h"
#include "economy/wallet/currency_info.h"
#include "engine/art/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/ui/user_interface_utils.h"

namespace paxhaven {

namespace {

// What the left side of a line shows. Either sprite may be null, and its image is then hidden.
struct Entry {
    Ref<Sprite> miniature, categoryIcon;
    std::string category, name;
};

struct Total {
    Ref<CurrencyInfo> currency;
    std::int64_t amount = 0;
};

// Aircraft and liveries share this form: both take the model's haul type as their category.
Entry EntryOf(const AircraftModel& model, Ref<Sprite> miniature, const std::string& name) {
    const HaulType haul = model.GetHaulType();
    return {std::move(miniature), HaulTypeExtensions::GetIcon(haul), HaulTypeExtensions::ToLocalizedString(haul), name};
}

/// A model is shown in the airline's own colours, whatever livery the reward carries.
Ref<Sprite> OwnPaintOf(const AircraftModel& model, const std::string& airlineId) {
    for (const Ref<Livery>& livery : model.DefaultLiveries())
        if (livery->AirlineId() == airlineId) return livery->Sprite3D();
    // Without a livery of this airline the entry keeps its name and category but has no miniature.
    return {};
}

// Entries follow the order of the pass levels. Rewards of other kinds, such as currency, add
// nothing here.
std::vector<Entry> EntriesOf(const PlayerAirline& airline) {
    std::vector<Entry> entries;
    std::set<std::string> buildableIds;
    for (const auto& [rank, ranked] : airline.PassData()->PassRewardByLevel()) {
        const Ptr<Reward>& reward = ranked->GetReward();
        // The id is inserted only when the reward is a buildable, and insert reports whether it
        // was new. A building given at levels 3 and 8 is thus listed once, at level 3. Aircraft
        // and liveries are not checked for repeats.
        if (const auto building = reward.As<BuildableReward>();
            building && buildableIds.insert(reward->GetRewardId()).second) {
            const BuildableConfiguration& kind = *building->GetBuildable();
            entries.push_back({kind.ViewInfo()->GetInitialMiniatureForCurrentAirport(),
                               BuildableHelpers::GetIcon(kind.Category()),
                               EnumHelper::ToLocalizedString(kind.Category()), kind.BuildableName()});
        }
        if (const auto aircraft = reward.As<AircraftModelReward>()) {
            const AircraftModel& model = *aircraft->GetLivery()->GetAircraftModel();
            entries.push_back(EntryOf(model, OwnPaintOf(model, airline.AirlineId()), aircraft->FullName()));
        }
        if (const auto livery = reward.As<AircraftLiveryReward>()) {
            const Livery& paint = *livery->GetLivery();
            entries.push_back(EntryOf(*paint.GetAircraftModel(), paint.Sprite3D(), livery->FullName()));
        }
    }
    return entries;
}

// Rewards of 50 and 100 in the same currency become one total of 150.
std::vector<Total> TotalsOf(const PlayerAirline& airline) {
    std::vector<Total> totals;
    for (const auto& [rank, ranked] : airline.PassData()->PassRewardByLevel()) {
        const auto money = ranked->GetReward().As<CurrencyReward>();
        if (!money) continue;
        // Looks the currency up by its reference. A currency met for the first time gets a new
        // total that starts at 0, so the same addition serves both cases.
        const auto known = std::ranges::find(totals, money->GetCurrencyInfo(), &Total::currency);
        (known == totals.end() ? totals.emplace_back(Total{money->GetCurrencyInfo()}) : *known).amount +=
            money->Amount();
    }
    // Lowest display priority first; currencies of equal priority stay in the order in which the
    // pass gives them.
    std::ranges::stable_sort(totals, {}, [](const Total& total) { return total.currency->DisplayPriority(); });
    return totals;
}

}  // namespace

/// One line of the showcase: a thing on the left, a currency's total on the right, or both.
class UIBuildableShowcaseItem final : public Behaviour {
    REFLECTED(UIBuildableShowcaseItem, Behaviour);

public:
    /// Null hides that side.
    void Init(const Entry* entry) {
        // Must be set on each call, as a reused card may have had this side hidden for another
        // airline. The entry is only read during the call, because it points into a local list of
        // SetAirline.
        _entry->SetActive(entry != nullptr);
        if (!entry) return;
        _miniature->SetSprite(entry->miniature);
        _miniature->SetEnabled(static_cast<bool>(entry->miniature));
        _categoryIcon->SetSprite(entry->categoryIcon);
        _categoryIcon->GetSceneObject().SetActive(static_cast<bool>(entry->categoryIcon));
        _category->SetText(entry->category);
        _name->SetText(entry->name);
    }

    // Works as Init does for the right side, and is independent of it.
    void InitCurrency(const Total* total) {
        _currency->SetActive(total != nullptr);
        if (!total) return;
        _currencyImage->SetSprite(total->currency->Icon());
        _currencyType->SetText(total->currency->Name());
        _currencyAmount->SetText(std::to_string(total->amount));
    }

private:
    Ref<SceneObject> _entry, _currency;
    Ref<Text> _category, _name, _currencyType, _currencyAmount;
    Ref<Image> _miniature, _categoryIcon, _currencyImage;
};
REFLECT(UIBuildableShowcaseItem, _entry, _currency, _category, _name, _currencyType, _currencyAmount, _miniature,
        _categoryIcon, _currencyImage);

REFLECT(UIBuildableShowcasePopup, _airlineLogo, _parent, _item, _scrollView);

void UIBuildableShowcasePopup::Show(const PlayerAirline& airline) {
    OpenIfNot();
    SetAirline(airline);
}

void UIBuildableShowcasePopup::SetAirline(const PlayerAirline& airline) {
    UserInterfaceUtils::ScrollToTop(*_scrollView);
    _airlineLogo->SetSprite(airline.GetAirline()->GetLogo());
    // The previous airline may have filled more lines than this one needs, and those would
    // otherwise stay visible.
    for (const auto& card : _buildableShowcaseItemList) card->GetSceneObject().SetActive(false);

    const std::vector<Entry> entries = EntriesOf(airline);
    const std::vector<Total> totals = TotalsOf(airline);
    // The longer list decides the number of lines. Seven entries and three totals give seven
    // cards, of which the last four have an empty right side.
    for (std::size_t index = 0; index < std::max(entries.size(), totals.size()); ++index) {
        UIBuildableShowcaseItem& card = Card(index);
        card.GetSceneObject().SetActive(true);
        card.Init(index < entries.size() ? &entries[index] : nullptr);
        card.InitCurrency(index < totals.size() ? &totals[index] : nullptr);
    }
}

// The index may be at most the number of cards made so far. SetAirline counts up from 0, so adding
// a single card at a time is enough. Cards are never removed from the list.
UIBuildableShowcaseItem& UIBuildableShowcasePopup::Card(std::size_t index) {
    if (index == _buildableShowcaseItemList.size()) _buildableShowcaseItemList.push_back(Instantiate(_item, _parent));
    return *_buildableShowcaseItemList[index];
}

}  // namespace paxhaven
