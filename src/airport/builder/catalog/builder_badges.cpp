#include "airport/builder/catalog/builder_badges.h"

#include "airport/builder/catalog/builder_content_manager.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/startup/airport.h"
#include "datastores/badges/notification_badge_tree_element.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(UIBuilderNotificationManager, _tree);
REFLECT(BuilderPathHolder);
REFLECT(HomepageBuilderNotificationPathHolder);

std::string UIBuilderNotificationManager::GetViewPath(bool isExterior) {
    return NotificationLeaves::GetPath(Airport::Current()->Id(), GetInteriorExteriorName(isExterior));
}

std::string UIBuilderNotificationManager::GetCategoryPath(BuildableCategory category) {
    return NotificationLeaves::GetPath(GetViewPath(EnumHelper::IsExteriorCategory(category)), ToString(category));
}

std::string UIBuilderNotificationManager::GetBuildableNotificationPath(const BuildableConfiguration& kind) {
    return NotificationLeaves::GetPath(GetCategoryPath(kind.Category()), kind.Id());
}

void UIBuilderNotificationManager::OnCreate() {
    BuilderContentManager::ObserveContentRefreshed()
        .Subscribe([this] {
            _tree->Clear();
            for (const auto& kind : BuilderContentManager::Instance()->Constructable())
                _tree->AddOrUpdate(GetBuildableNotificationPath(*kind), 1);
            _tree->FillWithInitialValues();
        })
        .AddTo(this);
}

void HomepageBuilderNotificationPathHolder::OnStart() {
    GameInitializationStatus::ObserveGameReady()
        .SelectMany([] { return UIManager::Instance()->IsExteriorView().AsObservable(); })
        .Subscribe([this](bool isExterior) { SetPath(UIBuilderNotificationManager::GetViewPath(isExterior)); })
        .AddTo(this);
}

}  // namespace paxhaven
