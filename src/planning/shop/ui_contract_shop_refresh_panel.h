#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

class UIContractShopRefreshButton;
class UIContractShopRefreshCooldownTimer;
class UIContractShopRefreshSpeedUpButton;
class UIContractShopRefreshWatchAdButton;

/// Takes the shop's next set of offers when it is ready, and until then sells an end to the wait.
class UIContractShopRefreshPanel final : public Behaviour {
    REFLECTED(UIContractShopRefreshPanel, Behaviour);

public:
    void Show() { GetSceneObject().SetActive(true); }
    void Hide() { GetSceneObject().SetActive(false); }

private:
    void OnEnable() override;
    void ShowButtons(bool canGenerate);
    void Refresh();

    Ref<UIContractShopRefreshButton> _refreshButton;
    Ref<UIContractShopRefreshSpeedUpButton> _speedUpButton;
    Ref<UIContractShopRefreshWatchAdButton> _watchAdButton;
    Ref<UIContractShopRefreshCooldownTimer> _cooldownTimer;
};

}  // namespace paxhaven
