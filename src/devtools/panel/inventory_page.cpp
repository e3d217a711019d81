// The debug panel's inventory page: one kind of item at a time, chosen in a drop-down, with the ids to add to the
// player's inventory or take from it, and a button that gives one of every buildable the airport may use.

#include <algorithm>

#include "airlines/liveries/buildable_skin.h"
#include "airlines/partnerships/airline_extensions.h"
#include "airport/buildables/buildable.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/buildables/buildable_view_info.h"
#include "app/content/game_data.h"
#include "app/startup/game_ready_behaviour.h"
#include "economy/inventory/blueprint.h"
#include "economy/inventory/player_inventory.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/framework/navigation/screen_element.h"

namespace paxhaven {

/// The kind of item the page shows, kept while the page is hidden.
class UIInventoryDebug final : public Behaviour {
    REFLECTED(UIInventoryDebug, Behaviour);

public:
    ReadOnlyReactiveProperty<InventoryItemType> SelectedItemType() const { return _selectedItemType; }

private:
    void OnCreate() override {
        _itemTypeDropdown->ClearOptions();
        std::vector<std::string> names;
        for (const InventoryItemType type : EnumValues<InventoryItemType>()) names.push_back(ToString(type));
        _itemTypeDropdown->AddOptions(names);
        _itemTypeDropdown->SetValueWithoutNotify(static_cast<int>(_selectedItemType.Value()));
        _element->IsVisible()
            .Subscribe([this](bool visible) {
                if (!visible) return _disposable.Dispose();
                _disposable = _itemTypeDropdown->OnValueChanged().Subscribe(
                    [this](int index) { _selectedItemType.SetValue(static_cast<InventoryItemType>(index)); });
            })
            .AddTo(this);
    }
    void OnDestroy() override { _disposable.Dispose(); }

    Ref<ScreenElement> _element;
    Ref<Dropdown> _itemTypeDropdown;
    ReactiveProperty<InventoryItemType> _selectedItemType{InventoryItemType::Buildable};
    Subscription _disposable;
};
REFLECT(UIInventoryDebug, _element, _itemTypeDropdown);

/// The ids of one kind of item, shown while its kind is chosen, to add or remove.
template <class T>
class UIInventoryDebugAddRemoveItem : public GameReadyBehaviour {
protected:
    /// Hidden until its kind is chosen; the choice may come at once, when the game is ready already.
    void OnCreate() override {
        this->GetSceneObject().SetActive(false);
        GameReadyBehaviour::OnCreate();
    }
    void OnGameReady() override {
        if (const Ref<UIInventoryDebug> page =
                this->GetSceneObject().template GetComponentInParent<UIInventoryDebug>()) {
            page->SelectedItemType()
                .Subscribe([this](InventoryItemType type) { GetSceneObject().SetActive(type == _itemType); })
                .AddTo(this);
        }
        _addButton->OnClick().Subscribe([this] { Add(*Fetch(DropdownValue())); }).AddTo(this);
        _removeButton->OnClick().Subscribe([this] { Remove(*Fetch(DropdownValue())); }).AddTo(this);
    }
    void OnEnable() override {
        std::vector<std::string> options = GetDropdownOptions();
        std::ranges::stable_sort(options);
        _dropdown->ClearOptions();
        _dropdown->AddOptions(options);
        if (options.empty()) GetSceneObject().SetActive(false);
    }
    void OnDisable() override { _dropdown->ClearOptions(); }

    std::string DropdownValue() const {
        const int index = _dropdown->Value();
        return index >= 0 && index < static_cast<int>(_dropdown->Options().size()) ? _dropdown->Options()[index] : "";
    }

    virtual Ref<T> Fetch(const std::string& id) const = 0;
    virtual void Add(const T& item) const = 0;
    virtual void Remove(const T& item) const = 0;
    virtual std::vector<std::string> GetDropdownOptions() const = 0;

    InventoryItemType _itemType = InventoryItemType::Buildable;
    Ref<Dropdown> _dropdown;
    Ref<Button> _addButton;
    Ref<Button> _removeButton;
};

namespace {

template <class T>
Ref<T> FirstWithId(const std::vector<Ref<T>>& items, const std::string& id) {
    const auto found = std::ranges::find_if(items, [&](const Ref<T>& item) { return item->Id() == id; });
    if (found == items.end()) throw std::invalid_argument("No item has the id " + id);
    return *found;
}

std::vector<Ref<BuildableSkin>> AllSkins() {
    std::vector<Ref<BuildableSkin>> skins;
    for (const Ref<BuildableConfiguration>& configuration : GameData::AllBuildableConfigurations())
        if (configuration->ViewInfo())
            for (const Ref<BuildableSkin>& skin : configuration->ViewInfo()->GetSkins()) skins.push_back(skin);
    return skins;
}

template <class T>
std::vector<std::string> IdsOf(const std::vector<Ref<T>>& items) {
    std::vector<std::string> ids;
    for (const Ref<T>& item : items) ids.push_back(item->Id());
    return ids;
}

/// Whether a buildable of that kind is ever saved: one without a table (the debugging buildable, once the Tools page
/// has cached it) must not leave a row in the saved inventory either.
bool IsEverSaved(const BuildableConfiguration& configuration) {
    const Ref<SceneObject> model = configuration.TemplateReference().GetOrLoad();
    const Ref<Buildable> buildable = model ? model->GetComponent<Buildable>() : nullptr;
    return !buildable || !buildable->GetTableName().empty();
}

}  // namespace

class UIInventoryDebugAddRemoveBuildable final : public UIInventoryDebugAddRemoveItem<BuildableConfiguration> {
    REFLECTED(UIInventoryDebugAddRemoveBuildable, GameReadyBehaviour);

    Ref<BuildableConfiguration> Fetch(const std::string& id) const override {
        return FirstWithId(GameData::AllBuildableConfigurations(), id);
    }
    void Add(const BuildableConfiguration& item) const override { PlayerInventory::Get().Buildables->Add(item); }
    void Remove(const BuildableConfiguration& item) const override { PlayerInventory::Get().Buildables->Remove(item); }
    /// What is never saved is left out: added, it would leave a row in the saved inventory.
    std::vector<std::string> GetDropdownOptions() const override {
        std::vector<Ref<BuildableConfiguration>> saved;
        for (const Ref<BuildableConfiguration>& configuration : GameData::AllBuildableConfigurations())
            if (IsEverSaved(*configuration)) saved.push_back(configuration);
        return IdsOf(saved);
    }
};
REFLECT(UIInventoryDebugAddRemoveBuildable, _itemType, _dropdown, _addButton, _removeButton);

class UIInventoryDebugAddRemoveBuildableSkin final : public UIInventoryDebugAddRemoveItem<BuildableSkin> {
    REFLECTED(UIInventoryDebugAddRemoveBuildableSkin, GameReadyBehaviour);

    Ref<BuildableSkin> Fetch(const std::string& id) const override { return FirstWithId(AllSkins(), id); }
    void Add(const BuildableSkin& item) const override {
        if (!PlayerInventory::Get().BuildableSkins->Contains(item)) PlayerInventory::Get().BuildableSkins->Add(item);
    }
    void Remove(const BuildableSkin& item) const override { PlayerInventory::Get().BuildableSkins->Remove(item); }
    std::vector<std::string> GetDropdownOptions() const override { return IdsOf(AllSkins()); }
};
REFLECT(UIInventoryDebugAddRemoveBuildableSkin, _itemType, _dropdown, _addButton, _removeButton);

class UIInventoryDebugAddRemoveBlueprint final : public UIInventoryDebugAddRemoveItem<Blueprint> {
    REFLECTED(UIInventoryDebugAddRemoveBlueprint, GameReadyBehaviour);

    Ref<Blueprint> Fetch(const std::string& id) const override {
        return FirstWithId(GameData::Get().AllBlueprints, id);
    }
    void Add(const Blueprint& item) const override {
        if (!PlayerInventory::Get().Blueprints->Contains(item)) PlayerInventory::Get().Blueprints->Add(item);
    }
    void Remove(const Blueprint& item) const override { PlayerInventory::Get().Blueprints->Remove(item); }
    std::vector<std::string> GetDropdownOptions() const override { return IdsOf(GameData::Get().AllBlueprints); }
};
REFLECT(UIInventoryDebugAddRemoveBlueprint, _itemType, _dropdown, _addButton, _removeButton);

/// One of every buildable that the airport's airlines allow, worksites and what is never saved left out.
class UIInventoryBuildableDebug final : public BaseButton {
    REFLECTED(UIInventoryBuildableDebug, BaseButton);

    void OnClick() override {
        for (const Ref<BuildableConfiguration>& configuration : GameData::AllBuildableConfigurations()) {
            if (configuration->Category() == BuildableCategory::Worksite || !IsEverSaved(*configuration)) continue;
            if (const Ref<Airline>& airline = configuration->GetAirline();
                airline && !AirlineExtensions::IsAvailableInCurrentAirport(*airline))
                continue;
            PlayerInventory::Get().Buildables->Add(*configuration);
        }
    }
};
REFLECT(UIInventoryBuildableDebug);

}  // namespace paxhaven
