/*
 * Builds the paths under which the builder's badges are kept, fills the badge tree with one entry
 * for each constructable kind, and tells the path holders which part of the tree they show. Paths
 * nest from airport to side to category to kind, so the holders have to put theirs together in the
 * same order as the tree's entries. The holders follow the view, and their paths change when the
 * player switches sides.
 */
#include "airport/builder/catalog/builder_badges.h"

#include "airport/builder/catalog/builder_content_manager.h"
#include "airport/builder/catalog/builder_widgets.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/startup/airport.h"
#include "datastores/badges/notification_badge_tree_element.h"
#include "engine/core/log.h"
#include "engine/reactive/combine.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(UIBuilderNotificationManager, _tree);
REFLECT(BuilderPathHolder);
REFLECT(BuilderCategoryNotificationPathHolder);
REFLECT(HomepageBuilderNotificationPathHolder);

std::string UIBuilderNotificationManager::GetViewPath(bool isExterior) {
    return NotificationLeaves::GetPath(Airport::Current()->Id(), GetInteriorExteriorName(isExterior));
}

// The side comes from the category itself, not from the view the player has open.
std::string UIBuilderNotificationManager::GetCategoryPath(BuildableCategory category) {
    return NotificationLeaves::GetPath(GetViewPath(EnumHelper::IsExteriorCategory(category)), ToString(category));
}

// At an airport "north", an exterior kind "desk1" gets north/exterior, then its category, then
// desk1.
std::string UIBuilderNotificationManager::GetBuildableNotificationPath(const BuildableConfiguration& kind) {
    return NotificationLeaves::GetPath(GetCategoryPath(kind.Category()), kind.Id());
}

void UIBuilderNotificationManager::OnCreate() {
    BuilderContentManager::ObserveContentRefreshed()
        .Subscribe([this] {
            // Each refresh builds the tree anew, so a kind that can no longer be constructed loses
            // its entry.
            _tree->Clear();
            for (const auto& kind : BuilderContentManager::Instance()->Constructable())
                _tree->AddOrUpdate(GetBuildableNotificationPath(*kind), 1);
            // Runs once all the entries are in.
            _tree->FillWithInitialValues();
        })
        .AddTo(this);
}

// Finds the tab's button above it. Without one the property stays empty, and the path is never
// set.
void BuilderCategoryNotificationPathHolder::OnStart() {
    const Ref<BuilderUICategoryButton> button = GetComponentInParent<BuilderUICategoryButton>();
    if (!button) {
        Log::Error(
            "No builderUICategoryButton found in parent. This is required to display the category notifications in "
            "the builder");
        return;
    }
    _builderUICategoryButton.SetValue(button);
}

void BuilderCategoryNotificationPathHolder::OnEnable() {
    // Waits until an airport is there, because its id is read at once.
    const auto airportId =
        Observable<Ref<AirportData>>(Airport::Property()).NotNull().Select([](const Ref<AirportData>& airport) {
            return airport->Id();
        });
    const auto viewName = UIManager::Instance()->IsExteriorView().Select(
        [](bool isExterior) { return UIBuilderNotificationManager::GetInteriorExteriorName(isExterior); });
    // Waits for the button that OnStart finds, so it does not matter which of the two methods runs
    // first. After that it follows the button's category.
    const auto categoryName =
        _builderUICategoryButton.NotNull().TakeFirst().SelectMany([](const Ref<BuilderUICategoryButton>& button) {
            return button->AssociatedBuildableCategory().Select(
                [](BuildableCategory category) { return std::string(ToString(category)); });
        });
    // Gives nothing until airport, side and category are all known, then a new path whenever one
    // of them changes. The subscription ends on disable, and the next enable makes a new one.
    CombineLatest(airportId, viewName, categoryName)
        .Subscribe([this](const std::string& airport, const std::string& view, const std::string& category) {
            _path.SetValue(NotificationLeaves::GetPath(NotificationLeaves::GetPath(airport, view), category));
        })
        .AddToOnDisable(this);
}

void HomepageBuilderNotificationPathHolder::OnStart() {
    // Waits for the game to be ready, because GetViewPath reads the id of the current airport.
    GameInitializationStatus::ObserveGameReady()
        .SelectMany([] { return UIManager::Instance()->IsExteriorView().AsObservable(); })
        .Subscribe([this](bool isExterior) { SetPath(UIBuilderNotificationManager::GetViewPath(isExterior)); })
        .AddTo(this);
}

}  // namespace paxhaven
