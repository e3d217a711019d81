#pragma once

#include "engine/animation/tween.h"
#include "ui/widgets/reactive_view_holders.h"

namespace paxhaven {

class BooleanButton;
class Button;
class CanvasGroup;
class HighlightButtonAnimation;
class Image;
class PlayerAirline;
class Text;
class Toggle;
class UIAirlineUnlockObjectiveItem;

/// What the cards of the airline list share. Its item is a PlayerAirline.
class UIAirlineUnlockItem : public PXHReactiveViewHolder {
    REFLECTED(UIAirlineUnlockItem, PXHReactiveViewHolder);

public:
    const ReadOnlyReactiveProperty<Ptr<PlayerAirline>>& GetPlayerAirline() const { return _playerAirline; }

protected:
    void OnCreate() override;
    /// Leaves nothing of the airline that it showed before.
    virtual void Init(const PlayerAirline&) {}

private:
    void SetData(const Ptr<PlayerAirline>& airline);
    void OnChangeFavorite(bool isOn);
    /// At a tap on the card's banner.
    void GoToAirlineProfile();

    Ref<Image> _airlineImage, _airlineColorBackground, _airlineLogo, _haulType;
    Ref<Text> _airlineName;
    Ref<Toggle> _favorite;
    Ref<SceneObject> _favoriteOutline;
    Ref<Button> _openDetailsButton, _profileButton;
    ReactiveProperty<Ptr<PlayerAirline>> _playerAirline;
    Subscription _bannerLoad;
};

/// Shows the price and the conditions, and asks once more before it unlocks.
class UIAirlineUnlockItemLocked final : public UIAirlineUnlockItem {
    REFLECTED(UIAirlineUnlockItemLocked, UIAirlineUnlockItem);

public:
    std::uint32_t GetViewType() const override { return 0; }

private:
    void OnCreate() override;
    void Init(const PlayerAirline& airline) override;
    void ShowUnlockable(bool isUnlockable);
    void ShowPanel(bool isUnlockPanel);
    void OpenUnlockPanel();
    void CloseUnlockPanel() { ShowPanel(false); }
    bool Unlock();

    Ref<Button> _openUnlockPanelButton, _cancelUnlockButton;
    Ref<BooleanButton> _confirmUnlockButton;
    /// All that fades in once the panel's background has unfolded.
    Ref<CanvasGroup> _confirmation;
    Ref<Image> _unlockPanelBackground, _trailImage;
    /// A glint over the unlock button while the airline can be bought.
    Ref<HighlightButtonAnimation> _highlightButtonAnimation;
    Ref<Text> _unlockCost, _unlockConfirmationCost;
    std::vector<Ref<UIAirlineUnlockObjectiveItem>> _objectiveItems;
    Ref<SceneObject> _mainPanel, _unlockPanel;
    Subscription _unlockableDisposable;
    Sequence _openSequence;
};

class UIAirlineUnlockItemUnlocked final : public UIAirlineUnlockItem {
    REFLECTED(UIAirlineUnlockItemUnlocked, UIAirlineUnlockItem);

public:
    std::uint32_t GetViewType() const override { return 1; }

private:
    void Init(const PlayerAirline& airline) override;
    void CheckForNotifications(int lastSeen, int relationship);
    void OnCreate() override;

    /// Opens the profile on its pass.
    Ref<Button> _airlinePassButton;
    Ref<Text> _relationship, _rank, _description;
    Ref<Image> _relationshipArrow;
};

}  // namespace paxhaven
