#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/rect_transform.h"

namespace paxhaven {

class Image;

/// Marks the part of a reward's card that drops in.
class LevelUpPopupItemAnimation final : public UiBehaviour {
    REFLECTED(LevelUpPopupItemAnimation, UiBehaviour);
    friend class LevelUpPopupAnimation;

    Ref<RectTransform> _movingRect;
};

/// The entrance of the level-up popup. Everything that slides ends at the anchored position zero.
class LevelUpPopupAnimation final : public UiBehaviour {
    REFLECTED(LevelUpPopupAnimation, UiBehaviour);

public:
    /// The rewards that slide in; those after these are shown without moving.
    static constexpr int ItemsDisplayLimit = 6;

    void LaunchAnimation();

private:
    void DropItems();

    Ref<Image> backgroundImage, backgroundFadeImage, levelShineImage, rewardButtonFlashImage;
    Ref<RectTransform> topGoldLine, bottomGoldLine, playerLevel, mainTitleText, subTitleText, rewardButton;
    Sequence _entrance;
};

}  // namespace paxhaven
