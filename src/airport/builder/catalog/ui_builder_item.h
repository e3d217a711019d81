#pragma once

#include "engine/assets/asset.h"
#include "foundation/reactive/variables/reactive_variable.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/widgets/reactive_view_holders.h"

namespace paxhaven {

class Buildable;
class BuildableShopOfferRedirectionButton;
class BuildableSkin;
class Button;
class Image;
class Text;
class Toggle;

/// The buildable that the player last chose in the catalogue, shared by its cards for whoever reads it.
using BuildableReactiveVariable = ReactiveVariable<Ref<Buildable>>;

/// Which parts of a card show.
struct UIBuilderItemState final : Asset {
    REFLECTED(UIBuilderItemState, Asset);

    Color BackgroundColor;
    /// From 0 to 1, for the miniature.
    float Greyness = 0;
    bool ShowMiniature = false, ShowDescription = false, ShowBuildableInfo = false, ShowAssociatedAirline = false;
    bool ShowPrice = false, ShowConstructionLimit = false, ShowConstructionTime = false,
         ShowConstructionWorkers = false;
    bool ShowUnlockCondition = false, ShowUnlockButton = false, ShowMoreInfoButton = false;
    /// The card of a buildable that only the shop sells: a large way to its offer, or a small one beside the price.
    bool ShowIAPRedirectionLocked = false, ShowIAPRedirectionAvailable = false;
    /// The way to the choice of its looks, for a buildable that has more than one.
    bool ShowSkinDetailsButton = false;
};

/// The card of one buildable in the catalogue. A tap on it starts a placement, or activates a blueprint.
class UIBuilderItem final : public PXHReactiveViewHolder {
    REFLECTED(UIBuilderItem, PXHReactiveViewHolder);

public:
    /// With the component of a prefab.
    void SetBuildable(const Ref<Buildable>& model);
    const Ref<Buildable>& GetBuildable() const { return _buildable; }
    const Ref<BuildableSkin>& SelectedSkin() const { return _selectedSkin; }
    void SetSelectedSkin(const Ref<BuildableSkin>& skin);
    /// As the head of the choice of its looks: no more taps to place it, and a button that ends the choice.
    void SwitchToSkinSelectionState();
    Observable<Unit> ObserveSkinCloseButtonClicked() const;

private:
    void OnCreate() override;
    /// A card out of the list is no card the lesson may point at.
    void OnDisable() override;
    void BindData(const AnyModel& item) override;
    void OnSelected();
    /// Whether a tap on it has something to do: a placement, a blueprint to activate or a limit to tell of.
    bool AnswersTap() const;
    /// Owned, or allowed by the catalogue's rules now: its level, blueprint and airline reached.
    bool IsBuildableNow() const;
    const UIBuilderItemState& GetBuildableState() const;
    void RefreshLayout();
    void ShowCosts();
    void ShowFigures();
    /// False for one that serves passengers nothing.
    bool ShowPaxSatisfaction();
    std::string UnlockCondition() const;

    Ref<UIBuilderItemState> _availableState, _lockedState, _blueprintLockedState, _blueprintUnlockableState,
        _versoState, _iapLockedState, _iapAvailableState, _skinSelectionState;
    Ref<Image> _backgroundImage, _miniatureImage, _associatedAirlineImage;
    Ref<Text> _name, _description, _constructionCost, _constructionTime, _constructionWorkers, _constructionLimit,
        _unlockCondition, _hygiene;
    Ref<Toggle> _infoToggle;
    Ref<Button> _openSkinDetailsButton, _closeSkinDetailsButton;
    Ref<BuildableShopOfferRedirectionButton> _shopOfferRedirectionBigButton, _shopOfferRedirectionSmallButton;
    Ref<SceneObject> _unlockButton, _paxSatisfactionIcons, _buildableInfo, _infoRowTemplate;
    /// Under the figures on the back of the card, where one of them is a range: what the range runs between. The back
    /// has room for it under so many rows at most.
    Ref<SceneObject> _rangeNote;
    int _rangeNoteRoom = 0;
    std::vector<Ref<Image>> _paxServiceIcons;
    /// The labels that name each slot's need while the mouse rests on it, one to a slot.
    std::vector<Ref<Text>> _paxServiceNames;

    Ref<Buildable> _buildable;
    Ref<BuildableSkin> _selectedSkin;
    Ref<BuildableReactiveVariable> _lastSelectedBuildable;
    bool _hasPaxSatisfaction = false, _inSkinSelection = false;
};

class UIBuilderAdapter final : public SingleViewTypeAdapter<Ref<Buildable>> {
    REFLECTED(UIBuilderAdapter, SingleViewTypeAdapter);

public:
    void SetContent(const std::vector<Ref<Buildable>>& models);
    void Refresh();
    /// Both bring a card into the middle. Only JumpTo complains of one that is not there.
    void JumpTo(const std::string& buildableId);
    bool ScrollTo(const std::string& buildableId);
    /// How far the list is scrolled; once its rows are laid out again, back there, or as far as it now goes.
    float ScrollOffset() const;
    void RestoreScrollOffset(float offset);

private:
    void OnBindViewHolder(ViewHolder& holder, int position) override;
    void StartListLoading();
};

}  // namespace paxhaven
