/*
 * Finds the template for each item's view type in two adapters whose items carry that type. Both
 * ask their subclass for the templates in OnCreate and keep them, so OnCreate must have run before
 * a template is looked up. One looks the type up in a map; the other scans a list in order and
 * checks the item's class before it binds a row. A type without a template throws in both.
 */
#include "ui/framework/lists/adapters/view_type_adapters.h"

#include <fmt/format.h>

namespace paxhaven {

REFLECT(MultipleViewTypeAdapter);
REFLECT(MultiViewTypeAdapter);

void MultipleViewTypeAdapter::OnCreate() {
    Adapter::OnCreate();
    _viewHolderByType = GetViewHolderByType();
}

// Asks the subclass again instead of reading the stored map, so the answer does not depend on
// OnCreate.
std::vector<std::uint32_t> MultipleViewTypeAdapter::GetItemViewTypes() const {
    std::vector<std::uint32_t> types;
    for (const auto& [type, holder] : GetViewHolderByType()) types.push_back(type);
    return types;
}

Ref<ViewHolder> MultipleViewTypeAdapter::GetTemplateForType(std::uint32_t viewType) const {
    const auto found = _viewHolderByType.find(viewType);
    if (found == _viewHolderByType.end())
        throw std::out_of_range(fmt::format("key not found: {} has no template for view type {}", Path(), viewType));
    return found->second;
}

void MultiViewTypeAdapter::OnCreate() {
    Adapter::OnCreate();
    _typeByViewHolder = GetViewHoldersAndTypes();
}

std::vector<std::uint32_t> MultiViewTypeAdapter::GetItemViewTypes() const {
    std::vector<std::uint32_t> types;
    for (const TemplateAndType& entry : _typeByViewHolder) types.push_back(entry.Template->GetViewType());
    return types;
}

void MultiViewTypeAdapter::OnBindViewHolder(ViewHolder& holder, int position) {
    const AnyModel item = GetItemAt(position);
    // Comes before Bind, so a mismatched item leaves the row as it was. An empty item passes, as
    // Showing accepts it.
    if (!Find(GetItemViewType(position)).Accepts(item)) throw std::bad_cast();
    holder.Bind(item);
}

const MultiViewTypeAdapter::TemplateAndType& MultiViewTypeAdapter::Find(std::uint32_t viewType) const {
    for (const TemplateAndType& entry : _typeByViewHolder)
        if (entry.Template->GetViewType() == viewType) return entry;
    throw InvalidOperationError(
        fmt::format("no matching element: {} has no template for view type {}", Path(), viewType));
}

}  // namespace paxhaven
