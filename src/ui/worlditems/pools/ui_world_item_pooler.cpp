/*
 * Lends scene elements out of one object pool per identifier. OnCreate fills the map of pools from
 * _poolInfo, so it has to run before GetNew or Release can find a pool. The pools call back into
 * ConstructItem and DestroyItem, and _isStored on each item tells a lent one from a stored one.
 */
#include "ui/worlditems/pools/ui_world_item_pooler.h"

#include "engine/reflect/reflect.h"
#include "ui/shell/screen_components.h"

namespace paxhaven {

REFLECT(UIWorldItemIdentifier);
REFLECT(UIWorldItem, _identifier, _interactable);
REFLECT(UIWorldItemPoolInfo, _template, _min, _max);
REFLECT(UIWorldItemPooler, _poolInfo, _interactableParent, _nonInteractableParent);
REFLECT(UIWorldItemManager, _pooler);

void UIWorldItemPooler::OnCreate() {
    for (const UIWorldItemPoolInfo& info : _poolInfo) {
        const Ref<UIWorldItem>& itemTemplate = info.Template();
        Pool::Options options{.DefaultCapacity = info.Min(),
                              .MaxSize = info.Max(),
                              .Create = [this, itemTemplate] { return ConstructItem(itemTemplate); },
                              .OnDestroy = DestroyItem};
        // try_emplace leaves an existing pool alone and reports false, which turns two templates
        // with one identifier into an error here.
        if (!_identifierToPools.try_emplace(itemTemplate->Identifier(), std::move(options)).second)
            throw std::logic_error(itemTemplate->Path() + " has the identifier of another pool.");
    }
}

Ref<UIWorldItem> UIWorldItemPooler::GetNew(const Ref<UIWorldItemIdentifier>& identifier) {
    const Ref<UIWorldItem> item = GetPool(identifier).Get();
    item->_isStored = false;
    return item;
}

void UIWorldItemPooler::Release(const Ref<UIWorldItem>& item) {
    if (std::exchange(item->_isStored, true)) throw std::logic_error(item->Path() + " is in its pool already.");
    // Dropped before the item is stored, so that the next borrower does not inherit the last one's
    // callback.
    item->GiveBack = {};
    GetPool(item->Identifier()).Free(item);
}

Ref<UIWorldItem> UIWorldItemPooler::ConstructItem(const Ref<UIWorldItem>& itemTemplate) const {
    const Ref<UIWorldItem> item =
        Instantiate(itemTemplate, itemTemplate->Interactable() ? _interactableParent : _nonInteractableParent);
    if (const auto element = item->GetComponent<UIElement>()) element->Initialize();
    // Switched off only after Initialize has run; whoever borrows the item switches it on.
    item->GetSceneObject().SetActive(false);
    return item;
}

void UIWorldItemPooler::DestroyItem(const Ref<UIWorldItem>& item) {
    if (item) Destroy(&item->GetSceneObject());
}

}  // namespace paxhaven
