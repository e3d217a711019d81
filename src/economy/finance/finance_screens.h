/*
 * Declares two windows that have a FinanceRefresher compute the table when they open, and three
 * buttons that lead to finance screens. The windows do not touch the totals themselves.
 */
#pragma once

#include "economy/finance/finance_model.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {

/// The finance table by months.
class FinanceOverviewScreen final : public UIWindow {
    REFLECTED(FinanceOverviewScreen, UIWindow);

    void OpenActions() override;

    Ref<FinanceRefresher> _refresher;
};

/// The finance table by the period that the player picks. It opens on months.
class FinanceActivityScreen final : public UIWindow {
    REFLECTED(FinanceActivityScreen, UIWindow);

    void OpenActions() override;
    void CloseActions() override;

    Ref<FinanceRefresher> _refresher;
    // A new interval set on this holder is enough to change the table; the subscription below
    // passes it to the refresher.
    Ref<FinanceTimeIntervalHolder> _timeIntervalHolder;
    // Held from OpenActions to CloseActions.
    Subscription _serialDisposable;
};

class OpenFinanceOverviewButton final : public BaseButton {
    REFLECTED(OpenFinanceOverviewButton, BaseButton);
    void OnClick() override;

    // Handed unchanged to UIManager on a click.
    bool _openInNewFlow = false;
};

class OpenFinanceActivityButton final : public BaseButton {
    REFLECTED(OpenFinanceActivityButton, BaseButton);
    void OnClick() override;

    bool _openInNewFlow = false;
};

class OpenFinanceGraphButton final : public BaseButton {
    REFLECTED(OpenFinanceGraphButton, BaseButton);
    void OnClick() override;

    bool _openInNewFlow = false;
};

}  // namespace paxhaven
