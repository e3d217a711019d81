#pragma once

#include "engine/reactive/reactive_property.h"
#include "foundation/reactive/models/any_model.h"
#include "ui/framework/lists/holders/view_holder.h"

namespace paxhaven {

/// A row that offers its bindings as a stream, also when the same item is bound again. A new list should use
/// ReactiveViewHolder instead.
class PXHReactiveViewHolder : public ViewHolder {
    REFLECTED(PXHReactiveViewHolder, ViewHolder);

public:
    /// Empty bindings are skipped, and an item of another class fails the stream.
    template <class T>
    Observable<ModelHandle<T>> ObserveBindData() const {
        return _boundDataProperty.NotNull().Select([](const AnyModel& item) {
            if (!item.Is<T>()) throw std::bad_cast();
            return item.As<T>();
        });
    }
    /// At once, then at every binding.
    Observable<Unit> ObserveBindData() const { return _boundDataProperty.AsUnit(); }

protected:
    void BindData(const AnyModel& item) override { _boundDataProperty.SetValueAndForceNotify(item); }

private:
    ReactiveProperty<AnyModel> _boundDataProperty;
};

class ViewType;

/// The same with a view type that its template fixes.
class MultiViewReactiveViewHolder final : public PXHReactiveViewHolder {
    REFLECTED(MultiViewReactiveViewHolder, PXHReactiveViewHolder);

public:
    std::uint32_t GetViewType() const override;

private:
    Ref<ViewType> _viewType;
};

}  // namespace paxhaven
