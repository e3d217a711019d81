/*
 * Fills a strip with the liveries of the selected aircraft model and keeps the chosen livery in a
 * reactive variable that the strip, its items and the logo banner all follow. A new model rebuilds
 * the items and then selects a livery, which is remembered for that model. Each item gets its
 * livery through a data holder, which also tells the item's padlock. The name panel follows the
 * model alone, and a separate component lets a toggle open and close a screen.
 */
#include "airlines/hangar/selection/skin_selection.h"

#include "airlines/liveries/livery.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "engine/art/sprite.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "ui/framework/navigation/screen_element.h"

namespace paxhaven {

REFLECT(PlaneHangarSkinSelection, _itemTemplate, _itemContainer, _skinSelectionKey, _activeTabKey,
        _selectedAircraftLivery, _selectedAircraftModel, _canvas);
REFLECT(PlaneHangarSkinSelectionDataHolder);
REFLECT(PlaneHangarSkinSelectionItem, _button, _miniature, _backgroundSelected, _selectedLivery,
        OPTIONAL(_transparentColor));
REFLECT(PlaneHangarSkinSelectionItemLock, _image);
REFLECT(PlaneHangarAircraftInfo, _modelName, _selectedAircraft);
REFLECT(PlaneHangarAircraftInfoLogoBanner, _selectedLivery);
REFLECT(ToggleScreenElement, _screenElement, _layer);
REGISTER_TYPE("AircraftLiveryReactiveVariable", AircraftLiveryReactiveVariable);

// The strip.

void PlaneHangarSkinSelection::Initialize() {
    _disposable = _selectedAircraftModel->GetObservable()
                      .TakeUntilDestroy(&GetSceneObject())
                      .Subscribe([this](const Ref<AircraftModel>& model) { OnAircraftModelSelected(model); });
    _selectedAircraftLivery->Property()
        .NotNull()
        .Subscribe([this](const Ref<Livery>& livery) { OnAircraftSkinSelected(livery); })
        .AddTo(this);
    // The strip shows only while the active tab's key equals its own; without a key of its own it
    // stays closed. DistinctUntilChanged keeps moves between two other tabs from closing it again.
    _activeTabKey->Property()
        .Select([key = _skinSelectionKey](const std::string& active) { return key && active == key->Value(); })
        .DistinctUntilChanged()
        .Subscribe([this](bool shown) {
            if (shown) {
                Open();
            } else {
                Close();
            }
        })
        .AddTo(this);
}

void PlaneHangarSkinSelection::Open() const {
    _canvas->SetEnabled(true);
}

void PlaneHangarSkinSelection::Close() const {
    _canvas->SetEnabled(false);
}

// The order matters: RefreshData fills _skins, which both CreateItems and SelectInitialSkin read.
void PlaneHangarSkinSelection::OnAircraftModelSelected(const Ref<AircraftModel>& model) {
    if (!model) return Close();
    Clear();
    RefreshData();
    CreateItems();
    SelectInitialSkin();
}

void PlaneHangarSkinSelection::Clear() {
    for (const Ref<PlaneHangarSkinSelectionItem>& item : _items) {
        // The whole scene object goes, not just the component; an item that is already gone is
        // passed over.
        if (item) Destroy(&item->GetSceneObject());
    }
    _items.clear();
}

std::vector<Ref<Livery>> PlaneHangarSkinSelection::GetAircraftSkins() const {
    const Ref<AircraftModel>& model = _selectedAircraftModel->Value();
    if (!model) return {};
    // The house livery goes in without a test of its lock, so the strip can hold a locked item.
    std::vector<Ref<Livery>> candidates{model->HangarLivery()};
    for (const Ref<Livery>& livery : model->DefaultLiveries()) {
        if (livery && livery->IsUnlocked()) candidates.push_back(livery);
    }
    std::vector<Ref<Livery>> skins;
    for (const Ref<Livery>& livery : candidates) {
        // Drops nulls and repeats but keeps the order. With house livery H and defaults A, H and a
        // locked B, the candidates are H, A, H and the strip gets H, A.
        if (livery && std::ranges::find(skins, livery) == skins.end()) skins.push_back(livery);
    }
    return skins;
}

void PlaneHangarSkinSelection::CreateItems() {
    for (const Ref<Livery>& livery : _skins) CreateItem(livery);
}

void PlaneHangarSkinSelection::CreateItem(const Ref<Livery>& livery) {
    const Ref<PlaneHangarSkinSelectionItem> item = Instantiate(_itemTemplate, &*_itemContainer);
    // The item finds its data holder in OnCreate, and BindData needs that holder, so the item is
    // made active before it is bound.
    item->GetSceneObject().SetActive(true);
    item->BindData(livery);
    _items.push_back(item);
}

// A livery remembered for this model wins; otherwise the first unlocked one in the strip is taken.
// If none is unlocked the selection becomes null, which OnAircraftSkinSelected never sees, so
// nothing is remembered.
void PlaneHangarSkinSelection::SelectInitialSkin() const {
    const Ref<AircraftModel>& model = _selectedAircraftModel->Value();
    if (const auto found = model ? _selectedSkinByModel.find(model->Id()) : _selectedSkinByModel.end();
        found != _selectedSkinByModel.end())
        return _selectedAircraftLivery->SetValue(found->second);
    const auto first = std::ranges::find_if(_skins, [](const Ref<Livery>& skin) { return skin->IsUnlocked(); });
    _selectedAircraftLivery->SetValue(first == _skins.end() ? nullptr : *first);
}

// Runs for taps and for the initial choice alike. The memory is a field of this component and
// lasts no longer than it does.
void PlaneHangarSkinSelection::OnAircraftSkinSelected(const Ref<Livery>& livery) {
    if (const Ref<AircraftModel>& model = _selectedAircraftModel->Value())
        _selectedSkinByModel.insert_or_assign(model->Id(), livery);
}

// Its items.

void PlaneHangarSkinSelectionDataHolder::Subscribe(std::function<void(const Ref<Livery>&)> observer) const {
    _data.Subscribe(std::move(observer)).AddTo(&GetSceneObject());
}

void PlaneHangarSkinSelectionItem::OnCreate() {
    _dataHolder = GetSceneObject().GetComponentInParent<PlaneHangarSkinSelectionDataHolder>();
    _button->OnClick().Subscribe([this] { OnClick(); }).AddTo(this);
    // The subscription lasts as long as the holder's object, which may outlive this item, hence
    // the test of self. A holder not yet bound has a null livery, which is ignored.
    _dataHolder->Subscribe([self = Ref(this)](const Ref<Livery>& livery) {
        if (self && livery) self->OnDataBinded(livery);
    });
}

void PlaneHangarSkinSelectionItem::BindData(const Ref<Livery>& livery) const {
    _dataHolder->SetData(livery);
}

void PlaneHangarSkinSelectionItem::OnDataBinded(const Ref<Livery>& livery) {
    _miniature->SetSprite(livery->Sprite3D());
    // A locked livery is drawn with _transparentColor, by default white at half opacity.
    _miniature->SetColor(livery->IsUnlocked() ? Color{1, 1, 1, 1} : _transparentColor);
    _selection = _selectedLivery->Property().NotNull().Subscribe(
        [this, id = livery->Id()](const Ref<Livery>& selected) { SetSelected(selected->Id() == id); });
}

void PlaneHangarSkinSelectionItem::SetSelected(bool selected) const {
    _backgroundSelected->SetActive(selected);
}

void PlaneHangarSkinSelectionItem::OnClick() const {
    const Ref<Livery>& livery = _dataHolder->Data();
    // Setting the variable is all a tap does: the highlights, the model's memory and the banner
    // follow from it.
    if (livery && livery->IsUnlocked()) _selectedLivery->SetValue(livery);
}

void PlaneHangarSkinSelectionItemLock::OnCreate() {
    _dataHolder = GetSceneObject().GetComponentInParent<PlaneHangarSkinSelectionDataHolder>();
    _dataHolder->Subscribe([self = Ref(this)](const Ref<Livery>& livery) {
        // Unlike the item, the padlock also acts on a null livery, and hides.
        if (self) self->SetVisible(livery && !livery->IsUnlocked());
    });
}

void PlaneHangarSkinSelectionItemLock::SetVisible(bool visible) const {
    _image->SetEnabled(visible);
}

// The information panel.

void PlaneHangarAircraftInfo::OnCreate() {
    _selectedAircraft->GetObservable()
        .NotNull()
        .Subscribe([this](const Ref<AircraftModel>& model) { _modelName->SetText(model->Name()); })
        .AddTo(this);
}

void PlaneHangarAircraftInfoLogoBanner::OnCreate() {
    _logoBanner = GetComponent<Image>();
    // The subscription is tied to the component's life, not to its being enabled. This object
    // hides itself below, and must still hear of the next livery to show itself again.
    _selectedLivery->Property()
        .Subscribe([this](const Ref<Livery>& livery) {
            const bool shown = livery && livery->GetAirline();
            if (shown) _logoBanner->SetSprite(livery->GetAirline()->GetLogo());
            GetSceneObject().SetActive(shown);
        })
        .AddTo(this);
}

void ToggleScreenElement::OnCreate() {
    _toggle = GetComponent<Toggle>();
}

void ToggleScreenElement::OnEnable() {
    _toggle->OnValueChanged().Subscribe([this](bool isOn) { OnToggle(isOn); }).AddToOnDisable(this);
}

// The screen's own state decides, not the toggle's. If the screen was closed by other means while
// the toggle stayed on, the next tap turns the toggle off and still opens the screen.
void ToggleScreenElement::OnToggle(bool /*isOn*/) const {
    if (_screenElement->IsInStack().Value()) {
        _screenElement->Close();
    } else {
        _screenElement->Open(_layer);
    }
}

}  // namespace paxhaven
