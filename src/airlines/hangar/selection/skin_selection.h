#pragma once

#include <map>

#include "airlines/hangar/hangar_selection.h"
#include "airport/hangar/plane_hangar_scene.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

class Button;
class Canvas;
class Image;
class PlaneHangarSkinSelectionItem;
class ScreenElement;
class Text;
class Toggle;

/// The strip of the liveries that the model on the stand can wear: its house colours first, then those of the
/// airlines that the player has. Each model keeps the livery last chosen for it.
class PlaneHangarSkinSelection final : public Behaviour {
    REFLECTED(PlaneHangarSkinSelection, Behaviour);

public:
    void Initialize();
    void Open() const;
    void Close() const;
    void OnAircraftModelSelected(const Ref<AircraftModel>& model);
    void Clear();
    void RefreshData() { _skins = GetAircraftSkins(); }
    void CreateItems();
    void CreateItem(const Ref<Livery>& livery);
    void SelectInitialSkin() const;
    void OnAircraftSkinSelected(const Ref<Livery>& livery);
    /// The model's house livery, then its default liveries that the player has, each once.
    std::vector<Ref<Livery>> GetAircraftSkins() const;
    const std::vector<Ref<Livery>>& Skins() const { return _skins; }

private:
    void OnCreate() override { Initialize(); }

    Ref<PlaneHangarSkinSelectionItem> _itemTemplate;
    Ref<SceneObject> _itemContainer;
    Ref<tolvar::StringVariable> _skinSelectionKey;
    Ref<StringReactiveVariable> _activeTabKey;
    Ref<AircraftLiveryReactiveVariable> _selectedAircraftLivery;
    Ref<SelectedAircraft> _selectedAircraftModel;
    Ref<Canvas> _canvas;
    Subscription _disposable;
    std::vector<Ref<PlaneHangarSkinSelectionItem>> _items;
    std::map<std::string, Ref<Livery>> _selectedSkinByModel;
    std::vector<Ref<Livery>> _skins;
};

/// The livery that one item of the strip shows. It tells its followers even when the same livery is bound again.
class PlaneHangarSkinSelectionDataHolder final : public Behaviour {
    REFLECTED(PlaneHangarSkinSelectionDataHolder, Behaviour);

public:
    const Ref<Livery>& Data() const { return _data.Value(); }
    void SetData(Ref<Livery> livery) { _data.SetValueAndForceNotify(std::move(livery)); }
    /// For as long as the holder's object lives.
    void Subscribe(std::function<void(const Ref<Livery>&)> observer) const;
    Observable<Ref<Livery>> AsObservable() const { return _data; }

private:
    ReactiveProperty<Ref<Livery>> _data;
};

/// One livery of the strip: a tap puts it on the aircraft when the player has it.
class PlaneHangarSkinSelectionItem final : public Behaviour {
    REFLECTED(PlaneHangarSkinSelectionItem, Behaviour);

public:
    void BindData(const Ref<Livery>& livery) const;
    void OnClick() const;
    void SetSelected(bool selected) const;

private:
    void OnCreate() override;
    void OnDataBinded(const Ref<Livery>& livery);

    Ref<Button> _button;
    Ref<Image> _miniature;
    Ref<SceneObject> _backgroundSelected;
    Ref<AircraftLiveryReactiveVariable> _selectedLivery;
    Color _transparentColor{1, 1, 1, 0.5F};
    Ref<PlaneHangarSkinSelectionDataHolder> _dataHolder;
    Subscription _selection;
};

/// The padlock over a livery that the player does not have.
class PlaneHangarSkinSelectionItemLock final : public Behaviour {
    REFLECTED(PlaneHangarSkinSelectionItemLock, Behaviour);

public:
    void SetVisible(bool visible) const;

private:
    void OnCreate() override;

    Ref<Image> _image;
    Ref<PlaneHangarSkinSelectionDataHolder> _dataHolder;
};

/// The name of the model on the stand.
class PlaneHangarAircraftInfo final : public Behaviour {
    REFLECTED(PlaneHangarAircraftInfo, Behaviour);

    void OnCreate() override;

    Ref<Text> _modelName;
    Ref<SelectedAircraft> _selectedAircraft;
};

/// The logo of the airline whose livery the aircraft wears; hidden for house colours.
class PlaneHangarAircraftInfoLogoBanner final : public Behaviour {
    REFLECTED(PlaneHangarAircraftInfoLogoBanner, Behaviour);

    void OnCreate() override;

    Ref<AircraftLiveryReactiveVariable> _selectedLivery;
    Ref<Image> _logoBanner;
};

/// A toggle that opens its screen when it is closed and closes it when it is open.
class ToggleScreenElement final : public Behaviour {
    REFLECTED(ToggleScreenElement, Behaviour);

public:
    void OnToggle(bool isOn) const;

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<ScreenElement> _screenElement;
    ScreenLayer _layer = ScreenLayer::Window;
    Ref<Toggle> _toggle;
};

}  // namespace paxhaven
