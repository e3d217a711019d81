/*
 * Records badges as seen and supplies the shop's badges with leaves and a path. A badge finds its
 * path through a holder among its parents; opening a screen, scrolling into view, appearing or a
 * click then triggers it, and with a fade the path is recorded when the animation calls back. All
 * of these end in SetSeen, which writes to the storage of the tree. ShopNotificationManager fills
 * the shop's tree from the player's offers, building each path from category and id.
 */
#include "app/startup/game_initialization_status.h"
#include "app/startup/game_ready_behaviour.h"
#include "datastores/badges/attach_to_tree_element.h"
#include "datastores/badges/notification_badge_storage.h"
#include "datastores/badges/notification_badge_tree_element.h"
#include "datastores/badges/notification_badge_view.h"
#include "datastores/badges/path_holders.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "foundation/reactive/stream_extensions.h"
#include "foundation/reactive/variables/reactive_variable.h"
#include "progression/badges/notification_badge_fade_animation_view.h"
#include "shop/model/shop_offer.h"
#include "shop/shop_data.h"
#include "shop/shop_manager.h"
#include "ui/framework/lists/holders/view_holder.h"
#include "ui/framework/lists/recycler_view.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/framework/navigation/screen_displayer.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {

// What prefabs use to word a badge and to record it as seen.

namespace {

using BadgePath = std::optional<std::string>;

// Does nothing unless there is a path, a tree and a storage, and the tree has a leaf at that path.
// Callers therefore pass a null path or a stale one without checking, and paths that are no leaf
// leave no entry in the storage.
void SetSeen(const Ref<NotificationBadgeTreeElement>& tree, const BadgePath& path) {
    if (path && tree && tree->Storage() && tree->ContainsLeaf(*path)) tree->Storage()->Set(*path, true);
}

// The badge must have a path holder among its parents, as the result is dereferenced unchecked. It
// returns the property and not its value, so a caller can follow the path or read it later.
ReadOnlyReactiveProperty<BadgePath> PathOf(const Component& badge) {
    return badge.GetComponentInParent<INotificationBadgePathHolder>()->BadgePath();
}

/// Always true outside a screen.
Observable<bool> ScreenIsOpened(const Component& badge) {
    // The displayer is asked first, so a badge below both a displayer and a UIScreen follows the
    // displayer's element.
    if (const auto displayer = badge.GetComponentInParent<IScreenDisplayer>()) return displayer->Element()->IsInStack();
    if (const auto screen = badge.GetComponentInParent<UIScreen>()) return screen->IsInStack();
    return Observable<bool>::Return(true);
}

}  // namespace

class NotificationBadgeFormatter final : public Behaviour, public INotificationBadgeFormatter {
    REFLECTED(NotificationBadgeFormatter, Behaviour);

    // 99 is written out and 100 becomes 99+, which keeps the text to three characters for counts
    // from 0 up.
    std::string FormatCount(int count) const override { return count < 100 ? std::to_string(count) : "99+"; }
};
REFLECT(NotificationBadgeFormatter);

/// Fades the badge once its screen opens.
class NotificationBadgeSetViewedOnEnable final : public Behaviour {
    REFLECTED(NotificationBadgeSetViewedOnEnable, Behaviour);

    void OnEnable() override {
        // Fades at most once per enabling: later openings of the same screen do nothing until the
        // component is enabled again. Disabling before the screen opens cancels the wait.
        ScreenIsOpened(*this).WhereTrueOnce().Subscribe([this] { Fade(); }).AddToOnDisable(this);
    }

    void Fade() {
        // The property itself is captured, so the path recorded is the one it holds when the fade
        // calls back, not the one at its start. The callback holds the tree and the path rather
        // than this component.
        const auto path = PathOf(*this);
        if (path.Value())
            GetComponent<NotificationBadgeFadeAnimationView>()->StartAnimation(
                [seenIn = tree, path] { SetSeen(seenIn, path.Value()); });
    }

    Ref<NotificationBadgeTreeElement> tree;
};
REFLECT(NotificationBadgeSetViewedOnEnable, tree);

/// Fades the badge of a row once the row is in view on an open screen.
class NotificationBadgeViewableRVItem final : public Behaviour {
    REFLECTED(NotificationBadgeViewableRVItem, Behaviour);

    void OnEnable() override {
        // Either reference may be assigned in advance, otherwise it is looked up at the first
        // enabling and kept. The view holder has to be known before the filter below compares with
        // it.
        if (!viewHolder) viewHolder = GetComponentInParent<ViewHolder>();
        if (!fadeAnimationView) fadeAnimationView = GetComponent<NotificationBadgeFadeAnimationView>();
        // The list reports changes for all its rows as pairs of holder and visibility; only those
        // of this row pass, reduced to the flag.
        const auto inView = GetComponentInParent<RecyclerView>()
                                ->ViewHolderVisibilityChange()
                                .Where([this](const auto& change) { return change.first == viewHolder; })
                                .Select([](const auto& change) { return change.second; });
        // Nothing happens until the screen state, the visibility and a path have all been given
        // once. Changes while the screen is closed are dropped, so a row that came into view
        // earlier fades only once the screen opens. Several changes within a frame, such as a new
        // path together with a new visibility, lead to a single action.
        CombineLatest(ScreenIsOpened(*this), inView, PathOf(*this).NotNull())
            .Where([](bool opened, bool, const BadgePath&) { return opened; })
            .ThrottleToEndOfFrame()
            .Subscribe([this](bool, bool visible, const BadgePath& path) {
                if (!visible) return fadeAnimationView->StopAnimation();
                // The path is captured by value here, so a row handed to another item during the
                // fade still records the path it was showing.
                fadeAnimationView->StartAnimation([seenIn = tree, path] { SetSeen(seenIn, path); });
            })
            .AddToOnDisable(this);
    }

    Ref<NotificationBadgeTreeElement> tree;
    Ref<ViewHolder> viewHolder;
    Ref<NotificationBadgeFadeAnimationView> fadeAnimationView;
};
REFLECT(NotificationBadgeViewableRVItem, tree, OPTIONAL(viewHolder), OPTIONAL(fadeAnimationView));

/// Fades the badge each time it comes into sight with a path, and records that path as seen once the fade ends, early
/// or not. For a badge whose object exists only while it is in sight, as that of an offer's popup.
class NotificationBadgeViewable final : public Behaviour {
    REFLECTED(NotificationBadgeViewable, Behaviour);

    // The lookups are made once, ahead of the first OnEnable, which relies on the holder found
    // here.
    void OnCreate() override {
        if (!_fadeAnimationView) _fadeAnimationView = GetComponent<NotificationBadgeFadeAnimationView>();
        _pathHolder = GetComponentInParent<INotificationBadgePathHolder>();
    }

    void OnEnable() override {
        // Without a holder the badge is left alone, where PathOf would dereference null.
        if (!_pathHolder) return;
        _pathHolder->BadgePath()
            .NotNull()
            .Subscribe([this](const BadgePath& path) { SetViewed(*path); })
            .AddToOnDisable(this);
    }

    void SetViewed(const std::string& path) {
        // The animation is optional: without one there is no callback to wait for, so the path is
        // recorded at once.
        if (!_fadeAnimationView) return SetSeen(_tree, path);
        _fadeAnimationView->StartAnimation([seenIn = _tree, path] { SetSeen(seenIn, path); });
    }

    Ref<NotificationBadgeTreeElement> _tree;
    Ref<NotificationBadgeFadeAnimationView> _fadeAnimationView;
    Ref<INotificationBadgePathHolder> _pathHolder;
};
REFLECT(NotificationBadgeViewable, _tree, OPTIONAL(_fadeAnimationView));

// Records the path as seen at the click, without a fade. The path is read at that moment, and
// SetSeen ignores it if it is null.
class NotificationBadgeSetViewOnClick final : public BaseButton {
    REFLECTED(NotificationBadgeSetViewOnClick, BaseButton);

    void OnClick() override { SetSeen(treeElement, PathOf(*this).Value()); }

    Ref<NotificationBadgeTreeElement> treeElement;
};
REFLECT(NotificationBadgeSetViewOnClick, treeElement);

/// Once an event has called SetSeenIfAny, records every key that the variable takes.
class SetNotificationStorageKey final : public Behaviour {
    REFLECTED(SetNotificationStorageKey, Behaviour);

    void SetSeenIfAny() {
        // Without a storage the call has no effect, and the event has to come again for recording
        // to start.
        if (!element->Storage()) return;
        // Keys are followed only while the storage is initialized, so none is written before it is
        // ready. The member keeps the subscription alive after the call returns, and SetSeen still
        // skips keys that are no leaf of the tree.
        _recording = SwitchWhenTrue<std::string>(element->Storage()->IsInitialized(), key->Property())
                         .Subscribe([tree = element](const std::string& path) { SetSeen(tree, path); });
    }

    Ref<NotificationBadgeTreeElement> element;
    Ref<StringReactiveVariable> key;
    Subscription _recording;
};
// METHOD exposes SetSeenIfAny to the event that calls it, since no code in this class does.
REFLECT(SetNotificationStorageKey, element, key, METHOD(SetSeenIfAny));

/// The badge of the HUD's shop button counts every unseen leaf of the shop's tree, once the game is ready.
class HomepageShopNotificationDataHolder final : public GameReadyBehaviour, public INotificationBadgePathHolder {
    REFLECTED(HomepageShopNotificationDataHolder, GameReadyBehaviour);

public:
    ReadOnlyReactiveProperty<std::optional<std::string>> BadgePath() const override { return _path; }

private:
    // The path is null until this point, so readers that wait for one that is set do nothing
    // before the game is ready.
    void OnGameReady() override { _path.SetValue(std::string()); }

    ReactiveProperty<std::optional<std::string>> _path;
};
REFLECT(HomepageShopNotificationDataHolder);
/// Keeps a leaf of the shop's tree for each offer that the player is shown, from level 3 on.
class ShopNotificationManager final : public Behaviour {
    REFLECTED(ShopNotificationManager, Behaviour);

public:
    static constexpr int LevelRequiredToSeeNotification = 3;

    /// The offer's category and its id, as the shop's badges address it.
    static std::string GetPathFromShopOffer(const ShopOffer& offer) {
        // Used as the key of the tree's leaves, and the same path is what SetSeen records. If the
        // text of a category or the form of an id changes, paths recorded earlier no longer match
        // their offers.
        return NotificationBadgeTreeElement::GetPath(GetCategoryPath(offer), GetKeyName(offer));
    }
    static std::string GetCategoryPath(const ShopOffer& offer) { return std::string(ToString(offer.Category())); }
    static std::string GetKeyName(const ShopOffer& offer) { return offer.Id(); }

private:
    void OnCreate() override {
        const Ref<NotificationBadgeTreeElement> tree = _shopNotificationTree;
        // The stages run in order: game state loaded, level reached, shop data present. Take(1)
        // ends the watch on the level, so of levels 2, 3 and 4 arriving in turn only 3 passes and
        // later ones do not rebuild the tree. New shop data still does.
        GameInitializationStatus::ObserveGameStateLoaded()
            .SelectSwitch([] { return PlayerLevelManager::Instance()->ObserverLevel().AsObservable(); })
            .Where([](int level) { return level >= LevelRequiredToSeeNotification; })
            .Take(1)
            .SelectSwitch([] { return ShopManager::Data().AsObservable(); })
            .Where([](const Ptr<ShopData>& data) { return static_cast<bool>(data); })
            .Subscribe([this, tree](const Ptr<ShopData>& data) {
                // Each new ShopData brings its own collection of offers. The leaves of the old one
                // are cleared and its attachment is ended before the new one is attached, or both
                // would write to the same tree.
                tree->Clear();
                _attachDisposable.Dispose();
                _attachDisposable = AttachToTreeElement(data->PlayerOffers(), tree, [](const Ptr<ShopOffer>& offer) {
                    return GetPathFromShopOffer(*offer);
                });
            })
            .AddTo(this);
    }
    // The inner attachment is not covered by AddTo above, which owns only the outer chain, so it
    // is ended here.
    void OnDestroy() override { _attachDisposable.Dispose(); }

    Ref<NotificationBadgeTreeElement> _shopNotificationTree;
    Subscription _attachDisposable;
};
REFLECT(ShopNotificationManager, _shopNotificationTree);

}  // namespace paxhaven
