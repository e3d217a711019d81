#pragma once

#include "ui/shell/ui_screen.h"

namespace paxhaven {

class Text;
class UIContractShopRefreshPanel;

/// The window in which the player chooses contracts.
class UIContractShop final : public UIWindow {
    REFLECTED(UIContractShop, UIWindow);

public:
    /// The running contracts against their limit, in red once it is reached.
    void UpdateSignedContractsRecapText();

private:
    void OpenActions() override;
    void CloseActions() override;

    Ref<UIContractShopRefreshPanel> _refreshPanel;
    Ref<Text> _signedContractsRecapText;
};

}  // namespace paxhaven
