/*
 * Lends pooled world-item elements and takes them back, with the way back stored on the item when
 * it is lent.
 */
#include "ui/worlditems/controllers/ui_world_item_controller.h"

#include "ui/shell/screen_components.h"
#include "ui/worlditems/pools/ui_world_item_pooler.h"

namespace paxhaven {

Ref<UIElement> WorldItemLoans::Take(const Ref<UIWorldItemIdentifier>& identifier, Action giveBack) {
    const Ref<UIWorldItem> item = UIWorldItemManager::Instance()->Pooler().GetNew(identifier);
    const Ref<UIElement> element = item->GetComponent<UIElement>();
    // A controller's callback goes through its Remove, so its map entry goes too; a plain GiveBack
    // would leave that entry behind.
    item->GiveBack = giveBack ? std::move(giveBack) : Action([element] { GiveBack(element); });
    item->GetSceneObject().SetActive(true);
    return element;
}

void WorldItemLoans::GiveBack(const Ref<UIElement>& element) {
    // While the airport unloads, the elements may go before the objects under them.
    if (!element || !UIWorldItemManager::Instance()) return;
    element->SetVisible(false);
    element->GetSceneObject().SetActive(false);
    // Reset before the release, so the next loan starts without the old content.
    element->Initialize();
    UIWorldItemManager::Instance()->Pooler().Release(element->GetComponent<UIWorldItem>());
}

}  // namespace paxhaven
