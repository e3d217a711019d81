// The Tools page's button that puts a buildable for debugging in the player's hand.

#include "airport/buildables/buildable.h"
#include "airport/builder/buildable_placer.h"
#include "app/config/buildables/buildable_category.h"
#include "app/config/buildables/buildable_configuration.h"
#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/assets/game_asset_cache.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

/// Closes the panel and starts to place the debugging buildable, as the catalogue starts a placement. Its
/// configuration joins the cached buildables only on the first tap, so that no player's catalogue ever holds it.
class PlaceDebugBuildableButton final : public BaseButton {
    REFLECTED(PlaceDebugBuildableButton, BaseButton);

    void OnClick() override {
        const Ref<BuildablePlacer>& placer = BuildablePlacer::Instance();
        if (!placer) return Log::Warning("There is no airport to place a buildable in");
        if (!GameAssetCache::HasBuildableConfiguration(_configuration->Id()) &&
            !GameAssetCache::AddBuildableAsset(_configuration, _configuration->TemplateReference()))
            return;
        const Ref<SceneObject> model = _configuration->TemplateReference().GetOrLoad();
        const Ref<Buildable> buildable = model ? model->GetComponent<Buildable>() : nullptr;
        if (!buildable) return Log::Error("The debug buildable's template has no buildable");
        _debugPanelScreenElement->Close();
        // It stands in the terminal, which the outside view hides under its roof.
        const bool inside = EnumHelper::IsInteriorCategory(_configuration->Category());
        if (inside == UIManager::Instance()->IsExteriorView().Value()) UIManager::Instance()->SwitchGameView();
        placer->InstantiateEquipmentOnGrid(buildable, nullptr);
    }

    Ref<BuildableConfiguration> _configuration;
    Ref<ScreenElement> _debugPanelScreenElement;
};
REFLECT(PlaceDebugBuildableButton, _configuration, _debugPanelScreenElement);

}  // namespace paxhaven
