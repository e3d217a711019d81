#pragma once

#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "foundation/constants/colors.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {

class Buildable;
class BuildableSkin;
class BooleanButton;
class Button;
class Image;
class Text;
class Toggle;
class ToggleGroup;

/// One skin among those of a buildable: worn, owned, or to be bought.
class UIBuildableSkinItem final : public Behaviour {
    REFLECTED(UIBuildableSkinItem, Behaviour);

public:
    NESTED_ENUM(State, Selected, Available, Locked, TryUnlock);

    static constexpr Color FrameNormalColor{1, 1, 1, 0.2F};
    static constexpr Color FrameSelecedColor = Colors::SelectedColor;
    static constexpr std::string_view LockedSkinLocKey = "UI/BuilderUI/BuildableItem/Recto/LockedBlueprint";

    const Ref<BuildableSkin>& Skin() const { return _skin; }
    State CurrentState() const { return _currentState.Value(); }
    /// Its skin, each time it becomes the selected one.
    Observable<Ref<BuildableSkin>> Selections() const { return _selections; }

    void SetSkin(const Ref<BuildableSkin>& skin);
    void SetState(State state);
    void Select();
    void SetToggleGroup(const Ref<ToggleGroup>& group);
    /// Pays the skin's price if the player can, and then wears it.
    bool TryPurchaseSkin();

private:
    void OnCreate() override;
    void Refresh(State state);
    void OnApplyToggleStateChanged(bool on);
    void WritePrices();
    bool IsOwned() const;

    Ref<Image> _miniature, _airline, _frame;
    Ref<SceneObject> _iapBackground;
    Ref<Toggle> _applyToggle;
    Ref<Button> _currencyUnlockButton;
    Ref<SceneObject> _iapUnlockButton;
    Ref<Text> _unlockRankText, _name, _unlockPriceText, _unlockButtonText;
    /// Says whether the skin was bought.
    Ref<BooleanButton> _confirmUnlockToggle;
    Ref<Button> _cancelUnlockToggle;
    Ref<SceneObject> _skinUnlockContainer, _skinApplyContainer;

    ReactiveProperty<State> _currentState{State::Locked};
    Ref<BuildableSkin> _skin;
    Subject<Ref<BuildableSkin>> _selections;
};

/// The tiles of every skin that a buildable may wear now; one is selected at a time.
class UIBuildableSkinSelector final : public Behaviour {
    REFLECTED(UIBuildableSkinSelector, Behaviour);

public:
    /// Each change of the selection, not the present one.
    Observable<Ref<BuildableSkin>> SelectedSkinChanges() const { return _selectedSkin.SkipFirst(); }
    const std::vector<Ref<UIBuildableSkinItem>>& Items() const { return _items; }

    void SetBuildable(const Ref<Buildable>& buildable);
    /// Reports the skin as an issue when it has no tile.
    void SetSelectedSkin(const Ref<BuildableSkin>& skin);
    void Refresh();

private:
    void CreateItem(const Ref<BuildableSkin>& skin);

    Ref<UIBuildableSkinItem> _itemTemplate;
    Ref<SceneObject> _itemParent;
    Ref<ToggleGroup> _toggleGroup;
    std::vector<Ref<UIBuildableSkinItem>> _items;
    CompositeDisposable _disposable;
    ReactiveProperty<Ref<BuildableSkin>> _selectedSkin;
    Ref<Buildable> _buildable;
};

/// The skins of a placed buildable: the one chosen is worn at once, and saved with it.
class UIBuildableSkinSelectionPopup final : public UIPopup {
    REFLECTED(UIBuildableSkinSelectionPopup, UIPopup);

public:
    using UIPopup::Open;
    void Open(const Ref<Buildable>& buildable);
    const Ref<UIBuildableSkinSelector>& Selector() const { return _skinSelector; }

private:
    void SelectCurrentSkin();
    void OnSkinSelected(const Ref<BuildableSkin>& skin);
    void CloseActions() override;

    Ref<UIBuildableSkinSelector> _skinSelector;
    Ref<Text> _buildableName;
    Subscription _disposable;
    Ref<Buildable> _selectedBuildable;
};

}  // namespace paxhaven
