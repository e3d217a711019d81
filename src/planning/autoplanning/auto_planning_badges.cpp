#include "planning/autoplanning/auto_planning_badges.h"

#include "datastores/badges/notification_badge_tree_element.h"
#include "datastores/badges/reactive_tree.h"
#include "engine/core/statics.h"
#include "planning/autoplanning/auto_planning_screen.h"
#include "progression/badges/notification_badge_fade_animation_view.h"

namespace paxhaven {

REFLECT(AutoPlanningNotificationManager, _newAutoPlanningTokenTree);
REFLECT(AutoPlanningTokenNotificationPathHolder, _step);
REFLECT(NotificationBadgeSetViewedOnAutoPlanningPreviewFinal, _tree, OPTIONAL(_fade));

namespace {
Static<std::string> finalPath;
}

const std::string& AutoPlanningNotificationManager::FinalPath() {
    return *finalPath;
}

void AutoPlanningNotificationManager::OnStart() {
    *finalPath = ReactiveTree::GetPath(AutoPlanningButton, PreviewButton, ConfirmButton);
    // TODO(shop): each collected recurring reward of the auto-planning consumable sets the leaf at FinalPath to 1.
}

void AutoPlanningTokenNotificationPathHolder::OnCreate() {
    // The validate button's holder knows its path from its creation, the others once they start.
    if (_step == Step::ValidateButton) SetPath();
}

void AutoPlanningTokenNotificationPathHolder::OnStart() {
    if (_step != Step::ValidateButton) SetPath();
}

void AutoPlanningTokenNotificationPathHolder::SetPath() {
    using Manager = AutoPlanningNotificationManager;
    switch (_step) {
        case Step::OpenButton: return _path.SetValue(std::string(Manager::AutoPlanningButton));
        case Step::PreviewButton:
            return _path.SetValue(ReactiveTree::GetPath(Manager::AutoPlanningButton, Manager::PreviewButton));
        case Step::ValidateButton: return _path.SetValue(Manager::FinalPath());
    }
}

void NotificationBadgeSetViewedOnAutoPlanningPreviewFinal::OnEnable() {
    if (!_fade) _fade = GetComponent<NotificationBadgeFadeAnimationView>();
    const Ref<AutoPlanningBinder>& binder = AutoPlanningBinder::Instance();
    const auto holder = GetComponentInParent<AutoPlanningTokenNotificationPathHolder>();
    if (!binder || !holder || !_fade) return;
    binder->FinalModelHolder()
        .Ready()
        .DistinctUntilChanged()
        .Subscribe([this, holder](bool ready) {
            const std::optional<std::string> path = holder->BadgePath().Value();
            if (!ready || !path || path->empty()) return _fade->StopAnimation();
            _fade->StartAnimation([this, holder] {
                // The leaf goes, and with it the counts of the preview button and of the open button.
                const std::optional<std::string> current = holder->BadgePath().Value();
                if (current && _tree->Tree().Leaves().contains(*current)) _tree->Remove(*current);
            });
        })
        .AddTo(this);
}

}  // namespace paxhaven
