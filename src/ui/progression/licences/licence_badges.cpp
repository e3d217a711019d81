/*
 * Once the game is ready, each of the two behaviours here clears its badge tree and then keeps it
 * in step with the licences through subscriptions that end with the behaviour. The first keys its
 * badges by the licence's id and reacts to later changes of state only. The second keys them by
 * licence and condition together and starts from the present state.
 */
#include "app/startup/game_ready_behaviour.h"
#include "datastores/badges/notification_badge_storage.h"
#include "datastores/badges/notification_badge_tree_element.h"
#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "progression/licences/licence_screen_manager.h"
#include "ui/progression/licences/licence_seasons.h"

namespace paxhaven {

/// Marks a licence whose state has changed while the game runs.
class LicenceScreenNotificationManager final : public GameReadyBehaviour {
    REFLECTED(LicenceScreenNotificationManager, GameReadyBehaviour);

    void OnGameReady() override {
        _tree->Clear();
        for (const auto& licence : LicenceScreenManager::Instance()->AllLicences())
            licence->CurrentState()
                .SkipFirst()
                // The screen does not list it then: its badge could not be seen, and would never go.
                .Where([data = licence->LicenceData()](LicenceState) { return !BelongsToAnEventThatIsOver(*data); })
                .Subscribe([this, path = licence->LicenceData()->Id()](LicenceState state) { Mark(path, state); })
                .AddTo(this);
    }

    // A return to Locked takes the badge away; the other states set it. What the storage still
    // holds under the path is removed before AddOrUpdate, so that a second change, say from
    // Unlocked to Obtained, is not entered on top of the first.
    void Mark(const std::string& path, LicenceState state) {
        if (state == LicenceState::Locked) return _tree->Remove(path);
        if (_tree->Storage()->Contains(path)) _tree->Storage()->Remove(path);
        _tree->AddOrUpdate(path, 1);
    }

    Ref<NotificationBadgeTreeElement> _tree;
};
REFLECT(LicenceScreenNotificationManager, _tree);

/// Marks the conditions that keep a lost licence from coming back.
class LicenceScreenConditionsNotificationManager final : public GameReadyBehaviour {
    REFLECTED(LicenceScreenConditionsNotificationManager, GameReadyBehaviour);

    void OnGameReady() override {
        _tree->Clear();
        for (const auto& licence : LicenceScreenManager::Instance()->AllLicences()) {
            for (const auto& condition : licence->Conditions()) {
                const auto mark =
                    [this, path = NotificationLeaves::GetPath(licence->LicenceData()->Id(), condition->Data().Id())](
                        bool fulfilled, LicenceState state) {
                        state == LicenceState::Lost && !fulfilled ? _tree->AddOrUpdate(path, 1) : _tree->Remove(path);
                    };
                // Nothing is skipped here, so a licence that is already lost at the start gets its
                // badges at once. Lost with an unmet condition adds the badge; meeting the
                // condition or leaving Lost removes it.
                CombineLatest(condition->Fulfilled(), licence->CurrentState()).Subscribe(mark).AddTo(this);
            }
        }
    }

    Ref<NotificationBadgeTreeElement> _tree;
};
REFLECT(LicenceScreenConditionsNotificationManager, _tree);

}  // namespace paxhaven
