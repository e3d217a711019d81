#pragma once

#include "datastores/badges/path_holders.h"
#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class NotificationBadgeFadeAnimationView;
class NotificationBadgeTreeElement;

/// Keeps the badge that leads a player with a newly received free token from the planning to the validation.
class AutoPlanningNotificationManager final : public Behaviour {
    REFLECTED(AutoPlanningNotificationManager, Behaviour);

public:
    static constexpr char AutoPlanningButton[] = "AutoPlanningButton";
    static constexpr char PreviewButton[] = "PreviewButton";
    static constexpr char ConfirmButton[] = "ConfirmButton";

    /// Empty until a manager has started.
    static const std::string& FinalPath();

private:
    void OnStart() override;

    Ref<NotificationBadgeTreeElement> _newAutoPlanningTokenTree;
};

/// A step of the token's trail: the open button, the preview button, the validate button.
class AutoPlanningTokenNotificationPathHolder : public Behaviour, public INotificationBadgePathHolder {
    REFLECTED(AutoPlanningTokenNotificationPathHolder, Behaviour);

public:
    ReadOnlyReactiveProperty<std::optional<std::string>> BadgePath() const override { return _path; }

protected:
    void SetPath(std::string path) { _path.SetValue(std::move(path)); }

private:
    ReactiveProperty<std::optional<std::string>> _path;
};

/// On the planning's button that opens auto-planning.
class PlanningNewAutoPlanningTokenNotificationPathHolder final : public AutoPlanningTokenNotificationPathHolder {
    REFLECTED(PlanningNewAutoPlanningTokenNotificationPathHolder, AutoPlanningTokenNotificationPathHolder);

    void OnStart() override;
};

/// On the button that asks for the final preview.
class PreviewButtonNewAutoPlanningTokenNotificationPathHolder final : public AutoPlanningTokenNotificationPathHolder {
    REFLECTED(PreviewButtonNewAutoPlanningTokenNotificationPathHolder, AutoPlanningTokenNotificationPathHolder);

    void OnStart() override;
};

/// On the final preview's validate button, whose path is known from its creation.
class ValidateButtonNewAutoPlanningTokenNotificationPathHolder final : public AutoPlanningTokenNotificationPathHolder {
    REFLECTED(ValidateButtonNewAutoPlanningTokenNotificationPathHolder, AutoPlanningTokenNotificationPathHolder);

    void OnCreate() override;
};

/// Once the final preview shows, the validate button's badge fades out and the whole trail is seen.
class NotificationBadgeSetViewedOnAutoPlanningPreviewFinal final : public Behaviour {
    REFLECTED(NotificationBadgeSetViewedOnAutoPlanningPreviewFinal, Behaviour);

    void OnEnable() override;

    Ref<NotificationBadgeTreeElement> _tree;
    Ref<NotificationBadgeFadeAnimationView> _fade;
};

}  // namespace paxhaven
