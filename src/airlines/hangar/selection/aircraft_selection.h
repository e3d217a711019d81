#pragma once

#include "airlines/hangar/hangar_selection.h"
#include "airport/hangar/plane_hangar_scene.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"

namespace paxhaven {

class Button;
class Image;
class PXHReactiveViewHolder;
class RecyclerView;
class Sprite;
class Text;
class ViewType;

/// The models that may stand in the hangar, those that the player has and those not yet had.
class PlaneHangarAircraftSelectionAdapter final : public MultiViewTypeAdapter {
    REFLECTED(PlaneHangarAircraftSelectionAdapter, MultiViewTypeAdapter);

public:
    /// One row for each model, in order.
    void RefreshWithFilterList(const std::vector<Ref<AircraftModel>>& models);
    /// Unlocked for a model that the player has with any airline.
    std::uint32_t GetItemViewType(const AircraftModel& model) const;
    using MultiViewTypeAdapter::GetItemViewType;

private:
    std::vector<TemplateAndType> GetViewHoldersAndTypes() override;

    Ref<ViewHolder> _unlockedView, _lockedView;
    Ref<ViewType> _lockedViewType, _unlockedViewType;
};

/// A row of that list: its model's name.
class PlaneHangarAircraftSelectionItem : public Behaviour {
    REFLECTED(PlaneHangarAircraftSelectionItem, Behaviour);

public:
    const Ref<Text>& ModelName() const { return _modelName; }
    const Ref<paxhaven::AircraftModel>& AircraftModel() const { return _aircraftModel; }

protected:
    void OnCreate() override;
    virtual void BindData(const Ref<paxhaven::AircraftModel>& model);

private:
    Ref<Text> _modelName;
    Ref<PXHReactiveViewHolder> _viewHolder;
    Ref<paxhaven::AircraftModel> _aircraftModel;
};

/// A model that the player has: a tap puts it on the stand, and its name stands out while it is there.
class PlaneHangarAircraftSelectionItemUnlocked final : public PlaneHangarAircraftSelectionItem {
    REFLECTED(PlaneHangarAircraftSelectionItemUnlocked, PlaneHangarAircraftSelectionItem);

public:
    void UpdateSelectedState();
    void SetSelected(bool selected) const;
    void OnClick() const;

private:
    void OnCreate() override;
    void BindData(const Ref<paxhaven::AircraftModel>& model) override;

    Ref<Button> _button;
    Ref<SelectedAircraft> _selectedAircraft;
};

/// A model not had yet: shown, but it cannot be chosen.
class PlaneHangarAircraftSelectionItemLocked final : public PlaneHangarAircraftSelectionItem {
    REFLECTED(PlaneHangarAircraftSelectionItemLocked, PlaneHangarAircraftSelectionItem);
};

/// The row's card: another while its model is on the stand.
class PlaneHangarAircraftSelectionItemBackground final : public Behaviour {
    REFLECTED(PlaneHangarAircraftSelectionItemBackground, Behaviour);

public:
    void Refresh(const Ref<AircraftModel>& model);
    void SetSelected(bool selected) const;

private:
    void OnCreate() override;

    Ref<Sprite> _normalSprite, _selectedSprite;
    Ref<SelectedAircraft> _selectedAircraft;
    Ref<Image> _image;
    Ref<PXHReactiveViewHolder> _dataHolder;
    Ref<AircraftModel> _bound;
};

/// The row's picture: the model in house colours.
class PlaneHangarAircraftSelectionItemMiniature final : public Behaviour {
    REFLECTED(PlaneHangarAircraftSelectionItemMiniature, Behaviour);

public:
    void Refresh(const Ref<AircraftModel>& model) const;

private:
    void OnEnable() override;

    Ref<Image> _image;
    Ref<PXHReactiveViewHolder> _dataHolder;
};

/// Fills the list with the models of the chosen hauls and keeps a model of the list on the stand.
class PlaneHangarHaulTypeFilterSetter final : public Behaviour {
    REFLECTED(PlaneHangarHaulTypeFilterSetter, Behaviour);

public:
    void FilterList(const std::vector<HaulType>& hauls);
    /// The content's models of those hauls, in the content's order.
    static std::vector<Ref<AircraftModel>> GetAircraftModels(const std::vector<HaulType>& hauls);
    /// The first that the player has, or none.
    static Ref<AircraftModel> GetFirstSelectedAircraft(const std::vector<Ref<AircraftModel>>& models);

private:
    void OnEnable() override;
    void SetScrollAfterApplyFilter(const std::vector<Ref<AircraftModel>>& models) const;

    Ref<PlaneHangarAircraftSelectionAdapter> _adapter;
    Ref<RecyclerView> _recyclerView;
    Ref<SelectedAircraft> _selectedAircraftModel;
    Ref<HaulTypeReactiveListVariable> _selectedHaulTypes;
};

}  // namespace paxhaven
