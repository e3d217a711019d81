#pragma once

#include "ui/framework/lists/holders/view_holder.h"

namespace paxhaven {

class ViewType;

/// A row whose template may name its view type by an asset, which then holds over what the adapter says.
class NamedTypeViewHolder : public ViewHolder {
    REFLECTED(NamedTypeViewHolder, ViewHolder);

public:
    std::uint32_t GetViewType() const override;

protected:
    NamedTypeViewHolder() = default;

private:
    Ref<ViewType> _viewType;
};

/// The usual row: it hands its item to the ModelHolder on its object, to which the row's views listen.
class ReactiveViewHolder : public NamedTypeViewHolder {
    REFLECTED(ReactiveViewHolder, NamedTypeViewHolder);

protected:
    void BindData(const AnyModel& item) override;
    void CheckContent(ContentCheck& check) const override;
};

/// A row that shows nothing of its item, such as a divider.
class NoDataViewHolder final : public NamedTypeViewHolder {
    REFLECTED(NoDataViewHolder, NamedTypeViewHolder);

    void BindData(const AnyModel&) override {}
};

/// A reactive row whose view type is a plain number of its template.
class BaseViewHolder : public ViewHolder {
    REFLECTED(BaseViewHolder, ViewHolder);

public:
    std::uint32_t GetViewType() const override { return _viewType; }
    void SetViewType(std::uint32_t viewType) override { _viewType = viewType; }

protected:
    void BindData(const AnyModel& item) override;

private:
    std::uint32_t _viewType = 0;
};

/// Shows the skeleton inside it for as long as its item is an ILoadable that is loading.
class SkeletonableViewHolder : public ViewHolder {
    REFLECTED(SkeletonableViewHolder, ViewHolder);

protected:
    void BindData(const AnyModel& item) override;
    virtual void BindDataWhenNotDisplayingSkeleton(const AnyModel& item) = 0;

private:
    bool IsDisplayingSkeleton(const AnyModel& item) const;
};

}  // namespace paxhaven
