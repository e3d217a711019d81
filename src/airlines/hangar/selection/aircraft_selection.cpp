/*
 * Rebuilds the hangar's list of models whenever the chosen hauls change, and keeps its rows in
 * step with the selected model. FilterList gathers the matching models, replaces a selection that
 * is not among them, refills the adapter and queues a scroll to the selected row. The name, the
 * card and the picture of a row are separate behaviours, each fed its model by the row's
 * PXHReactiveViewHolder. The selected model is the state they share: a tap only writes it, and
 * names and cards restyle themselves from what they observe.
 */
#include "airlines/hangar/selection/aircraft_selection.h"

#include "airlines/liveries/livery.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/content/game_data.h"
#include "engine/art/sprite.h"
#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/constants/colors.h"
#include "ui/framework/lists/recycler_view.h"
#include "ui/framework/lists/scrolling/scroller.h"
#include "ui/framework/lists/view_type.h"
#include "ui/widgets/reactive_view_holders.h"

namespace paxhaven {

REFLECT(PlaneHangarAircraftSelectionAdapter, _unlockedView, _lockedView, _lockedViewType, _unlockedViewType);
REFLECT(PlaneHangarAircraftSelectionItem, _modelName);
REFLECT(PlaneHangarAircraftSelectionItemUnlocked, _button, _selectedAircraft);
REFLECT(PlaneHangarAircraftSelectionItemLocked);
REFLECT(PlaneHangarAircraftSelectionItemBackground, _normalSprite, _selectedSprite, _selectedAircraft, _image);
REFLECT(PlaneHangarAircraftSelectionItemMiniature, _image);
REFLECT(PlaneHangarHaulTypeFilterSetter, _adapter, _recyclerView, _selectedAircraftModel, _selectedHaulTypes);

namespace {

// Compares by id, not by reference. An empty side never matches, not even another empty one, so no
// row is marked while nothing is selected.
bool SameModel(const Ref<AircraftModel>& a, const Ref<AircraftModel>& b) {
    return a && b && a->Id() == b->Id();
}

}  // namespace

// The list.

std::vector<MultiViewTypeAdapter::TemplateAndType> PlaneHangarAircraftSelectionAdapter::GetViewHoldersAndTypes() {
    return {Showing<AircraftModel>(_unlockedView), Showing<AircraftModel>(_lockedView)};
}

std::uint32_t PlaneHangarAircraftSelectionAdapter::GetItemViewType(const AircraftModel& model) const {
    return (AircraftModelExtensions::IsUnlocked(model) ? _unlockedViewType : _lockedViewType)->Value();
}

// Entries must not be null, since each is dereferenced for its view type; GetAircraftModels leaves
// nulls out. The type is worked out here, as the row is built, from whether the model is unlocked
// at that moment.
void PlaneHangarAircraftSelectionAdapter::RefreshWithFilterList(const std::vector<Ref<AircraftModel>>& models) {
    std::vector<ViewTypeItem> rows;
    for (const Ref<AircraftModel>& model : models) rows.emplace_back(GetItemViewType(*model), AnyModel(model));
    Clear();
    for (ViewTypeItem& row : rows) Add(std::move(row));
}

// Its rows.

void PlaneHangarAircraftSelectionItem::OnCreate() {
    _viewHolder = GetComponent<PXHReactiveViewHolder>();
    // BindData is virtual, so an unlocked row's override runs from this subscription too. It is
    // tied to the scene object, not to enabling, and each new model bound to a reused row passes
    // through it.
    _viewHolder->ObserveBindData<paxhaven::AircraftModel>()
        .Subscribe([this](const Ref<paxhaven::AircraftModel>& model) { BindData(model); })
        .AddTo(&GetSceneObject());
}

void PlaneHangarAircraftSelectionItem::BindData(const Ref<paxhaven::AircraftModel>& model) {
    _aircraftModel = model;
    _modelName->SetText(model->Name());
}

void PlaneHangarAircraftSelectionItemUnlocked::OnCreate() {
    PlaneHangarAircraftSelectionItem::OnCreate();
    // A selection can arrive before the row has a model, and is skipped then; BindData catches up
    // by restyling the name once the model is there.
    _selectedAircraft->GetObservable()
        .Where([this](const Ref<paxhaven::AircraftModel>&) { return static_cast<bool>(AircraftModel()); })
        .Subscribe([this] { UpdateSelectedState(); })
        .AddTo(&GetSceneObject());
    _button->OnClick().Subscribe([this] { OnClick(); }).AddTo(&GetSceneObject());
}

void PlaneHangarAircraftSelectionItemUnlocked::BindData(const Ref<paxhaven::AircraftModel>& model) {
    // The base call must come first: it stores the model that UpdateSelectedState compares. In the
    // other order a reused row would be coloured for its previous model.
    PlaneHangarAircraftSelectionItem::BindData(model);
    UpdateSelectedState();
}

void PlaneHangarAircraftSelectionItemUnlocked::UpdateSelectedState() {
    SetSelected(SameModel(_selectedAircraft->Value(), AircraftModel()));
}

void PlaneHangarAircraftSelectionItemUnlocked::SetSelected(bool selected) const {
    ModelName()->SetColor(selected ? Colors::SelectedColor : Color{1, 1, 1, 1});
}

void PlaneHangarAircraftSelectionItemUnlocked::OnClick() const {
    // Nothing is recoloured here; the new selection comes back through the subscription made in
    // OnCreate, which also lets the row selected before turn white again.
    _selectedAircraft->SetSelection(AircraftModel());
}

void PlaneHangarAircraftSelectionItemBackground::OnCreate() {
    _dataHolder = GetSceneObject().GetComponentInParent<PXHReactiveViewHolder>();
    // Fires once both a model and a selection have come, then on a change of either. The selection
    // passed along is ignored because Refresh reads the present value itself.
    CombineLatest(_dataHolder->ObserveBindData<AircraftModel>(), _selectedAircraft->GetObservable())
        .Subscribe([this](const Ref<AircraftModel>& model, const Ref<AircraftModel>&) { Refresh(model); })
        .AddTo(&GetSceneObject());
}

void PlaneHangarAircraftSelectionItemBackground::Refresh(const Ref<AircraftModel>& model) {
    if (!model) return;
    _bound = model;
    SetSelected(SameModel(_selectedAircraft->Value(), model));
}

void PlaneHangarAircraftSelectionItemBackground::SetSelected(bool selected) const {
    _image->SetSprite(selected ? _selectedSprite : _normalSprite);
}

void PlaneHangarAircraftSelectionItemMiniature::OnEnable() {
    if (!_dataHolder) _dataHolder = GetSceneObject().GetComponentInParent<PXHReactiveViewHolder>();
    _dataHolder->ObserveBindData<AircraftModel>()
        .Subscribe([this](const Ref<AircraftModel>& model) { Refresh(model); })
        .AddToOnDisable(this);
}

void PlaneHangarAircraftSelectionItemMiniature::Refresh(const Ref<AircraftModel>& model) const {
    // A recycled row may have shown a model without a picture.
    _image->SetEnabled(static_cast<bool>(model->HangarLivery()));
    // Without a livery the old sprite stays assigned, but the image is already switched off.
    if (model->HangarLivery()) _image->SetSprite(model->HangarLivery()->Sprite3D());
}

// Filling it.

void PlaneHangarHaulTypeFilterSetter::OnEnable() {
    _selectedHaulTypes->ObserveValues()
        .Subscribe([this](const std::vector<HaulType>& hauls) { FilterList(hauls); })
        .AddToOnDisable(this);
}

std::vector<Ref<AircraftModel>> PlaneHangarHaulTypeFilterSetter::GetAircraftModels(const std::vector<HaulType>& hauls) {
    std::vector<Ref<AircraftModel>> models;
    for (const Ref<AircraftModel>& model : GameData::Get().AllAircraftModels) {
        if (model && std::ranges::find(hauls, model->GetHaulType()) != hauls.end()) models.push_back(model);
    }
    return models;
}

// Despite its name this ignores the current selection: it takes the first unlocked model in list
// order, or null when all are locked.
Ref<AircraftModel> PlaneHangarHaulTypeFilterSetter::GetFirstSelectedAircraft(
    const std::vector<Ref<AircraftModel>>& models) {
    const auto first = std::ranges::find_if(
        models, [](const Ref<AircraftModel>& model) { return AircraftModelExtensions::IsUnlocked(*model); });
    return first == models.end() ? nullptr : *first;
}

void PlaneHangarHaulTypeFilterSetter::FilterList(const std::vector<HaulType>& hauls) {
    const std::vector<Ref<AircraftModel>> models = GetAircraftModels(hauls);
    // With no matching model the list is emptied and the selection stays as it was.
    if (models.empty()) return _adapter->Clear();
    const Ref<AircraftModel>& selected = _selectedAircraftModel->Value();
    // A selected model that is still in the list is kept. Otherwise, with A locked and B unlocked
    // in the list, B is selected; with both locked the selection becomes empty and the scroll
    // below is skipped.
    if (!selected ||
        std::ranges::none_of(models, [&](const Ref<AircraftModel>& model) { return SameModel(model, selected); }))
        _selectedAircraftModel->SetSelection(GetFirstSelectedAircraft(models));
    _adapter->RefreshWithFilterList(models);
    if (!_selectedAircraftModel->Value()) return;
    const Ref<PlaneHangarHaulTypeFilterSetter> self(this);
    // The scroll compares row positions, so it waits until the views have been updated for the new
    // rows. The call keeps its own copy of the models and checks that this behaviour still exists.
    _recyclerView->AddPostUpdateViewsCall([self, models] {
        if (self) self->SetScrollAfterApplyFilter(models);
    });
}

void PlaneHangarHaulTypeFilterSetter::SetScrollAfterApplyFilter(const std::vector<Ref<AircraftModel>>& models) const {
    const Ref<AircraftModel>& selected = _selectedAircraftModel->Value();
    const auto found =
        std::ranges::find_if(models, [&](const Ref<AircraftModel>& model) { return SameModel(model, selected); });
    if (found == models.end()) return;
    // Rows are added one for each model in the same order, so an index in the models is also an
    // adapter position.
    const int index = static_cast<int>(found - models.begin());
    const Ref<ViewHolder> last = _recyclerView->GetLastVisibleViewHolder();
    // With row 4 the last visible, index 7 scrolls and index 3 does not. With no visible row
    // nothing scrolls.
    if (last && index > last->AdapterPosition()) _recyclerView->ScrollToPosition(index);
}

}  // namespace paxhaven
