#pragma once

#include "ui/rewards/reward_popups.h"

namespace paxhaven {

class Image;
class Livery;
class ScreenElement;
class Text;

// The livery that the player has just unlocked, whichever way: the opener, in a screen that stays, opens the popup;
// the parts inside it show the livery from the moment they start.

/// Hands each livery that is unlocked to OnLiveryUnlocked, the last one first.
class LiveryObjectiveRewardListener : public Behaviour {
    REFLECTED(LiveryObjectiveRewardListener, Behaviour);

protected:
    void OnStart() override;
    virtual void OnLiveryUnlocked(const Livery& livery) = 0;
};

class LiveryObjectiveRewardPopupOpener final : public LiveryObjectiveRewardListener {
    REFLECTED(LiveryObjectiveRewardPopupOpener, LiveryObjectiveRewardListener);

    void OnLiveryUnlocked(const Livery& livery) override;

    Ref<ScreenElement> _rewardScreenElement;
};

class LiveryObjectiveRewardImage final : public LiveryObjectiveRewardListener {
    REFLECTED(LiveryObjectiveRewardImage, LiveryObjectiveRewardListener);

    void OnLiveryUnlocked(const Livery& livery) override;

    Ref<Image> _image;
};

/// The aircraft model's name and the livery's.
class LiveryObjectiveRewardName final : public LiveryObjectiveRewardListener {
    REFLECTED(LiveryObjectiveRewardName, LiveryObjectiveRewardListener);

    void OnLiveryUnlocked(const Livery& livery) override;

    Ref<Text> _text;
};

class UILiveryObjectiveRewardPopup final : public UIRewardPopup {
    REFLECTED(UILiveryObjectiveRewardPopup, UIRewardPopup);

    void Clear() override {}
};

}  // namespace paxhaven
