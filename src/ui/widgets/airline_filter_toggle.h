#pragma once

#include "app/config/airlines/airline.h"
#include "engine/art/sprite.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "foundation/reactive/models/model_holder.h"
#include "foundation/reactive/variables/selected_item.h"

namespace paxhaven {

/// Until `view` is disabled, shows on `toggle` the airline filter of its holder's model, whose `Airline`, `Pressed`
/// and item action it reads, and runs the action on a tap. The toggle shows the choice, not the tap: a tap on the
/// chosen airline leaves it pressed.
template <class Filter>
void ShowAirlineFilter(Behaviour& view, const Ref<Image>& icon, const Ref<Toggle>& toggle) {
    const auto latest = std::make_shared<Ptr<Filter>>();
    GetModelObservableNotNull<Filter>(&view)
        .Subscribe([icon, toggle, latest](const auto& filter) {
            *latest = Make<Filter>(*filter);
            icon->SetSprite(filter->Airline ? filter->Airline->GetLogoSmall() : Ref<Sprite>());
            toggle->SetIsOnWithoutNotify(filter->Pressed);
        })
        .AddToOnDisable(&view);
    toggle->OnValueChangedAsObservable()
        .Subscribe([toggle, latest] {
            if (!*latest) return;
            const Ptr<Filter> filter = *latest;
            toggle->SetIsOnWithoutNotify(filter->Pressed);
            if (filter->IItemButtonAction::Action) filter->IItemButtonAction::Action();
        })
        .AddToOnDisable(&view);
}

/// A bar of airline filters keeps each airline once, where it first comes.
template <class Model>
void AddAirlineFilterOnce(std::vector<Model>& filters, const Ref<Airline>& airline) {
    const auto same = [&](const Model& model) { return model.Airline->Id() == airline->Id(); };
    if (airline && !std::ranges::any_of(filters, same)) filters.push_back(Model::FromAirline(airline));
}

/// The toggle of one airline: pressed while it is the chosen airline, and `onClick` on a tap.
template <class Filter>
Filter MakeAirlineFilter(const Ref<Airline>& airline, const SelectedItem<Ref<Airline>>& chosen, Action onClick) {
    Filter filter;
    filter.Id = airline->Id();
    filter.Airline = airline;
    filter.Pressed = chosen.Value() && chosen.Value()->Id() == airline->Id();
    filter.IItemButtonAction::Action = std::move(onClick);
    return filter;
}

}  // namespace paxhaven
