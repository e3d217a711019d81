#pragma once

#include "engine/animation/tween.h"
#include "engine/core/subscription.h"

namespace paxhaven {

class Buildable;
class BuildableView;

/// The motions that show a buildable's status. Its buildable owns it.
class BuildableAnimations {
public:
    explicit BuildableAnimations(Buildable& buildable) : _buildable(buildable) {}

    /// Its view hovers, or drops into place.
    void LaunchBeingPlacedAnimation();
    void LaunchActiveAnimation();
    void LaunchOrStopArrowAnimation(bool play);
    /// The site shows in place of the view.
    void SetConstructionSite(bool show);
    void LaunchReadyToActivateAnimation();
    void KillReadyToActivateAnimation();
    void LaunchSelectionAnimation();
    void MoveCameraToEquipment() const;
    /// Marks it as standing in the way of an expansion.
    void ObstacleAnimation(bool isObstacle);

private:
    /// Its view, and what marks its footprint, rise or come down to that height over its ground.
    Tween MoveToHeight(const Ref<BuildableView>& view, float height, float duration);

    Buildable& _buildable;
    Tween _readyToActivate;
    Subscription _constructionSite;
};

}  // namespace paxhaven
