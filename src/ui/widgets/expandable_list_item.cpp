/*
 * A click flips the entry's fold state first, switches its sub-items and optional background to
 * match, and only then colours the arrow from the new state.
 */
#include "ui/widgets/expandable_list_item.h"

#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"
#include "foundation/constants/colors.h"

namespace paxhaven {

REFLECT(SubListItem);
REFLECT(ListExpanderButton, OPTIONAL(_arrowImage));
REFLECT(ExpandableListItem, _button, _spawnContainer, OPTIONAL(_background));

void ListExpanderButton::OnClick() {
    const Ref<ExpandableListItem> list = GetComponentInParent<ExpandableListItem>();
    list->OnExpandButtonClicked();
    if (!_arrowImage) return;
    // Adds a half turn to the current rotation, so two clicks bring the arrow back.
    _arrowImage->GetTransform().Rotate({0, 0, 180});
    _arrowImage->SetColor(list->Unfolded() ? Colors::MissionYellow : Color::White());
}

void ExpandableListItem::OnExpandButtonClicked() {
    _unfolded = !_unfolded;
    // Switches only the items added so far; one added later keeps its own active state until the
    // next click.
    for (const Ref<SubListItem>& item : _subListItems) _unfolded ? item->Show() : item->Hide();
    if (_background) _background->SetActive(_unfolded);
}

}  // namespace paxhaven
