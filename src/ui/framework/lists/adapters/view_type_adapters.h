#pragma once

#include <map>

#include "ui/framework/lists/adapters/typed_adapter.h"

namespace paxhaven {

/// An adapter that gives each new row the view type that it was made for.
template <class T>
class BaseViewTypeAdapter : public TypedAdapter<T> {
public:
    Ref<ViewHolder> OnCreateViewHolder(SceneNode parent, std::uint32_t viewType) override {
        const Ref<ViewHolder> holder = Adapter::OnCreateViewHolder(parent, viewType);
        holder->SetViewType(viewType);
        return holder;
    }
};

/// Shows every item with one template.
template <class T>
class SingleViewTypeAdapter : public BaseViewTypeAdapter<T> {
    REFLECTED(SingleViewTypeAdapter, Adapter) REFLECT_HERE(_itemViewHolder);

public:
    std::uint32_t GetItemViewType(int) const override { return _itemViewHolder->GetViewType(); }
    std::vector<std::uint32_t> GetItemViewTypes() const override { return {_itemViewHolder->GetViewType()}; }
    Ref<ViewHolder> GetTemplateForType(std::uint32_t) const override { return _itemViewHolder; }

protected:
    SingleViewTypeAdapter() = default;

    Ref<ViewHolder> _itemViewHolder;
};

/// Shows view models of any classes, each with the template of its IViewType.
class MultipleViewTypeAdapter : public BaseViewTypeAdapter<ViewTypeItem> {
    REFLECTED(MultipleViewTypeAdapter, Adapter);

public:
    std::uint32_t GetItemViewType(int position) const override { return Items()[position].ViewType; }
    std::vector<std::uint32_t> GetItemViewTypes() const override;
    Ref<ViewHolder> GetTemplateForType(std::uint32_t viewType) const override;

protected:
    using TemplateMap = std::map<std::uint32_t, Ref<ViewHolder>>;

    MultipleViewTypeAdapter() = default;

    void OnCreate() override;
    virtual TemplateMap GetViewHolderByType() const = 0;

private:
    TemplateMap _viewHolderByType;
};

/// Shows items that are paired with a view type by hand. Each template carries its own view type.
class MultiViewTypeAdapter : public TypedAdapter<ViewTypeItem> {
    REFLECTED(MultiViewTypeAdapter, Adapter);

public:
    std::uint32_t GetItemViewType(int position) const override { return Items()[position].ViewType; }
    std::vector<std::uint32_t> GetItemViewTypes() const override;
    Ref<ViewHolder> GetTemplateForType(std::uint32_t viewType) const override { return Find(viewType).Template; }
    /// Throws std::bad_cast for an item that its template cannot show.
    void OnBindViewHolder(ViewHolder& holder, int position) override;

protected:
    struct TemplateAndType {
        Ref<ViewHolder> Template;
        bool (*Accepts)(const AnyModel& item);
    };

    /// `return {Showing<Offer>(_offerRow), Showing<Heading>(_headingRow)};`
    template <class Item>
    static TemplateAndType Showing(const Ref<ViewHolder>& holder) {
        return {holder, [](const AnyModel& item) { return !item || item.Is<Item>(); }};
    }

    MultiViewTypeAdapter() = default;

    void OnCreate() override;
    /// Of two templates of one view type, the first is used.
    virtual std::vector<TemplateAndType> GetViewHoldersAndTypes() = 0;

private:
    const TemplateAndType& Find(std::uint32_t viewType) const;

    std::vector<TemplateAndType> _typeByViewHolder;
};

}  // namespace paxhaven
