#pragma once

#include "ui/shell/ui_screen.h"

namespace paxhaven {

class BooleanButton;
class Buildable;
class SpeedUpBuildableWithAdButton;
class Text;

/// Offers to finish a construction for hard currency, or to shorten it for an ad.
class BuildableSpeedUpPopup final : public UIPopup {
    REFLECTED(BuildableSpeedUpPopup, UIPopup);

public:
    void SetContent(const Ref<Buildable>& buildable);
    const Ref<Buildable>& CurrentBuildable() const { return _currentBuildable; }

private:
    void OpenActions() override;
    void CloseActions() override;
    void UpdateSpeedUpCost();
    void PartialSpeedup();

    Ref<Text> _buildableName, _speedUpCost, _timeLeft;
    Ref<BooleanButton> _speedUpButton;
    Ref<SpeedUpBuildableWithAdButton> _speedUpBuildableWithAdButton;
    Ref<Buildable> _currentBuildable;
    CompositeDisposable _whileOpen;
};

/// Takes what the ad has earned off a running construction, and finishes it if no time is left. Says whether it did.
bool SpeedUpByAd(Buildable& buildable, const SpeedUpBuildableWithAdButton& adButton);

}  // namespace paxhaven
