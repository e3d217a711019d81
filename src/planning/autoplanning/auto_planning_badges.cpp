/*
 * Keeps a badge trail for newly received auto-planning tokens and clears it once the final preview
 * is ready. The manager writes one leaf under a three-step path when a token is collected, and the
 * path holders give each button its own step of that path. At the end of the trail, the fade
 * animation runs first and the leaf is removed in its callback. The manager must start before the
 * validate button's holder is created, since that holder reads the full path once.
 */
#include "planning/autoplanning/auto_planning_badges.h"

#include "datastores/badges/notification_badge_tree_element.h"
#include "datastores/badges/reactive_tree.h"
#include "economy/recurring/recurring_reward_manager.h"
#include "engine/core/statics.h"
#include "planning/autoplanning/auto_planning_screen.h"
#include "progression/badges/notification_badge_fade_animation_view.h"

namespace paxhaven {

REFLECT(AutoPlanningNotificationManager, _newAutoPlanningTokenTree);
REFLECT(AutoPlanningTokenNotificationPathHolder);
REFLECT(PlanningNewAutoPlanningTokenNotificationPathHolder);
REFLECT(PreviewButtonNewAutoPlanningTokenNotificationPathHolder);
REFLECT(ValidateButtonNewAutoPlanningTokenNotificationPathHolder);
REFLECT(NotificationBadgeSetViewedOnAutoPlanningPreviewFinal, _tree, OPTIONAL(_fade));

namespace {
// One path for the whole program: the manager's OnStart fills it, and FinalPath hands out a
// reference to it.
Static<std::string> finalPath;
}

const std::string& AutoPlanningNotificationManager::FinalPath() {
    return *finalPath;
}

void AutoPlanningNotificationManager::OnStart() {
    *finalPath = ReactiveTree::GetPath(AutoPlanningButton, PreviewButton, ConfirmButton);
    // However many tokens come before the player looks, the trail shows one.
    RecurringRewardManager::RewardCollected()
        .Where([](RecurringRewardType type) { return type == RecurringRewardType::AutoPlanningConsumable; })
        .Subscribe([this](RecurringRewardType) {
            if (_newAutoPlanningTokenTree) _newAutoPlanningTokenTree->AddOrUpdate(*finalPath, 1);
        })
        .AddTo(this);
}

void PlanningNewAutoPlanningTokenNotificationPathHolder::OnStart() {
    SetPath(AutoPlanningNotificationManager::AutoPlanningButton);
}

void PreviewButtonNewAutoPlanningTokenNotificationPathHolder::OnStart() {
    using Manager = AutoPlanningNotificationManager;
    // The first two of the leaf's three steps, built from constants, so it does not depend on the
    // manager having started.
    SetPath(ReactiveTree::GetPath(Manager::AutoPlanningButton, Manager::PreviewButton));
}

void ValidateButtonNewAutoPlanningTokenNotificationPathHolder::OnCreate() {
    SetPath(AutoPlanningNotificationManager::FinalPath());
}

void NotificationBadgeSetViewedOnAutoPlanningPreviewFinal::OnEnable() {
    if (!_fade) _fade = GetComponent<NotificationBadgeFadeAnimationView>();
    const Ref<AutoPlanningBinder>& binder = AutoPlanningBinder::Instance();
    const auto holder = GetComponentInParent<AutoPlanningTokenNotificationPathHolder>();
    if (!binder || !holder || !_fade) return;
    // A repeated equal value does not start the fade again; a change to not ready stops it.
    binder->FinalModelHolder()
        .Ready()
        .DistinctUntilChanged()
        .Subscribe([this, holder](bool ready) {
            const std::optional<std::string> path = holder->BadgePath().Value();
            if (!ready || !path || path->empty()) return _fade->StopAnimation();
            _fade->StartAnimation([this, holder] {
                // The leaf goes, and with it the counts of the preview button and of the open button.
                const std::optional<std::string> current = holder->BadgePath().Value();
                // The path is read again because the callback runs later than the check above, and
                // the leaf may be gone by then.
                if (current && _tree->Tree().Leaves().contains(*current)) _tree->Remove(*current);
            });
        })
        .AddTo(this);
}

}  // namespace paxhaven
