#pragma once

#include "foundation/reactive/models/any_model.h"
#include "foundation/reactive/models/model_holder.h"
#include "ui/framework/lists/list_item.h"

namespace paxhaven {

/// A row of a list that shows two models, one above the other. Either may be none.
struct DoubleViewModel : ViewModel, IViewType, IStableId {
    DoubleViewModel() = default;
    DoubleViewModel(AnyModel first, AnyModel second, std::uint32_t viewType, std::string stableId)
        : First(std::move(first)), Second(std::move(second)), ViewType(viewType), Id(std::move(stableId)) {}
    VIEW_MODEL(DoubleViewModel);

    std::uint32_t GetViewType() const override { return ViewType; }
    std::string StableId() const override { return Id; }

    AnyModel First, Second;
    std::uint32_t ViewType = 0;
    std::string Id;
};

/// Splits the row's DoubleViewModel between two holders, below which each half is bound as a row of its own.
class DoubleViewModelDataSetter final : public Behaviour {
    REFLECTED(DoubleViewModelDataSetter, Behaviour);

    void OnEnable() override;

    Ref<ModelHolder> _topModelHolder;
    Ref<ModelHolder> _downModelHolder;
};

}  // namespace paxhaven
